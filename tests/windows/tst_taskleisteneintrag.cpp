// The program's windows on Windows' own platform, as Windows has them: one task-bar
// entry, the application's own window, owns both forms; a message box belongs to the
// window it reports for; every one of them has a fixed dialog frame whose system menu
// moves and closes, nothing else; and the task bar knows the process by the app id of
// its Start-menu shortcut. (Another process cannot read a system menu under Wine, so
// this is asked from inside.)
#include "tests/Fensterhilfe.h"

#include "Formular/Formular.h"
#include "Laufzeit/Fehler.h"
#include "Startformular/Startformular.h"

#include <QPushButton>

#include <memory>

#include <windows.h>

#include <shobjidl.h>

namespace {

// Wine adds "About Wine" to every system menu; Windows has no such entry.
constexpr UINT ueberWine = SC_SCREENSAVE + 1;

// The commands of a window's system menu, in their order, separators left out.
QList<UINT> systemmenue(HWND fenster) {
    QList<UINT> befehle;
    const HMENU menue = GetSystemMenu(fenster, FALSE);
    for (int i = 0; menue != nullptr && i < GetMenuItemCount(menue); ++i) {
        const UINT befehl = GetMenuItemID(menue, i);
        if (befehl != 0 && befehl != UINT(-1) && befehl != ueberWine) {
            befehle << (befehl & 0xFFF0);
        }
    }
    return befehle;
}

void pruefeDialograhmen(HWND fenster) {
    const LONG_PTR stil = GetWindowLongPtrW(fenster, GWL_STYLE);
    QVERIFY2(!(stil & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)),
             qPrintable(QString::number(stil, 16)));
    QCOMPARE(stil & WS_CAPTION, LONG_PTR(WS_CAPTION));
    const QList<UINT> menue = systemmenue(fenster);
    QStringList befehle;
    for (UINT b : menue) {
        befehle << QString::number(b, 16);
    }
    QVERIFY2(menue == (QList<UINT>{SC_MOVE, SC_CLOSE}), qPrintable(befehle.join(u' ')));
}

QString titel(HWND fenster) {
    wchar_t text[256] = {};
    GetWindowTextW(fenster, text, 256);
    return QString::fromWCharArray(text);
}

} // namespace

class TestTaskleisteneintrag : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows")); }

    void formGehoertDemEintrag_data() {
        QTest::addColumn<bool>("rechner");
        QTest::newRow("Zustimmungsfenster") << false;
        QTest::newRow("Rechner") << true;
    }
    void formGehoertDemEintrag() {
        QFETCH(bool, rechner);
        std::unique_ptr<QWidget> form;
        if (rechner) {
            form = std::make_unique<Tfrm>();
        } else {
            form = std::make_unique<TfrmStart>();
        }
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const auto fenster = reinterpret_cast<HWND>(form->winId());
        const HWND eintrag = GetWindow(fenster, GW_OWNER);
        QVERIFY(eintrag != nullptr);
        QCOMPARE(titel(eintrag), QString::fromUtf8(anwendungstitel));
        QVERIFY(GetPropW(eintrag, L"QuelvoBrisalo.Eintrag") != nullptr);
        QVERIFY(IsWindowVisible(eintrag));
        pruefeDialograhmen(fenster);
    }

    void meldungGehoertIhremFenster() {
        TfrmStart form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        HWND besitzer = nullptr;
        Meldungsfaenger faenger;
        faenger.beimZeigen = [&](QMessageBox* box) {
            const auto fenster = reinterpret_cast<HWND>(box->winId());
            besitzer = GetWindow(fenster, GW_OWNER);
            pruefeDialograhmen(fenster);
        };
        geschuetzt([] { throw EConvertError("'abc' ist kein gültiger Gleitkommawert"); });
        QCOMPARE(faenger.meldungen.size(), 1);
        QCOMPARE(besitzer, reinterpret_cast<HWND>(form.winId()));
    }

    // The task bar groups the program's windows under one button and pins the program
    // by the app id it shares with its Start-menu shortcut (Windows/Installer.nsi.in).
    void appIdDesProzesses() {
        PWSTR appId = nullptr;
        const HRESULT ergebnis = GetCurrentProcessExplicitAppUserModelID(&appId);
        if (ergebnis == E_NOTIMPL) {
            QSKIP("Wine keeps no app id for a process: its "
                  "GetCurrentProcessExplicitAppUserModelID is a stub");
        }
        QCOMPARE(ergebnis, S_OK);
        const QString gelesen = QString::fromWCharArray(appId);
        CoTaskMemFree(appId);
        QCOMPARE(gelesen, QStringLiteral(QB_APP_ID));
    }
};

QB_FENSTERTEST_MAIN(TestTaskleisteneintrag)
#include "tst_taskleisteneintrag.moc"
