/*
 * Tests the agreement window as a user meets it: layout, texts and focus first, then accepting,
 * which creates the controller and with it the calculator window, and finally the ways to close.
 * init creates a window through the application object before each test, and cleanup deletes the
 * controller and then the window, so no calculator is left for the next test. Tests that depend on
 * focus first make their window active. Whether a calculator exists is read from the open windows,
 * through rechnerfenster, and not from the controller.
 */
#include "Fensterhilfe.h"

#include "Anordnung/Skalierung.h"

#include "Formular/Formular.h"
#include "Laufzeit/Fehler.h"
#include "Startformular/Startformular.h"
#include "Steuerung/Steuerung.h"
#include "ui_Startformular.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace {

// value(0) gives null for an empty list, so the tests can also use this to check that there is no
// calculator.
Tfrm* rechnerfenster() {
    return fensterVomTyp<Tfrm>().value(0);
}

// A calculator window that cannot be created, as when the platform fails to make one.
Tfrm* scheiternderRechner() {
    // The text has no full stop at the end; rechnerNichtZuErzeugen expects one in the message the
    // user sees.
    throw Exception("Das Fenster 'frm' kann nicht erzeugt werden");
}

} // namespace

using Aktion = std::function<void(TfrmStart*)>;
// Lets Qt's meta-type system hold an Aktion, which a column of test data needs.
Q_DECLARE_METATYPE(Aktion)

class TestStartformular : public QObject {
    Q_OBJECT

private:
    // Valid only between init and cleanup, which run around every test and every data row.
    TfrmStart* fenster = nullptr;

    // The window system activates a window some time after it is asked to, and key presses and
    // focus checks mean nothing before that, hence the wait.
    void zeigen() {
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
    }

private slots:
    // Runs once before all tests; if it fails, Qt Test does not run the others.
    void initTestCase() { QCOMPARE(schriftmass().ppi, ppi()); }

    // Created through the application object, as the program does: the main window.
    void init() {
        Anwendung::instanz().createForm(fenster);
        QCOMPARE(Anwendung::instanz().hauptfenster(), fenster);
    }

    void cleanup() {
        // The controller goes first and takes the calculator window with it. It is null when the
        // test did not accept, and deleting null does nothing.
        delete fenster->steuerung;
        delete fenster;
    }

    // The design table supplies the rows here and the expected values in layout, so both must be
    // given the same table.
    void layout_data() { layoutZeilen(startfensterEntwurf); }
    void layout() { pruefeLayoutzeile<Ui::frmStart>(fenster, startfensterEntwurf); }

    // Also after labels have grown to their texts.
    void nichtsUeberlapptUndAllesImFenster() {
        // Direct children only: their geometry is in the window's coordinates. Deeper ones, such
        // as the viewport inside Memo1, count from their own parent and lie on top of it by
        // design.
        const QList<QWidget*> elemente =
            fenster->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* a : elemente) {
            QVERIFY2(fenster->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget* b : elemente) {
                // Each control intersects itself, so a == b is let through.
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " / " + b->objectName()));
            }
        }
    }

    // The designed place on the screen, unscaled; the logo at its natural size,
    // made for the scale.
    void fensterUndSchriften() {
        pruefeFenster<Ui::frmStart>(fenster, startfensterEntwurf);
        QCOMPARE(fenster->pos(), startfensterEntwurf.position);
        QCOMPARE(element<Bild>(fenster, "bild_1")->anzeige().size(), nachPpi(QSize(160, 53)));
    }

    void vereinbarungstext() {
        auto* memo = element<QPlainTextEdit>(fenster, "Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QStringList zeilen = memo->toPlainText().split(u'\n');
        QVERIFY(zeilen.first().startsWith(QStringLiteral("BITTE LESEN SIE")));
        // split keeps empty parts, so this counts blank lines: exactly one is allowed, and a line
        // break at the end of the text would add a second.
        QCOMPARE(zeilen.count(QString()), 1);
        // A character outside ASCII shows that the text came through its encoding intact.
        QVERIFY(memo->toPlainText().contains(QStringLiteral("ß")));
        // Short lines: at the designed size none of them wraps.
        zeigen();
        // The viewport's width already leaves out the scroll bar; the document's margin lies on
        // both sides of the text and is taken off twice.
        const int platz = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& zeile : zeilen) {
            QVERIFY2(memo->fontMetrics().horizontalAdvance(zeile) <= platz, qPrintable(zeile));
        }
    }

    // The agreement text's context menu speaks German like the rest of the window.
    void kontextmenueDeutsch() {
        zeigen();
        // In a scrolling text field the viewport is the widget that receives the mouse, so the
        // menu is asked for there.
        const QStringList eintraege =
            kontextmenue(element<QPlainTextEdit>(fenster, "Memo1")->viewport());
        for (const QString& eintrag :
             {QStringLiteral("Kopieren"), QStringLiteral("Alles auswählen")}) {
            QVERIFY2(eintraege.contains(eintrag), qPrintable(eintraege.join(u'|')));
        }
        // Finding the German entries does not rule out untranslated ones beside them, so those are
        // checked as well.
        for (const QString& englisch : englischeEintraege) {
            QVERIFY2(!eintraege.contains(englisch), qPrintable(eintraege.join(u'|')));
        }
    }

    void zugaenglicheNamen() {
        // Qt leaves accessibleName empty until it is set, and it is what a screen reader announces
        // for a control.
        QVERIFY(!element<Bild>(fenster, "bild_1")->accessibleName().isEmpty());
        QVERIFY(!element<QPlainTextEdit>(fenster, "Memo1")->accessibleName().isEmpty());
    }

    void tabfolgeUndStartfokus() {
        zeigen();
        QCOMPARE(QApplication::focusWidget(), knopf(fenster, "btnStart"));
        QStringList folge;
        QWidget* w = QApplication::focusWidget();
        // The name is noted before Tab is pressed, so the list starts with the control focused at
        // the start; where the fourth Tab leads is not checked.
        for (int i = 0; i < 4; ++i) {
            folge << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = QApplication::focusWidget();
        }
        QCOMPARE(folge, QStringList({"btnStart", "btnEnde", "btnBeenden", "Memo1"}));
    }

    void akzeptierenOeffnetDenRechner_data() {
        QTest::addColumn<Aktion>("aktion");
        QTest::newRow("Klick") << Aktion(
            [](TfrmStart* f) { f->findChild<QPushButton*>("btnStart")->click(); });
        // The key goes to whatever has the focus, so this row passes only if btnStart has it
        // without a click.
        QTest::newRow("Enter gleich nach dem Start") << Aktion([](TfrmStart* f) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Q_UNUSED(f);
        });
    }
    void akzeptierenOeffnetDenRechner() {
        QFETCH(Aktion, aktion);
        zeigen();
        aktion(fenster);
        // After accepting, the window stays open, but the choice cannot be made a second time:
        // only btnBeenden remains enabled.
        QVERIFY(fenster->steuerung != nullptr);
        QVERIFY(!knopf(fenster, "btnStart")->isEnabled());
        QVERIFY(!knopf(fenster, "btnEnde")->isEnabled());
        QVERIFY(knopf(fenster, "btnBeenden")->isEnabled());
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->pos(), startfensterEntwurf.position);
        Tfrm* rechner = rechnerfenster();
        QVERIFY(rechner != nullptr);
        QVERIFY(rechner->isVisible());
        QCOMPARE(rechner->pos(), rechnerEntwurf.position);
        // The calculator must have become active first; otherwise the wait below could be
        // satisfied by the agreement window still being active from before.
        QVERIFY(QTest::qWaitForWindowActive(rechner));
        // Active again, the agreement window's focus is on its first enabled button.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QCOMPARE(QApplication::focusWidget(), knopf(fenster, "btnBeenden"));
    }

    // Keys reach the window as the window system delivers them: to its focused
    // control, if it has one. Until it is active again, it has none.
    void nachDemAkzeptierenOhneFokus_data() {
        QTest::addColumn<Qt::Key>("taste");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Leertaste") << Qt::Key_Space;
    }
    void nachDemAkzeptierenOhneFokus() {
        QFETCH(Qt::Key, taste);
        zeigen();
        QTest::keyClick(fenster->windowHandle(), Qt::Key_Return);
        QVERIFY(fenster->steuerung != nullptr);
        // btnStart lost the focus when it was disabled. If btnBeenden had inherited it, the second
        // key press would end the program, for instance on a double press of Enter.
        QCOMPARE(fenster->focusWidget(), nullptr);
        QTest::keyClick(fenster->windowHandle(), taste);
        QVERIFY(fenster->isVisible());
        QVERIFY(rechnerfenster()->isVisible());
    }

    // An agreement window of its own, whose controller cannot build the calculator.
    void rechnerNichtZuErzeugen() {
        // It lives on the stack and goes at the end of the test; the window from init exists too
        // but is not shown. The function passed in is called only by the click below.
        TfrmStart start(scheiternderRechner);
        start.show();
        start.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&start));
        // Must exist before the click, because the message appears during it.
        Meldungsfaenger faenger;
        knopf(&start, "btnStart")->click();
        QCOMPARE(faenger.texte(), QStringList{"Das Fenster 'frm' kann nicht erzeugt werden."});
        QCOMPARE(start.steuerung, nullptr);
        QCOMPARE(rechnerfenster(), nullptr);
        // The buttons stay disabled after the failure as well, so there is no second attempt.
        QVERIFY(!knopf(&start, "btnStart")->isEnabled());
        QVERIFY(!knopf(&start, "btnEnde")->isEnabled());
        // Activation returns with a delay, so it is polled for; the focus is compared only after
        // that.
        QTRY_COMPARE(QApplication::activeWindow(), &start);
        QCOMPARE(QApplication::focusWidget(), knopf(&start, "btnBeenden"));
    }

    void escapeTutNichts() {
        zeigen();
        // In a QDialog, Escape would close the window and Enter in the text could press a default
        // button. Here neither key may close the window or accept.
        QTest::keyClick(knopf(fenster, "btnStart"), Qt::Key_Escape);
        QTest::keyClick(element<QPlainTextEdit>(fenster, "Memo1"), Qt::Key_Return);
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->steuerung, nullptr);
    }

    // Every way of closing the main window ends the message loop, also while
    // the calculator is open; the calculator itself is not torn down.
    void schliessenBeendetDieAnwendung_data() {
        QTest::addColumn<bool>("vorherAkzeptieren");
        QTest::addColumn<Aktion>("aktion");
        // Hides the helper of the same name within this function. The lambda keeps only the
        // pointer, which stays valid because the names are string literals.
        const auto knopf = [](const char* name) {
            return Aktion([name](TfrmStart* f) { f->findChild<QPushButton*>(name)->click(); });
        };
        const auto enter = [](const char* name) {
            return Aktion([name](TfrmStart* f) {
                auto* k = f->findChild<QPushButton*>(name);
                k->setFocus();
                QTest::keyClick(k, Qt::Key_Return);
            });
        };
        // Closes the native window's QWindow, the way a click in the title bar arrives, instead of
        // calling close on the widget.
        const Aktion schliessfeld([](TfrmStart* f) { f->windowHandle()->close(); });
        QTest::newRow("Ablehnen") << false << knopf("btnEnde");
        QTest::newRow("Enter auf Ablehnen") << false << enter("btnEnde");
        QTest::newRow("Programm beenden") << false << knopf("btnBeenden");
        QTest::newRow("Schließfeld") << false << schliessfeld;
        // There is no row for btnEnde with the calculator open, since accepting disables that
        // button.
        QTest::newRow("Programm beenden bei offenem Rechner") << true << knopf("btnBeenden");
        QTest::newRow("Enter auf Programm beenden bei offenem Rechner")
            << true << enter("btnBeenden");
        QTest::newRow("Schließfeld bei offenem Rechner") << true << schliessfeld;
    }
    void schliessenBeendetDieAnwendung() {
        QFETCH(bool, vorherAkzeptieren);
        QFETCH(Aktion, aktion);
        zeigen();
        if (vorherAkzeptieren) {
            knopf(fenster, "btnStart")->click();
            QVERIFY(rechnerfenster()->isVisible());
        }
        // The action has to run inside the message loop: a request to quit made before exec starts
        // would have no effect.
        QTimer::singleShot(0, [&] { aktion(fenster); });
        // If the action does not end the loop, this does after ten seconds, and the 7 makes the
        // comparison with 0 fail instead of the test hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!fenster->isVisible());
        // The calculator still exists exactly when it was opened before; it goes later, with the
        // controller in cleanup.
        QCOMPARE(rechnerfenster() != nullptr, vorherAkzeptieren);
    }
};

QB_FENSTERTEST_MAIN(TestStartformular)
#include "tst_startformular.moc"
