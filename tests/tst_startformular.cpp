#include "Fensterhilfe.h"

#include "Formular/Formular.h"
#include "Laufzeit/Zahlformat.h"
#include "Startformular/Startformular.h"
#include "Steuerung/Steuerung.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <functional>

namespace {

Tfrm* rechnerfenster() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = dynamic_cast<Tfrm*>(w)) {
            return f;
        }
    }
    return nullptr;
}

} // namespace

using Aktion = std::function<void(TfrmStart*)>;
Q_DECLARE_METATYPE(Aktion)

class TestStartformular : public QObject {
    Q_OBJECT

private:
    TfrmStart* fenster = nullptr;

    template <class T> T* element(const char* name) {
        auto* gefunden = fenster->findChild<T*>(QLatin1String(name));
        if (gefunden == nullptr) {
            qFatal("component %s missing", name);
        }
        return gefunden;
    }

    void zeigen() {
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
    }

private slots:
    void initTestCase() { QVERIFY(ppi() == 120 || ppi() == 96); }

    // Created through the application object, as the program does: the main window.
    void init() {
        setDezimaltrenner(U',');
        Anwendung::instanz().createForm(fenster);
        QCOMPARE(Anwendung::instanz().hauptfenster(), fenster);
    }

    void cleanup() {
        delete fenster->steuerung;
        delete fenster;
        Fenster::setFehlerBeimAufbau(QString());
        setDezimaltrenner(U'.');
    }

    void layout_data() {
        layoutSpalten();
        layoutZeile("bild_1", "Bild", {9, 9, 184, 84}, {7, 7, 138, 63});
        layoutZeile("lbl_1", "QLabel", {201, 9, 90, 16}, {151, 7, 67, 12}, "QUELVO GmbH");
        layoutZeile("lbl_2", "QLabel", {201, 27, 83, 16}, {151, 20, 62, 12}, "Postfach 47");
        layoutZeile("lbl_3", "QLabel", {201, 46, 116, 16}, {151, 35, 87, 12}, "99999 Musterort");
        layoutZeile("lbl_4", "QLabel", {201, 64, 97, 16}, {151, 48, 73, 12}, "030 23125-417");
        layoutZeile("lbl_5", "QLabel", {201, 82, 91, 16}, {151, 62, 68, 12}, "quelvo.example");
        layoutZeile("lbl_6", "QLabel", {238, 338, 78, 16}, {179, 254, 58, 12}, "© QUELVO");
        layoutZeile("lbl_7", "QLabel", {9, 247, 240, 16}, {7, 185, 180, 12},
                    "Stimmen Sie dieser Vereinbarung zu ?");
        layoutZeile("btnStart", "QPushButton", {9, 265, 86, 29}, {7, 199, 64, 22}, "Akzeptieren");
        layoutZeile("btnEnde", "QPushButton", {229, 265, 85, 29}, {172, 199, 64, 22}, "Ablehnen");
        layoutZeile("btnBeenden", "QPushButton", {9, 302, 303, 28}, {7, 227, 227, 21},
                    "Programm beenden");
        layoutZeile("Memo1", "QPlainTextEdit", {9, 101, 303, 138}, {7, 76, 227, 103});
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
            // A label may grow to the right so its text is never cut off.
            QCOMPARE(label->text(), text);
            QCOMPARE(w->pos(), geometrie.topLeft());
            QCOMPARE(w->height(), geometrie.height());
            QVERIFY(w->width() >= geometrie.width());
            QVERIFY(w->fontMetrics().horizontalAdvance(text) <= w->width());
            return;
        }
        QCOMPARE(w->geometry(), geometrie);
        if (auto* knopf = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(knopf->text(), text);
            QVERIFY(knopf->isEnabled());
            QVERIFY(!knopf->isDefault());
        }
    }

    // Also after labels have grown to their texts.
    void nichtsUeberlapptUndAllesImFenster() {
        const QList<QWidget*> elemente =
            fenster->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* a : elemente) {
            QVERIFY2(fenster->rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QWidget* b : elemente) {
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " / " + b->objectName()));
            }
        }
    }

    void fensterUndSchriften() {
        const bool klein = ppi() == 96;
        QCOMPARE(fenster->windowTitle(), QStringLiteral("QUELVO Brisalo V2.0"));
        QCOMPARE(fenster->size(), klein ? QSize(245, 267) : QSize(327, 356));
        QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
        QCOMPARE(fenster->pos(), QPoint(346, 218));
        QCOMPARE(fenster->font().pixelSize(), klein ? 11 : 14);
        QCOMPARE(element<QPlainTextEdit>("Memo1")->font().pixelSize(), klein ? 10 : 13);
        QCOMPARE(element<Bild>("bild_1")->anzeige().size(),
                 ppi() == 96 ? QSize(120, 40) : QSize(160, 53)); // made for 96 ppi
    }

    void vereinbarungstext() {
        auto* memo = element<QPlainTextEdit>("Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QStringList zeilen = memo->toPlainText().split(u'\n');
        QVERIFY(zeilen.first().startsWith(QStringLiteral("BITTE LESEN SIE")));
        QCOMPARE(zeilen.count(QString()), 1);
        QVERIFY(memo->toPlainText().contains(QStringLiteral("ß")));
        // Short lines: at the designed size none of them wraps.
        zeigen();
        const int platz = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
        for (const QString& zeile : zeilen) {
            QVERIFY2(memo->fontMetrics().horizontalAdvance(zeile) <= platz, qPrintable(zeile));
        }
    }

    void zugaenglicheNamen() {
        QVERIFY(!element<Bild>("bild_1")->accessibleName().isEmpty());
        QVERIFY(!element<QPlainTextEdit>("Memo1")->accessibleName().isEmpty());
    }

    void tabfolgeUndStartfokus() {
        zeigen();
        QCOMPARE(QApplication::focusWidget(), element<QPushButton>("btnStart"));
        QStringList folge;
        QWidget* w = QApplication::focusWidget();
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
        QTest::newRow("Enter gleich nach dem Start") << Aktion([](TfrmStart* f) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            Q_UNUSED(f);
        });
    }
    void akzeptierenOeffnetDenRechner() {
        QFETCH(Aktion, aktion);
        zeigen();
        aktion(fenster);
        QVERIFY(fenster->steuerung != nullptr);
        QVERIFY(!element<QPushButton>("btnStart")->isEnabled());
        QVERIFY(!element<QPushButton>("btnEnde")->isEnabled());
        QVERIFY(element<QPushButton>("btnBeenden")->isEnabled());
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->pos(), QPoint(346, 218));
        Tfrm* rechner = rechnerfenster();
        QVERIFY(rechner != nullptr);
        QVERIFY(rechner->isVisible());
        QCOMPARE(rechner->pos(), QPoint(200, 250));
        QVERIFY(QTest::qWaitForWindowActive(rechner));
        // Active again, the agreement window's focus is on its first enabled button.
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QCOMPARE(QApplication::focusWidget(), element<QPushButton>("btnBeenden"));
    }

    void rechnerNichtZuErzeugen() {
        zeigen();
        Fenster::setFehlerBeimAufbau(QStringLiteral("frm"));
        Meldungsfaenger faenger;
        element<QPushButton>("btnStart")->click();
        QCOMPARE(faenger.texte(), QStringList{"Das Fenster 'frm' kann nicht erzeugt werden."});
        QCOMPARE(fenster->steuerung, nullptr);
        QCOMPARE(rechnerfenster(), nullptr);
        QVERIFY(!element<QPushButton>("btnStart")->isEnabled());
        QVERIFY(!element<QPushButton>("btnEnde")->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), fenster);
        QCOMPARE(QApplication::focusWidget(), element<QPushButton>("btnBeenden"));
    }

    void escapeTutNichts() {
        zeigen();
        QTest::keyClick(element<QPushButton>("btnStart"), Qt::Key_Escape);
        QTest::keyClick(element<QPlainTextEdit>("Memo1"), Qt::Key_Return);
        QVERIFY(fenster->isVisible());
        QCOMPARE(fenster->steuerung, nullptr);
    }

    // Every way of closing the main window ends the message loop, also while
    // the calculator is open; the calculator itself is not torn down.
    void schliessenBeendetDieAnwendung_data() {
        QTest::addColumn<bool>("vorherAkzeptieren");
        QTest::addColumn<Aktion>("aktion");
        const auto knopf = [](const char* name) {
            return Aktion([name](TfrmStart* f) { f->findChild<QPushButton*>(name)->click(); });
        };
        const Aktion schliessfeld([](TfrmStart* f) { f->windowHandle()->close(); });
        QTest::newRow("Ablehnen") << false << knopf("btnEnde");
        QTest::newRow("Programm beenden") << false << knopf("btnBeenden");
        QTest::newRow("Schließfeld") << false << schliessfeld;
        QTest::newRow("Programm beenden bei offenem Rechner") << true << knopf("btnBeenden");
        QTest::newRow("Schließfeld bei offenem Rechner") << true << schliessfeld;
    }
    void schliessenBeendetDieAnwendung() {
        QFETCH(bool, vorherAkzeptieren);
        QFETCH(Aktion, aktion);
        zeigen();
        if (vorherAkzeptieren) {
            element<QPushButton>("btnStart")->click();
            QVERIFY(rechnerfenster()->isVisible());
        }
        QTimer::singleShot(0, [&] { aktion(fenster); });
        QTimer::singleShot(10000, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!fenster->isVisible());
        QCOMPARE(rechnerfenster() != nullptr, vorherAkzeptieren);
    }
};

QB_FENSTERTEST_MAIN(TestStartformular)
#include "tst_startformular.moc"
