// The placement rules the windows and the pictures share (Anordnung/): a designed
// size scaled by the measured text height, and a caption fitted into its box. They
// are measured in the window font as the program provides it (on Windows it carries
// the font), so the test starts the application the program's way.
#include "Fensterhilfe.h"

#include "Anordnung/Einpassen.h"
#include "Anordnung/Skalierung.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRect>

#include <cmath>

class TestAnordnung : public QObject {
    Q_OBJECT

private slots:
    void rundung_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("exakt") << 12 << 4 << 16 << 3;
        QTest::newRow("Hälfte aufwärts") << 7 << 1 << 2 << 4;
        QTest::newRow("Hälfte negativ vom Nullpunkt weg") << -7 << 1 << 2 << -4;
        QTest::newRow("unter der Hälfte") << 385 << 12 << 16 << 289;      // 288.75
        QTest::newRow("knapp über der Hälfte") << 525 << 12 << 16 << 394; // 393.75
        QTest::newRow("negativer Teiler") << 7 << 1 << -2 << -4;
        QTest::newRow("groß ohne Überlauf") << 2000000000 << 3 << 4 << 1500000000;
    }
    void rundung() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, ergebnis);
        QCOMPARE(mulDivGerundet(a, b, c), ergebnis);
    }

    // The rule from the screen's ppi to the sizes a window gets, with the line
    // height this font really has at each size.
    void skalierung_data() {
        QTest::addColumn<int>("ppi");
        QTest::addColumn<int>("schrift");
        QTest::addColumn<int>("gemessen");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("knopfschrift");
        QTest::newRow("96 ppi") << 96 << 11 << 12 << 389 << 263 << 10;
        QTest::newRow("120 ppi, wie entworfen") << 120 << 14 << 16 << 519 << 350 << 13;
        QTest::newRow("144 ppi") << 144 << 17 << 19 << 616 << 416 << 15;
        QTest::newRow("192 ppi") << 192 << 22 << 25 << 811 << 547 << 20;
    }
    void skalierung() {
        QFETCH(int, ppi);
        QFETCH(int, schrift);
        QFETCH(int, gemessen);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, knopfschrift);
        QCOMPARE(schrifthoeheFuerPpi(14, ppi), schrift);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(schrift);
        QCOMPARE(QFontMetrics(font).height(), gemessen);
        QCOMPARE(skaliert(519, gemessen), breite);
        QCOMPARE(skaliert(350, gemessen), hoehe);
        QCOMPARE(skaliert(13, gemessen), knopfschrift);
    }

    // A designed rectangle: its edges are scaled, and its size follows from
    // them, so that a rectangle ends where its neighbour begins at any scale.
    void rechteckSkaliert_data() {
        QTest::addColumn<QRect>("entwurf");
        QTest::addColumn<int>("gemessen");
        QTest::addColumn<QRect>("skaliert");
        QTest::newRow("wie entworfen") << QRect(10, 258, 352, 16) << 16 << QRect(10, 258, 352, 16);
        QTest::newRow("96 ppi, Hälften vom Nullpunkt weg")
            << QRect(10, 258, 352, 16) << 12 << QRect(8, 194, 264, 12);
        // 9..19 becomes 6.75..14.25: 7..14, 7 wide, where 10 × 12/16 would give 8.
        QTest::newRow("96 ppi, Breite aus den gerundeten Kanten")
            << QRect(9, 0, 10, 10) << 12 << QRect(7, 0, 7, 8);
        QTest::newRow("144 ppi") << QRect(20, 36, 493, 189) << 19 << QRect(24, 43, 585, 224);
    }
    void rechteckSkaliert() {
        QFETCH(QRect, entwurf);
        QFETCH(int, gemessen);
        QFETCH(QRect, skaliert);
        QCOMPARE(::skaliert(entwurf, gemessen), skaliert);
    }

    // A caption fitted into a width: its words, where they start, and how
    // much its blanks and letters narrowed.
    void eingepasst_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QStringList>("woerter");
        QTest::addColumn<QList<int>>("blanken");
        QTest::addColumn<bool>("buchstabenEnger");
        QTest::newRow("passt: natürliche Plätze")
            << "a  b   c" << 1000 << QStringList{"a", "b", "c"} << QList<int>{0, 2, 3} << false;
        QTest::newRow("führende Blanken zählen mit")
            << "  a  b" << 1000 << QStringList{"a", "b"} << QList<int>{2, 2} << false;
        QTest::newRow("zu breit: jeder Blank schrumpft gleich")
            << "8° Tele             15° Tele                30°           60° Weit         90° Weit"
            << 352 << QStringList{"8°", "Tele", "15°", "Tele", "30°", "60°", "Weit", "90°", "Weit"}
            << QList<int>{0, 1, 13, 1, 16, 11, 1, 9, 1} << false;
        QTest::newRow("Blanken reichen nicht: Buchstaben rücken zusammen")
            << "Berechneter Winkel (Toleranz  +- 1°) " << 200
            << QStringList{"Berechneter", "Winkel", "(Toleranz", "+-", "1°)"}
            << QList<int>{0, 1, 1, 2, 1} << true;
        QTest::newRow("ein Wort ohne Blanken")
            << "Abstand" << 40 << QStringList{"Abstand"} << QList<int>{0} << true;
        // The blanks at their narrowest leave the caption up to a pixel too wide: the
        // letters still close up by that fraction.
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(14);
        const QFontMetricsF masse(font);
        const QString knapp = QStringLiteral("Abstand zur Szene");
        const qreal blankenAmEngsten =
            masse.horizontalAdvance(knapp) - 2 * masse.horizontalAdvance(u' ') / 3;
        QTest::newRow("Blanken reichen um höchstens ein Pixel nicht")
            << knapp << int(std::ceil(blankenAmEngsten)) - 1
            << QStringList{"Abstand", "zur", "Szene"} << QList<int>{0, 1, 1} << true;
        QTest::newRow("nur Blanken") << "   " << 1 << QStringList{} << QList<int>{} << false;
    }
    void eingepasst() {
        QFETCH(QString, text);
        QFETCH(int, breite);
        QFETCH(QStringList, woerter);
        QFETCH(QList<int>, blanken);
        QFETCH(bool, buchstabenEnger);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPixelSize(14);
        const QFontMetricsF masse(font);
        const Satz satz = ::eingepasst(text, font, breite);

        QStringList texte;
        QList<int> davor;
        for (const Wort& wort : satz.woerter) {
            texte << wort.text;
            davor << wort.blankenDavor;
        }
        QCOMPARE(texte, woerter);
        QCOMPARE(davor, blanken);
        QCOMPARE(satz.schrift.letterSpacing() < 0, buchstabenEnger);
        if (masse.horizontalAdvance(text) <= breite) {
            QCOMPARE(satz.breite, masse.horizontalAdvance(text));
            for (const Wort& wort : satz.woerter) {
                QCOMPARE(wort.x, masse.horizontalAdvance(text.left(text.indexOf(wort.text))));
            }
            return;
        }
        if (!text.trimmed().isEmpty()) {
            QVERIFY(satz.breite <= breite);
            QVERIFY(satz.breite > breite - 1);
        }
        // Every blank gave up the same width, a third of it at most; the words
        // keep their width but for the letter spacing.
        const QFontMetricsF eng(satz.schrift);
        QList<qreal> proBlank;
        for (qsizetype i = 1; i < satz.woerter.size(); ++i) {
            const Wort& vorher = satz.woerter[i - 1];
            const qreal luecke = satz.woerter[i].x - vorher.x - eng.horizontalAdvance(vorher.text);
            proBlank << luecke / satz.woerter[i].blankenDavor;
        }
        for (qreal blank : proBlank) {
            QVERIFY2(qAbs(blank - proBlank.first()) < 0.05, qPrintable(QString::number(blank)));
            QVERIFY(blank >= masse.horizontalAdvance(u' ') * 2 / 3 - 0.05);
            QVERIFY(blank < masse.horizontalAdvance(u' '));
        }
    }
};

QB_FENSTERTEST_MAIN(TestAnordnung)
#include "tst_anordnung.moc"
