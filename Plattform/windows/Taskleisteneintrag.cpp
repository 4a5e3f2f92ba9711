#include "Plattform/Taskleisteneintrag.h"

#include "Plattform/Anwendung.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <string>

#include <windows.h>

#include <shobjidl.h>

namespace {

// Only Windows' own platform has native windows to own and menus to trim; the tests
// also run on the offscreen one.
bool nativ() {
    return QGuiApplication::platformName() == u"windows";
}

// Posted to itself when the entry was activated: the window last active takes over.
constexpr UINT weitergeben = WM_APP + 1;

QPointer<QWindow>& zuletztAktiv() {
    static QPointer<QWindow> fenster;
    return fenster;
}

// The window that takes over when the entry itself became active: the one last
// active while it is shown; else, as when it was just hidden, the topmost shown
// window the entry owns.
BOOL CALLBACK obersteEigene(HWND fenster, LPARAM daten) {
    auto* gesucht = reinterpret_cast<HWND*>(daten);
    if (IsWindowVisible(fenster) && IsWindowEnabled(fenster) &&
        GetWindow(fenster, GW_OWNER) == *gesucht) {
        *gesucht = fenster;
        return FALSE;
    }
    return TRUE;
}

void gibAktivierungWeiter(HWND eintrag) {
    const QWindow* zuletzt = zuletztAktiv();
    HWND ziel = nullptr;
    if (zuletzt != nullptr && zuletzt->isVisible()) {
        ziel = reinterpret_cast<HWND>(zuletzt->winId());
    } else {
        HWND gesucht = eintrag;
        EnumWindows(obersteEigene, reinterpret_cast<LPARAM>(&gesucht));
        ziel = gesucht != eintrag ? gesucht : nullptr;
    }
    if (ziel != nullptr && IsWindowVisible(ziel)) {
        SetForegroundWindow(ziel);
    }
}

struct Eigene {
    HWND besitzer;
    bool zeigen;
};

BOOL CALLBACK zeigeEigeneVon(HWND fenster, LPARAM daten);

// Hides, or shows again, the windows the window owns and those they own in turn: a
// message box is owned by the form it reports for, not by the entry. Hidden from the
// innermost out and shown from the outermost in, so a box comes back above its form.
// Showing brings back only what hiding took away: a form the program hid stays hidden.
void zeigeEigene(HWND besitzer, bool zeigen) {
    if (zeigen) {
        ShowOwnedPopups(besitzer, TRUE);
    }
    Eigene eigene{besitzer, zeigen};
    EnumWindows(zeigeEigeneVon, reinterpret_cast<LPARAM>(&eigene));
    if (!zeigen) {
        ShowOwnedPopups(besitzer, FALSE);
    }
}

BOOL CALLBACK zeigeEigeneVon(HWND fenster, LPARAM daten) {
    const auto* eigene = reinterpret_cast<const Eigene*>(daten);
    if (GetWindow(fenster, GW_OWNER) == eigene->besitzer) {
        zeigeEigene(fenster, eigene->zeigen);
    }
    return TRUE;
}

// The application's own window. A window of Qt's, so that Qt itself makes it the
// owner of the forms (their transient parent) each time one shows.
class Eintragsfenster : public QWindow {
public:
    Eintragsfenster() {
        setFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
        // Off every screen, so that nothing of it is seen (nor mapped by an X server
        // under Wine), and as small as a window gets.
        const int ausserhalb = GetSystemMetrics(SM_XVIRTUALSCREEN) - 32000;
        setGeometry(ausserhalb, ausserhalb, 1, 1);
        create();
        hwnd_ = reinterpret_cast<HWND>(winId());
        // How tools tell it from the message boxes, which have its title too.
        SetPropW(hwnd_, L"QuelvoBrisalo.Eintrag", reinterpret_cast<HANDLE>(1));
        // Shown without ShowWindow: the first ShowWindow of a process takes the show
        // state the process was started with, which belongs to the main window.
        SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

    ~Eintragsfenster() override { RemovePropW(hwnd_, L"QuelvoBrisalo.Eintrag"); }

    HWND hwnd() const { return hwnd_; }

protected:
    bool nativeEvent(const QByteArray& art, void* nachricht, qintptr* ergebnis) override {
        const auto* msg = static_cast<const MSG*>(nachricht);
        // Not before create() has returned: winId() would create it again.
        if (art != "windows_generic_MSG" || hwnd_ == nullptr || msg->hwnd != hwnd_) {
            return false;
        }
        switch (msg->message) {
        case WM_ACTIVATE:
            if (LOWORD(msg->wParam) != WA_INACTIVE && !IsIconic(hwnd())) {
                PostMessageW(hwnd(), weitergeben, 0, 0);
            }
            return false;
        case weitergeben:
            gibAktivierungWeiter(hwnd());
            *ergebnis = 0;
            return true;
        case WM_SYSCOMMAND:
            // The forms and their boxes go with the entry: hidden while it is
            // minimised, back when it is restored.
            switch (msg->wParam & 0xFFF0) {
            case SC_MINIMIZE:
                zeigeEigene(hwnd(), false);
                ShowWindow(hwnd(), SW_MINIMIZE);
                *ergebnis = 0;
                return true;
            case SC_RESTORE:
                if (IsIconic(hwnd())) {
                    ShowWindow(hwnd(), SW_RESTORE);
                    zeigeEigene(hwnd(), true);
                    gibAktivierungWeiter(hwnd());
                    *ergebnis = 0;
                    return true;
                }
                return false;
            default:
                return false;
            }
        case WM_CLOSE:
            // "Fenster schließen" on the entry closes the main window, which ends the
            // program; the entry itself goes with the application.
            if (QWidget* haupt = Anwendung::instanz().hauptfenster()) {
                haupt->close();
            }
            *ergebnis = 0;
            return true;
        default:
            return false;
        }
    }

private:
    HWND hwnd_ = nullptr;
};

} // namespace

struct Taskleisteneintrag::Daten {
    std::unique_ptr<Eintragsfenster> eigenesFenster;
    // Held while the program runs: installer and uninstaller ask for it by the app id
    // and leave a running program alone (Windows/Installer.nsi.in).
    HANDLE laeuft = nullptr;
    QMetaObject::Connection aktivierung;
};

Taskleisteneintrag::Taskleisteneintrag() : d_(std::make_unique<Daten>()) {
    // The task bar groups and pins the program by its app id, the Start-menu
    // shortcut's: the desktop file name the program set before it started.
    const std::wstring appId = QGuiApplication::desktopFileName().toStdWString();
    SetCurrentProcessExplicitAppUserModelID(appId.c_str());
    if (nativ()) {
        d_->laeuft = CreateMutexW(nullptr, FALSE, appId.c_str());
        d_->eigenesFenster = std::make_unique<Eintragsfenster>();
    }
    d_->aktivierung = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                       [eintragsfenster = d_->eigenesFenster.get()](QWindow* f) {
                                           if (f != nullptr && f != eintragsfenster) {
                                               zuletztAktiv() = f;
                                           }
                                       });
}

Taskleisteneintrag::~Taskleisteneintrag() {
    QObject::disconnect(d_->aktivierung);
    if (d_->laeuft != nullptr) {
        CloseHandle(d_->laeuft);
    }
}

void Taskleisteneintrag::setTitel(const QString& titel) {
    if (d_->eigenesFenster) {
        d_->eigenesFenster->setTitle(titel);
    }
}

void Taskleisteneintrag::nimmAuf(QWidget* fenster) {
    if (!d_->eigenesFenster) {
        return;
    }
    const auto hwnd = reinterpret_cast<HWND>(fenster->winId());
    if (fenster->windowHandle()->transientParent() == nullptr) {
        fenster->windowHandle()->setTransientParent(d_->eigenesFenster.get());
    }
    // A fixed dialog frame: no sizing border, no minimise or maximise box (Qt gives
    // a message box with an icon a sizing border whatever its flags say), and a
    // system menu that moves and closes, nothing else.
    const LONG_PTR stil = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const LONG_PTR fest =
        (stil & ~LONG_PTR(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) | WS_DLGFRAME;
    if (fest != stil) {
        SetWindowLongPtrW(hwnd, GWL_STYLE, fest);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    const HMENU menue = GetSystemMenu(hwnd, FALSE);
    for (const UINT befehl : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) {
        DeleteMenu(menue, befehl, MF_BYCOMMAND);
    }
}

// Qt places a window by the frame Windows 10 draws, leaving out the invisible resize
// border around it, so the outer rectangle would start that border's width further
// left. So before the window first shows, its client area is moved by what its
// rectangle lacks, as measured from Windows itself: whatever frame the window has.
// Hidden, the native window is still at its normal place, also when it is to show
// maximised or minimised.
void Taskleisteneintrag::stelleAufEntwurfsplatz(QWidget* fenster) {
    if (!nativ()) {
        return;
    }
    const QPoint entwurf = fenster->pos();
    const auto hwnd = reinterpret_cast<HWND>(fenster->winId());
    RECT rahmen{};
    POINT innen{0, 0};
    if (GetWindowRect(hwnd, &rahmen) && ClientToScreen(hwnd, &innen)) {
        const QPoint fehlt = entwurf - QPoint(rahmen.left, rahmen.top);
        if (!fehlt.isNull()) {
            fenster->setGeometry(QRect(QPoint(innen.x, innen.y) + fehlt, fenster->size()));
        }
    }
}

void Taskleisteneintrag::zeigeMinimiert(QWidget* hauptfenster) {
    if (!d_->eigenesFenster) {
        hauptfenster->showMinimized();
        return;
    }
    // In place, without activation, then hidden with the minimised entry; restoring
    // the entry shows it again where it stands.
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating);
    hauptfenster->show();
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating, false);
    ShowOwnedPopups(d_->eigenesFenster->hwnd(), FALSE);
    ShowWindow(d_->eigenesFenster->hwnd(), SW_SHOWMINNOACTIVE);
}
