#include "Fensterhilfe.h"

#include "Formular/Formular.h"
#include "Laufzeit/Fehler.h"
#include "Steuerung/Steuerung.h"

#include <QPushButton>

#include <memory>

namespace {

// A calculator window that cannot be created, as when the platform fails to make one.
Tfrm* scheiternderRechner() {
    throw Exception("Das Fenster 'frm' kann nicht erzeugt werden");
}

} // namespace

class TestSteuerung : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCOMPARE(fensterVomTyp<Tfrm>().size(), 0); }

    void zeigtDasRechnerfensterAn() {
        // Torn down also when a check fails, so the next test starts without a window.
        const std::unique_ptr<Steuerung> steuerung = std::make_unique<Steuerung>();
        const QList<Tfrm*> fenster = fensterVomTyp<Tfrm>();
        QCOMPARE(fenster.size(), 1);
        Tfrm* f = fenster.first();
        QCOMPARE(f->parent(), nullptr);
        QCOMPARE(f->windowTitle(), QString::fromUtf8(rechnerEntwurf.titel));
        QCOMPARE(f->pos(), rechnerEntwurf.position);
        QVERIFY(f->isVisible());
        QVERIFY(!f->isModal());
        QVERIFY(QTest::qWaitForWindowActive(f));
        QCOMPARE(QApplication::focusWidget(), f->findChild<QPushButton*>("btn_1"));
    }

    // Either side may be torn down first; the other goes with it, once
    // (AddressSanitizer reports a second destruction, LeakSanitizer a missing one).
    void abbauVonDerSteuerung() {
        auto* steuerung = new Steuerung;
        QPointer<Tfrm> fenster = fensterVomTyp<Tfrm>().value(0);
        QVERIFY(fenster);
        delete steuerung;
        QVERIFY(!fenster);
    }

    void abbauVomFenster() {
        new Steuerung;
        QPointer<Tfrm> fenster = fensterVomTyp<Tfrm>().value(0);
        QVERIFY(fenster);
        delete fenster.data();
        QCOMPARE(fensterVomTyp<Tfrm>().size(), 0);
    }

    // No controller without its window: the error leaves the constructor, and no
    // window is left behind.
    void fehlerBeimErzeugenDesFenstersGehtHinaus() {
        const qsizetype fensterVorher = QApplication::topLevelWidgets().size();
        QVERIFY_THROWS_EXCEPTION(Exception, Steuerung{scheiternderRechner});
        QCOMPARE(fensterVomTyp<Tfrm>().size(), 0);
        QCOMPARE(QApplication::topLevelWidgets().size(), fensterVorher);
    }
};

QB_FENSTERTEST_MAIN(TestSteuerung)
#include "tst_steuerung.moc"
