#include "Fensterhilfe.h"

#include "Anordnung/Einpassen.h"
#include "Formular/Formular.h"
#include "Laufzeit/Zahlformat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

class TestFormular : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Tfrm> fenster;

    template <class T> T* element(const char* name) {
        auto* gefunden = fenster->findChild<T*>(QLatin1String(name));
        if (gefunden == nullptr) {
            qFatal("component %s missing", name);
        }
        return gefunden;
    }

    void klickeBerechnen() { element<QPushButton>("btn_1")->click(); }

private slots:
    void initTestCase() { QVERIFY(ppi() == 120 || ppi() == 96); }

    void init() {
        setDezimaltrenner(U',');
        fenster = std::make_unique<Tfrm>();
    }

    void cleanup() {
        fenster.reset();
        setDezimaltrenner(U'.');
    }

    void layout_data() {
        layoutSpalten();
        // In drawing order: pictures, labels and the bevel first, buttons and fields above.
        layoutZeile("img_1", "Bild", {20, 36, 493, 189}, {15, 27, 370, 142});
        layoutZeile("lbl_1", "QLabel", {240, 117, 85, 16}, {180, 88, 64, 12}, "Abstand (in m)");
        layoutZeile("lbl_2", "QLabel", {51, 183, 73, 16}, {38, 137, 55, 12}, " Breite (in m)");
        layoutZeile("lbl_3", "Beschriftung", {184, 216, 215, 16}, {138, 162, 161, 12},
                    "Berechneter Winkel (Toleranz  +- 1°) ");
        layoutZeile("img_2", "Bild", {20, 12, 149, 61}, {15, 9, 112, 46});
        layoutZeile("Bevel1", "Rahmen", {10, 8, 495, 241}, {8, 6, 371, 181});
        layoutZeile("img_3", "Bild", {10, 278, 351, 60}, {8, 209, 263, 45});
        layoutZeile(
            "lbl_5", "Beschriftung", {10, 258, 352, 16}, {8, 194, 264, 12},
            "8° Tele             15° Tele                30°           60° Weit         90° "
            "Weit");
        layoutZeile("lbl_7", "QLabel", {455, 213, 30, 16}, {341, 160, 23, 12}, "Grad");
        layoutZeile("Label1", "QLabel", {184, 16, 280, 16}, {138, 12, 210, 12},
                    "Geben Sie den Abstand und Breite in Meter ein:");
        layoutZeile("btn_1", "QPushButton", {344, 164, 153, 37}, {258, 123, 115, 28},
                    "Winkel berechnen");
        layoutZeile("edt_1", "QLineEdit", {408, 213, 33, 24}, {306, 160, 25, 18}, "0");
        layoutZeile("edt_2", "QLineEdit", {41, 203, 100, 24}, {31, 152, 75, 18}, "0");
        layoutZeile("edt_3", "QLineEdit", {242, 137, 80, 24}, {182, 103, 60, 18}, "0");
        layoutZeile("btn_2", "QPushButton", {384, 312, 89, 25}, {288, 234, 67, 19}, "Beenden");
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, art);
        QFETCH(QRect, geometrie);
        QFETCH(QString, text);
        QWidget* w = fenster->findChild<QWidget*>(name);
        QVERIFY(w != nullptr);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), art);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label may grow to the right so its text is never cut off (lbl_3
            // narrows what still does not fit); the sample strip's captions,
            // placed by blanks, keep their width instead.
            QCOMPARE(w->pos(), geometrie.topLeft());
            QCOMPARE(w->height(), geometrie.height());
            if (name == "lbl_5") {
                QCOMPARE(w->width(), geometrie.width());
            } else {
                QVERIFY(w->width() >= geometrie.width());
                QVERIFY(eingepasst(text, w->font(), w->width()).breite <= w->width());
            }
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
            QVERIFY(label->autoFillBackground());
            return;
        }
        QCOMPARE(w->geometry(), geometrie);
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(knopf->text(), text);
            QVERIFY(!knopf->isDefault());
        } else if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(feld->text(), text);
            QCOMPARE(feld->isReadOnly(), name == "edt_1");
        }
    }

    void zeichenfolge() {
        QStringList namen;
        for (QObject* kind : fenster->children()) {
            if (kind->isWidgetType()) {
                namen << kind->objectName();
            }
        }
        QCOMPARE(namen, QStringList({"img_1", "lbl_1", "lbl_2", "lbl_3", "img_2", "Bevel1", "img_3",
                                     "lbl_5", "lbl_7", "Label1", "btn_1", "edt_1", "edt_2", "edt_3",
                                     "btn_2"}));
    }

    void fensterUndSchriften() {
        const bool klein = ppi() == 96;
        QCOMPARE(fenster->windowTitle(), QStringLiteral("QUELVO Brisalo"));
        QCOMPARE(fenster->size(), klein ? QSize(389, 263) : QSize(519, 350));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        QCOMPARE(fenster->font().pixelSize(), klein ? 11 : 14);
        QCOMPARE(QFontInfo(fenster->font()).family(), QStringLiteral("Liberation Sans"));
        const QFont knopf = element<QPushButton>("btn_1")->font();
        QCOMPARE(knopf.pixelSize(), klein ? 10 : 13);
        QVERIFY(knopf.bold());
        QCOMPARE(element<QLineEdit>("edt_2")->font().pixelSize(), klein ? 11 : 14);
        QVERIFY(!element<QPushButton>("btn_2")->font().bold());
    }

    // At 96 ppi the pictures made for that scale.
    void bilderInNatuerlicherGroesse() {
        const bool klein = ppi() == 96;
        QCOMPARE(element<Bild>("img_1")->anzeige().size(),
                 klein ? QSize(272, 99) : QSize(362, 132));
        QCOMPARE(element<Bild>("img_2")->anzeige().size(), klein ? QSize(90, 30) : QSize(120, 40));
        QCOMPARE(element<Bild>("img_3")->anzeige().size(), klein ? QSize(257, 44) : QSize(343, 58));
    }

    void zugaenglicheNamen() {
        QCOMPARE(element<QLineEdit>("edt_3")->accessibleName(), QStringLiteral("Abstand (in m)"));
        QCOMPARE(element<QLineEdit>("edt_2")->accessibleName(), QStringLiteral("Breite (in m)"));
        QCOMPARE(element<QLineEdit>("edt_1")->accessibleName(),
                 QStringLiteral("Berechneter Winkel"));
        for (const char* bild : {"img_1", "img_2", "img_3"}) {
            QVERIFY2(!element<Bild>(bild)->accessibleName().isEmpty(), bild);
        }
    }

    void tabfolgeUndStartfokus() {
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QCOMPARE(QApplication::focusWidget(), element<QPushButton>("btn_1"));
        QStringList folge;
        QWidget* w = element<QPushButton>("btn_1");
        for (int i = 0; i < 5; ++i) {
            folge << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
        }
        QCOMPARE(folge, QStringList({"btn_1", "edt_1", "edt_2", "edt_3", "btn_2"}));
        QCOMPARE(w, element<QPushButton>("btn_1"));
    }

    // One click on "Winkel berechnen" with the distance and width typed.
    void berechnen_data() {
        QTest::addColumn<QString>("abstand");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("breiteDanach");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("10 und 5") << "10"
                                  << "5"
                                  << "27"
                                  << "5"
                                  << "";
        QTest::newRow("negativer Abstand") << "-10"
                                           << "5"
                                           << "-27"
                                           << "5"
                                           << "";
        QTest::newRow("Komma als Trenner") << "2,5"
                                           << "1,5"
                                           << "33"
                                           << "1,5"
                                           << "";
        QTest::newRow("Ausgangstexte: Breite null") << "0"
                                                    << "0"
                                                    << "Breite ?"
                                                    << " 0 "
                                                    << "";
        QTest::newRow("keine Zahl") << "abc"
                                    << "5"
                                    << "0"
                                    << "5"
                                    << "'abc' ist kein gültiger Gleitkommawert.";
        QTest::newRow("Markup bleibt Text") << "<b>5</b>"
                                            << "5"
                                            << "0"
                                            << "5"
                                            << "'<b>5</b>' ist kein gültiger Gleitkommawert.";
        QTest::newRow("Abstand null") << "0"
                                      << "5"
                                      << "0"
                                      << "5"
                                      << "Gleitkommadivision durch Null.";
        QTest::newRow("Überlauf") << "1e40"
                                  << "1"
                                  << "0"
                                  << "1"
                                  << "Gleitkommaüberlauf.";
    }
    void berechnen() {
        QFETCH(QString, abstand);
        QFETCH(QString, breite);
        QFETCH(QString, ergebnis);
        QFETCH(QString, breiteDanach);
        QFETCH(QString, meldung);
        element<QLineEdit>("edt_3")->setText(abstand);
        element<QLineEdit>("edt_2")->setText(breite);
        Meldungsfaenger faenger;
        klickeBerechnen();
        QCOMPARE(faenger.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        for (const Meldung& m : faenger.meldungen) {
            QCOMPARE(m.titel, QStringLiteral("Quelvo-Brisalo"));
            QCOMPARE(m.format, Qt::PlainText);
        }
        QCOMPARE(element<QLineEdit>("edt_1")->text(), ergebnis);
        QCOMPARE(element<QLineEdit>("edt_2")->text(), breiteDanach);
        QCOMPARE(element<QLineEdit>("edt_3")->text(), abstand);
    }

    // "Breite ?" is wider than the field: its beginning shows, as in a native field.
    void zuLangesErgebnisZeigtSeinenAnfang() {
        klickeBerechnen();
        QCOMPARE(element<QLineEdit>("edt_1")->cursorPosition(), 0);
    }

    void gueltigeBreiteErsetztBreiteFrage() {
        klickeBerechnen();
        QCOMPARE(element<QLineEdit>("edt_1")->text(), QStringLiteral("Breite ?"));
        element<QLineEdit>("edt_3")->setText(QStringLiteral("10"));
        element<QLineEdit>("edt_2")->setText(QStringLiteral("5"));
        klickeBerechnen();
        QCOMPARE(element<QLineEdit>("edt_1")->text(), QStringLiteral("27"));
    }

    void nachFehlerWeiterBenutzbar() {
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        element<QLineEdit>("edt_3")->setText(QStringLiteral("abc"));
        element<QLineEdit>("edt_2")->setText(QStringLiteral("5"));
        Meldungsfaenger faenger;
        klickeBerechnen();
        QCOMPARE(faenger.meldungen.size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), fenster.get());
        element<QLineEdit>("edt_3")->setText(QStringLiteral("10"));
        QTest::keyClick(element<QPushButton>("btn_1"), Qt::Key_Space);
        QCOMPARE(element<QLineEdit>("edt_1")->text(), QStringLiteral("27"));
        QCOMPARE(faenger.meldungen.size(), 1);
    }

    // Distance 10 and width 5 typed; which key, pressed where, computes.
    void tastatur_data() {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Enter auf Winkel berechnen") << "btn_1" << int(Qt::Key_Return) << "27";
        QTest::newRow("Enter im Ziffernblock") << "btn_1" << int(Qt::Key_Enter) << "27";
        QTest::newRow("Leertaste auf Winkel berechnen") << "btn_1" << int(Qt::Key_Space) << "27";
        QTest::newRow("Enter im Abstandsfeld") << "edt_3" << int(Qt::Key_Return) << "0";
        QTest::newRow("Enter im Ergebnisfeld") << "edt_1" << int(Qt::Key_Return) << "0";
        QTest::newRow("Escape auf Winkel berechnen") << "btn_1" << int(Qt::Key_Escape) << "0";
    }
    void tastatur() {
        QFETCH(QString, ziel);
        QFETCH(int, taste);
        QFETCH(QString, ergebnis);
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        element<QLineEdit>("edt_3")->setText(QStringLiteral("10"));
        element<QLineEdit>("edt_2")->setText(QStringLiteral("5"));
        QWidget* w = fenster->findChild<QWidget*>(ziel);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(taste));
        QCOMPARE(element<QLineEdit>("edt_1")->text(), ergebnis);
        QVERIFY(fenster->isVisible());
    }

    // "Beenden" and the close box hide the window; it and its fields stay.
    void schliessenVersteckt_data() {
        QTest::addColumn<bool>("perKnopf");
        QTest::newRow("Beenden") << true;
        QTest::newRow("Schließfeld") << false;
    }
    void schliessenVersteckt() {
        QFETCH(bool, perKnopf);
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        element<QLineEdit>("edt_3")->setText(QStringLiteral("12"));
        QPointer<Tfrm> beobachtet = fenster.get();
        // Hiding must not end the application even when no other window is visible.
        QTimer::singleShot(0, [&] {
            if (perKnopf) {
                element<QPushButton>("btn_2")->click();
            } else {
                fenster->windowHandle()->close();
            }
        });
        QTimer::singleShot(200, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(beobachtet);
        QVERIFY(!fenster->isVisible());
        QCOMPARE(element<QLineEdit>("edt_3")->text(), QStringLiteral("12"));
    }

    // img_1's white ground is not drawn: the window colour shows there.
    void diagrammgrundInFensterfarbe() {
        const QImage aufnahme = fenster->grab().toImage();
        const QPoint untenLinks = element<Bild>("img_1")->geometry().topLeft() + QPoint(0, 131);
        QCOMPARE(aufnahme.pixel(untenLinks), fenster->palette().color(QPalette::Window).rgb());
    }
};

QB_FENSTERTEST_MAIN(TestFormular)
#include "tst_formular.moc"
