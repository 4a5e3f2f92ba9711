// Which Qt platform the program runs on, from the environment a desktop session gives it,
// and what the user reads when none can start.
#include "Plattform/Plattformwahl.h"
#include "Plattform/Startmeldungen.h"

#include <QTest>

// Both tests are table driven: Qt Test calls the slot ending in _data first and then the slot of
// the same name once per row. The functions under test get their inputs as arguments, so no row
// has to change the environment of the test process.
class TestPlattformwahl : public QObject {
    Q_OBJECT

private slots:
    // The first four columns are the arguments of qtPlattform in call order, the fifth is the
    // expected result. An empty value stands for one that is not given.
    void wahl_data() {
        QTest::addColumn<QByteArray>("gewaehlt");
        QTest::addColumn<QByteArray>("xAnzeige");
        QTest::addColumn<QByteArray>("waylandAnzeige");
        QTest::addColumn<QByteArray>("sitzungsart");
        QTest::addColumn<QByteArray>("plattform");
        QTest::newRow("X11-Sitzung") << QByteArray() << QByteArray(":0") << QByteArray()
                                     << QByteArray("x11") << QByteArray("xcb");
        // X comes first although socket and session type both name Wayland; wayland stays in the
        // list as the fallback, which Qt tries when xcb cannot start.
        QTest::newRow("Wayland mit XWayland: X, sonst Wayland")
            << QByteArray() << QByteArray(":1") << QByteArray("wayland-0") << QByteArray("wayland")
            << QByteArray("xcb;wayland");
        // The session type alone is enough to add wayland to the list.
        QTest::newRow("Wayland-Sitzung ohne Socket-Namen, mit X")
            << QByteArray() << QByteArray(":1") << QByteArray() << QByteArray("wayland")
            << QByteArray("xcb;wayland");
        QTest::newRow("Wayland ohne X") << QByteArray() << QByteArray() << QByteArray("wayland-0")
                                        << QByteArray("wayland") << QByteArray("wayland");
        // A Wayland client without a socket name tries the default one, so an empty name does not
        // rule Wayland out.
        QTest::newRow("Wayland-Sitzung mit Standard-Socket")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("wayland")
            << QByteArray("wayland");
        // With the same displays and no choice made, the result is "xcb;wayland"; an explicit
        // choice replaces it.
        QTest::newRow("gewählt: wayland trotz X")
            << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland-0") << QByteArray()
            << QByteArray("wayland");
        // A chosen platform is passed on even when no display for it is named.
        QTest::newRow("gewählt: xcb ohne Anzeige")
            << QByteArray("xcb") << QByteArray() << QByteArray() << QByteArray()
            << QByteArray("xcb");
        QTest::newRow("gewählt: offscreen")
            << QByteArray("offscreen") << QByteArray(":0") << QByteArray() << QByteArray()
            << QByteArray("offscreen");
        // The chosen order is kept, here the reverse of the automatic one.
        QTest::newRow("gewählt: Liste mit Ausweichen")
            << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray() << QByteArray("wayland;xcb");
        QTest::newRow("keine Anzeige: Qt entscheidet")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("tty") << QByteArray();
    }
    void wahl() {
        QFETCH(QByteArray, gewaehlt);
        QFETCH(QByteArray, xAnzeige);
        QFETCH(QByteArray, waylandAnzeige);
        QFETCH(QByteArray, sitzungsart);
        QFETCH(QByteArray, plattform);
        QCOMPARE(qtPlattform(gewaehlt, xAnzeige, waylandAnzeige, sitzungsart), plattform);
    }

    // Our line first, then Qt's reason on one line of its own.
    void ohneAnzeige_data() {
        QTest::addColumn<QStringList>("warnungen");
        QTest::addColumn<QString>("qtMeldung");
        QTest::addColumn<QString>("grund");
        // Used by all rows, but it counts only in the last one: as soon as there is a warning,
        // nothing of this text may appear.
        const QString aufgegeben = QStringLiteral(
            "This application failed to start because no Qt platform plugin could be "
            "initialized. Reinstalling the application may fix this problem.\n\nAvailable "
            "platform plugins are: xcb, wayland.\n");
        QTest::newRow("Qt nennt den Grund")
            << QStringList{QStringLiteral("could not connect to display :5")} << aufgegeben
            << QStringLiteral("could not connect to display :5");
        // The line break at the end of the second warning must go, or the reason would take up two
        // lines.
        QTest::newRow("mehrere Gründe in einer Zeile")
            << QStringList{QStringLiteral("could not connect to display :5"),
                           QStringLiteral("Failed to create wl_display (No such file)\n")}
            << aufgegeben
            << QStringLiteral("could not connect to display :5; Failed to create wl_display "
                              "(No such file)");
        // The cut comes after "initialized."; the advice to reinstall and the plugin list are
        // dropped.
        QTest::newRow("ohne Warnung: Qts erster Satz")
            << QStringList() << aufgegeben
            << QStringLiteral("This application failed to start because no Qt platform plugin "
                              "could be initialized.");
    }
    void ohneAnzeige() {
        QFETCH(QStringList, warnungen);
        QFETCH(QString, qtMeldung);
        QFETCH(QString, grund);
        // Comparing the whole text also checks the name in front and the single line break at the
        // end.
        QCOMPARE(ohneAnzeigeMeldung(QStringLiteral("quelvo-brisalo"), warnungen, qtMeldung),
                 QStringLiteral("quelvo-brisalo: Es konnte keine Anzeige geöffnet werden.\n") +
                     grund + u'\n');
    }
};

QTEST_GUILESS_MAIN(TestPlattformwahl)
#include "tst_plattformwahl.moc"
