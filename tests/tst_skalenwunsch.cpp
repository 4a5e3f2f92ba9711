// A scale asked of Qt through its environment, folded into a screen's ppi once.
#include "Plattform/Aufloesung.h"

#include <QTest>

// ppi passes its values as arguments. The other two tests work on the environment of the process,
// so each first brings all four variables into the state it needs and does not depend on the order
// of the tests.
class TestSkalenwunsch : public QObject {
    Q_OBJECT

private slots:
    void ppi_data() {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<QString>("bildschirmfaktoren");
        QTest::addColumn<bool>("physisch");
        QTest::addColumn<double>("logisch");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("ppi");
        QTest::newRow("kein Wunsch: die Einstellung des Desktops")
            << 1.0 << QString() << false << 144.0 << 0 << "DP-1" << 144.0;
        // The factor and the setting describe the same enlargement: 1.5 * 96 = 144. Applying the
        // factor on top of the setting would give 216.
        QTest::newRow("KDE: Xft.dpi 144 und Faktor 1,5 meinen 144")
            << 1.0 << "1.5" << false << 144.0 << 0 << "DP-1" << 144.0;
        // 2 * 96 = 192: the factor counts from 96, and the setting of 120 plays no part.
        QTest::newRow("Bildschirmfaktor ersetzt die Einstellung")
            << 1.0 << "2" << false << 120.0 << 0 << "DP-1" << 192.0;
        QTest::newRow("QT_SCALE_FACTOR 2 bei 96")
            << 2.0 << QString() << false << 96.0 << 0 << "DP-1" << 192.0;
        QTest::newRow("QT_SCALE_FACTOR 1,25 bei 96")
            << 1.25 << QString() << false << 96.0 << 0 << "DP-1" << 120.0;
        // 1.25 * 1.5 * 96 = 180; the setting of 144 is again replaced by the screen's factor.
        QTest::newRow("beide Faktoren multiplizieren sich")
            << 1.25 << "1.5" << false << 144.0 << 0 << "DP-1" << 180.0;
        // The number counts from 0, so screen 1 takes the second entry: 2 * 96 = 192.
        QTest::newRow("Liste nach Reihenfolge: zweiter Bildschirm")
            << 1.0 << "1;2" << false << 96.0 << 1 << "HDMI-1" << 192.0;
        // The last entry is not reused for further screens; screen 1 keeps its setting of 96.
        QTest::newRow("Liste zu kurz für diesen Bildschirm")
            << 1.0 << "2" << false << 96.0 << 1 << "HDMI-1" << 96.0;
        // With names the position does not count: screen 0 is called HDMI-1 and takes the second
        // entry, 1.5 * 96 = 144.
        QTest::newRow("nach Name")
            << 1.0 << "DP-1=1;HDMI-1=1.5" << false << 96.0 << 0 << "HDMI-1" << 144.0;
        QTest::newRow("fremder Name gilt nicht")
            << 1.0 << "DP-2=2" << false << 96.0 << 0 << "DP-1" << 96.0;
        QTest::newRow("unlesbarer und negativer Faktor gelten nicht")
            << 1.0 << "zwei;-1" << false << 96.0 << 0 << "DP-1" << 96.0;
        // The 143.7 passed in ppi() becomes 144; the setting of 96 is ignored.
        QTest::newRow("physische Auflösung statt Einstellung, gerundet")
            << 1.0 << QString() << true << 96.0 << 0 << "DP-1" << 144.0;
        // 143.7 is rounded to 144, and 1.5 * 144 = 216.
        QTest::newRow("physisch, mal QT_SCALE_FACTOR")
            << 1.5 << QString() << true << 96.0 << 0 << "DP-1" << 216.0;
    }
    void ppi() {
        QFETCH(double, faktor);
        QFETCH(QString, bildschirmfaktoren);
        QFETCH(bool, physisch);
        QFETCH(double, logisch);
        QFETCH(int, nummer);
        QFETCH(QString, name);
        QFETCH(double, ppi);
        const Skalenwunsch wunsch{faktor, bildschirmfaktoren, physisch};
        // 143.7 is the physical resolution for every row; the rows with physisch false must give a
        // result without it.
        QCOMPARE(ppiMitWunsch(wunsch, logisch, 143.7, nummer, name), ppi);
    }

    // Qt must find none of them once they are folded in, or it would scale again.
    void variablenWerdenUebernommenUndEntfernt() {
        // Three of the variables are compared with a field of the result below; for
        // QT_AUTO_SCREEN_SCALE_FACTOR only the removal is checked.
        qputenv("QT_SCALE_FACTOR", "1.25");
        qputenv("QT_SCREEN_SCALE_FACTORS", "DP-1=2");
        qputenv("QT_USE_PHYSICAL_DPI", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "1");
        const Skalenwunsch wunsch = skalenwunschUebernehmen();
        QCOMPARE(wunsch.faktor, 1.25);
        QCOMPARE(wunsch.bildschirmfaktoren, QStringLiteral("DP-1=2"));
        QVERIFY(wunsch.physisch);
        // The name is also the failure message, so a failed run tells which variable was left
        // behind.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_USE_PHYSICAL_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
            QVERIFY2(!qEnvironmentVariableIsSet(name), name);
        }
    }

    void ohneVariablenKeinWunsch() {
        // The desktop session that runs the tests may have set some of these itself, so they are
        // removed before the call.
        for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                 "QT_USE_PHYSICAL_DPI", "QT_AUTO_SCREEN_SCALE_FACTOR"}) {
            qunsetenv(name);
        }
        QVERIFY(skalenwunschUebernehmen().leer());
    }
};

QTEST_GUILESS_MAIN(TestSkalenwunsch)
#include "tst_skalenwunsch.moc"
