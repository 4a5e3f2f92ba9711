/*
 * Builds the calculator window anew for each test and data row, types into its line edits, presses
 * its buttons or keys, and compares the texts, focus, message boxes or pixels that follow. Widgets
 * are reached by object name, so the names in the form are part of what is tested. The decimal
 * separator lives in the application object and outlasts a window, which is why the setup sets it
 * before building one. A Meldungsfaenger has to stand before the click whose message boxes it is
 * to collect.
 */
#include "Fensterhilfe.h"

#include "Anordnung/Skalierung.h"

#include "Formular/Formular.h"
#include "Plattform/Bild.h"
#include "ui_Formular.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

// Counts the events of one type that reach the objects it filters.
class Ereigniszaehler : public QObject {
public:
    explicit Ereigniszaehler(QEvent::Type art) : art_(art) {}
    // Read by the test once the event loop has ended.
    int anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Counts on arrival, before the filtered object handles the event.
        anzahl += ereignis->type() == art_ ? 1 : 0;
        // The base implementation returns false, so a counted event still reaches its target and
        // the counter only observes.
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QEvent::Type art_;
};

} // namespace

class TestFormular : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: filled in init(), emptied in cleanup(), so a test may change the
    // window's state without affecting the next one.
    std::unique_ptr<Tfrm> fenster;

    // click() runs the handler before it returns, so result and messages can be compared on the
    // next line. It also works on a window that was not shown, which most of the calculation tests
    // rely on.
    void klickeBerechnen() { knopf(fenster.get(), "btn_1")->click(); }

private slots:
    // Runs once before the other tests. If the application's font measure and the test helper
    // disagree on the resolution, Qt Test runs none of them, as the expected sizes would rest on a
    // different scale.
    void initTestCase() { QCOMPARE(schriftmass().ppi, ppi()); }

    // A German user's separator, held by the application as the window reads it.
    void init() {
        // Needed for each test because trennerDerAnwendung() changes this shared setting; without
        // it "2,5" could be rejected in a later test.
        Anwendung::instanz().setDezimaltrenner(U',');
        fenster = std::make_unique<Tfrm>();
    }

    // Qt Test calls this after a failed test too, so the old window is gone before init() builds
    // the next.
    void cleanup() { fenster.reset(); }

    void layout_data() { layoutZeilen(rechnerEntwurf); }
    void layout() {
        // The row's tag doubles as the widget's object name, so one function covers each row of
        // the design.
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        // The sample strip's captions, placed by blanks, keep their width.
        pruefeLayoutzeile<Ui::frm>(fenster.get(), rechnerEntwurf, name == "lbl_5");
        // Rows for widgets that are not line edits give null here and skip the check. Among the
        // line edits, the result field edt_1 alone must be read-only.
        if (auto* f = fenster->findChild<QLineEdit*>(name)) {
            QCOMPARE(f->isReadOnly(), name == "edt_1");
        }
    }

    // Qt paints sibling widgets in the order of the parent's child list, so comparing that list
    // pins down which widget lies over which.
    void zeichenfolge() {
        QStringList namen;
        for (QObject* kind : fenster->children()) {
            // Children that are not widgets, such as layouts or actions, have no place in the
            // stacking order.
            if (kind->isWidgetType()) {
                namen << kind->objectName();
            }
        }
        QCOMPARE(namen, QStringList({"img_1", "lbl_1", "lbl_2", "lbl_3", "img_2", "Bevel1", "img_3",
                                     "lbl_5", "lbl_7", "Label1", "btn_1", "edt_1", "edt_2", "edt_3",
                                     "btn_2"}));
    }

    void fensterUndSchriften() {
        pruefeFenster<Ui::frm>(fenster.get(), rechnerEntwurf);
        // QFontInfo reports the font actually matched, whereas QFont::family() would only repeat
        // the name asked for.
        QCOMPARE(QFontInfo(fenster->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(feld(fenster.get(), "edt_2")->font().pixelSize(), schriftmass().pixel);
    }

    // The pictures made for the scale, each at its natural size.
    void bilderInNatuerlicherGroesse() {
        QCOMPARE(element<Bild>(fenster.get(), "img_1")->anzeige().size(), nachPpi(QSize(362, 132)));
        QCOMPARE(element<Bild>(fenster.get(), "img_2")->anzeige().size(), nachPpi(QSize(120, 40)));
        QCOMPARE(element<Bild>(fenster.get(), "img_3")->anzeige().size(), nachPpi(QSize(343, 58)));
    }

    // Qt's own texts speak German like the rest of the window, whatever the
    // session's language.
    void kontextmenueDeutsch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList bearbeiten = {QStringLiteral("Rückgängig"), QStringLiteral("Einfügen"),
                                        QStringLiteral("Alles auswählen")};
        QTest::newRow("edt_3, Abstand") << "edt_3" << bearbeiten;
        QTest::newRow("edt_2, Breite") << "edt_2" << bearbeiten;
        // Qt's menu for a read-only field has no undo or paste entry, so this row expects copying
        // and selecting only.
        QTest::newRow("edt_1, nur lesbar")
            << "edt_1"
            << QStringList{QStringLiteral("Kopieren"), QStringLiteral("Alles auswählen")};
    }
    void kontextmenueDeutsch() {
        QFETCH(QString, name);
        QFETCH(QStringList, erwartet);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        const QStringList eintraege = kontextmenue(feld(fenster.get(), qPrintable(name)));
        for (const QString& eintrag : erwartet) {
            QVERIFY2(eintraege.contains(eintrag), qPrintable(eintraege.join(u'|')));
        }
        // The loop above only proves that the expected entries are there. This one catches a menu
        // in which some other entry stayed English.
        for (const QString& englisch : englischeEintraege) {
            QVERIFY2(!eintraege.contains(englisch), qPrintable(eintraege.join(u'|')));
        }
    }

    void zugaenglicheNamen() {
        QCOMPARE(feld(fenster.get(), "edt_3")->accessibleName(), QStringLiteral("Abstand (in m)"));
        QCOMPARE(feld(fenster.get(), "edt_2")->accessibleName(), QStringLiteral("Breite (in m)"));
        QCOMPARE(feld(fenster.get(), "edt_1")->accessibleName(),
                 QStringLiteral("Berechneter Winkel"));
        // Only the presence of a name is required for the pictures; the object name serves as the
        // failure text and tells which one lacks it.
        for (const char* bild : {"img_1", "img_2", "img_3"}) {
            QVERIFY2(!element<Bild>(fenster.get(), bild)->accessibleName().isEmpty(), bild);
        }
    }

    void tabfolgeUndStartfokus() {
        fenster->anzeigen();
        // QApplication::focusWidget() is null until a window of the application is active, so the
        // focus can't be checked earlier.
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        QCOMPARE(QApplication::focusWidget(), knopf(fenster.get(), "btn_1"));
        QStringList folge;
        QWidget* w = knopf(fenster.get(), "btn_1");
        // Each round notes the current widget, then tabs on. The first round notes btn_1 and moves
        // to edt_1; the fifth notes btn_2, and its Tab must wrap round to btn_1, which the last
        // comparison checks.
        for (int i = 0; i < 5; ++i) {
            folge << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
        }
        QCOMPARE(folge, QStringList({"btn_1", "edt_1", "edt_2", "edt_3", "btn_2"}));
        QCOMPARE(w, knopf(fenster.get(), "btn_1"));
    }

    // One click on "Winkel berechnen" with the distance and width typed.
    void berechnen_data() {
        QTest::addColumn<QString>("abstand");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("ergebnis");
        // The width field has a column of its own because a click can rewrite it, as the row with
        // width zero shows.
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
        // A zero width is answered in the result field, not by a message, and the width is
        // rewritten with blanks around it. The distance is zero here too, yet no division error is
        // expected, so the width has to be checked before dividing.
        QTest::newRow("Ausgangstexte: Breite null") << "0"
                                                    << "0"
                                                    << "Breite ?"
                                                    << " 0 "
                                                    << "";
        // The "0" in the result column is the field's starting text: a failed calculation leaves
        // it as it was.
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
        // 1e40 exceeds the range of a float (about 3.4e38) but not that of a double, so reading
        // the input as a double without a range check would miss this overflow.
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
        feld(fenster.get(), "edt_3")->setText(abstand);
        feld(fenster.get(), "edt_2")->setText(breite);
        Meldungsfaenger faenger;
        klickeBerechnen();
        // An empty expectation means no box at all, not a box with an empty text.
        QCOMPARE(faenger.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        for (const Meldung& m : faenger.meldungen) {
            QCOMPARE(m.titel, QString::fromUtf8(anwendungstitel));
            // With Qt's automatic format the "<b>5</b>" row could be shown as bold text instead of
            // what was typed.
            QCOMPARE(m.format, Qt::PlainText);
        }
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), ergebnis);
        QCOMPARE(feld(fenster.get(), "edt_2")->text(), breiteDanach);
        // The distance must stand as typed after success and failure alike.
        QCOMPARE(feld(fenster.get(), "edt_3")->text(), abstand);
    }

    // The separator is the application's at the time of the click: changed after the
    // window was built, as a change of the regional settings changes it, it holds for
    // the next click, and the one before is then a foreign character.
    void trennerDerAnwendung_data() {
        QTest::addColumn<uint>("trenner");
        QTest::addColumn<QString>("breite");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Punkt") << uint(U'.') << "2.5"
                               << "14"
                               << "";
        QTest::newRow("arabisches Komma") << uint(0x066B) << QStringLiteral("2\u066B5") << "14"
                                          << "";
        // The comma was valid when init() built the window, so this row fails if the window keeps
        // the separator it started with.
        QTest::newRow("Komma nach dem Wechsel zum Punkt")
            << uint(U'.') << "2,5"
            << "0"
            << "'2,5' ist kein gültiger Gleitkommawert.";
    }
    void trennerDerAnwendung() {
        QFETCH(uint, trenner);
        QFETCH(QString, breite);
        QFETCH(QString, ergebnis);
        QFETCH(QString, meldung);
        // Set after init() has built the window and before the click, which is the order under
        // test.
        Anwendung::instanz().setDezimaltrenner(trenner);
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("10"));
        feld(fenster.get(), "edt_2")->setText(breite);
        Meldungsfaenger faenger;
        klickeBerechnen();
        QCOMPARE(faenger.texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), ergebnis);
    }

    // "Breite ?" is wider than the field: its beginning shows, as in a native field.
    void zuLangesErgebnisZeigtSeinenAnfang() {
        klickeBerechnen();
        // QLineEdit::setText() leaves the cursor at the end and so scrolls a long text to its
        // tail; the cursor has to be moved back to 0 for the beginning to show.
        QCOMPARE(feld(fenster.get(), "edt_1")->cursorPosition(), 0);
    }

    void gueltigeBreiteErsetztBreiteFrage() {
        // Nothing is typed before this click: the starting texts already hold a zero width.
        klickeBerechnen();
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), QStringLiteral("Breite ?"));
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("10"));
        feld(fenster.get(), "edt_2")->setText(QStringLiteral("5"));
        klickeBerechnen();
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), QStringLiteral("27"));
    }

    void nachFehlerWeiterBenutzbar() {
        fenster->anzeigen();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("abc"));
        feld(fenster.get(), "edt_2")->setText(QStringLiteral("5"));
        Meldungsfaenger faenger;
        klickeBerechnen();
        QCOMPARE(faenger.meldungen.size(), 1);
        // The window manager hands activation back some time after the box closes, so this polls
        // instead of comparing once.
        QTRY_COMPARE(QApplication::activeWindow(), fenster.get());
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("10"));
        // A real key press, unlike click(), depends on the window taking input again after the
        // box.
        QTest::keyClick(knopf(fenster.get(), "btn_1"), Qt::Key_Space);
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), QStringLiteral("27"));
        // Still one: the second calculation brought no further message.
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
        // In this row and the two below, "0" is the untouched starting text and means that the key
        // computed nothing.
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
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("10"));
        feld(fenster.get(), "edt_2")->setText(QStringLiteral("5"));
        QWidget* w = fenster->findChild<QWidget*>(ziel);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(taste));
        QCOMPARE(feld(fenster.get(), "edt_1")->text(), ergebnis);
        // Guards above all the Escape row, since that key closes an ordinary QDialog.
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
        feld(fenster.get(), "edt_3")->setText(QStringLiteral("12"));
        // Turns null if the window is destroyed, so it can tell hiding from deletion on closing.
        QPointer<Tfrm> beobachtet = fenster.get();
        // Hiding must not end the application even when no other window is
        // visible. Qt ends it only inside its event loop, and always through a
        // Quit event to the application: sent at once by quit(), posted when
        // the last window closes. The loop ends once what hiding posted is done.
        Ereigniszaehler beenden(QEvent::Quit);
        qApp->installEventFilter(&beenden);
        // Fires only once exec() runs, because the closing has to happen inside the event loop for
        // Qt's quitting on the last closed window to take part.
        QTimer::singleShot(0, [&] {
            if (perKnopf) {
                knopf(fenster.get(), "btn_2")->click();
            } else {
                // Closes through the platform window, as the title bar's close box does, instead
                // of calling the widget's close() directly.
                fenster->windowHandle()->close();
            }
            // Queued, so it comes after the events that hiding has posted. The code 7 differs from
            // the 0 that quit() would return, so the comparison below also shows which of the two
            // ended the loop.
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
        });
        QCOMPARE(QApplication::exec(), 7);
        QCOMPARE(beenden.anzahl, 0);
        QVERIFY(beobachtet);
        QVERIFY(!fenster->isVisible());
        QCOMPARE(feld(fenster.get(), "edt_3")->text(), QStringLiteral("12"));
    }

    // img_1's white ground is not drawn: the window colour shows there.
    void diagrammgrundInFensterfarbe() {
        const QImage aufnahme = fenster->grab().toImage();
        // The picture is 132 rows high in the design, numbered 0 to 131, so this offset points at
        // its bottom-left pixel there.
        const QPoint untenLinks =
            element<Bild>(fenster.get(), "img_1")->geometry().topLeft() + QPoint(0, 131);
        QCOMPARE(aufnahme.pixel(untenLinks), fenster->palette().color(QPalette::Window).rgb());
    }
};

// The include below brings in the meta-object code for the Q_OBJECT class defined above; through
// it Qt Test finds the private slots and pairs each with its _data function.
QB_FENSTERTEST_MAIN(TestFormular)
#include "tst_formular.moc"
