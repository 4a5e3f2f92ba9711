#include "Plattform/Anwendungsfenster.h"

#include "Plattform/Anwendung.h"

#include "Programmdaten.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <windows.h>

#include <shobjidl.h>

namespace {

Anwendungsfenster* aktuellesFenster = nullptr;

// Only Windows' own platform has native windows to own and menus to trim; the tests
// also run on the offscreen one.
bool nativ() {
    return QGuiApplication::platformName() == u"windows";
}

constexpr wchar_t fensterklasse[] = L"QuelvoBrisaloAnwendung";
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

LRESULT CALLBACK fensterprozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    switch (nachricht) {
    case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE && !IsIconic(fenster)) {
            PostMessageW(fenster, weitergeben, 0, 0);
        }
        break;
    case weitergeben:
        gibAktivierungWeiter(fenster);
        return 0;
    case WM_SYSCOMMAND:
        // The forms go with the entry: hidden while it is minimised, back when it
        // is restored.
        switch (w & 0xFFF0) {
        case SC_MINIMIZE:
            ShowOwnedPopups(fenster, FALSE);
            ShowWindow(fenster, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            if (IsIconic(fenster)) {
                ShowWindow(fenster, SW_RESTORE);
                ShowOwnedPopups(fenster, TRUE);
                gibAktivierungWeiter(fenster);
                return 0;
            }
            break;
        default:
            break;
        }
        break;
    case WM_CLOSE:
        // "Fenster schließen" on the entry closes the main window, which ends the
        // program; the entry itself goes with the application.
        if (QWidget* haupt = Anwendung::instanz().hauptfenster()) {
            haupt->close();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(fenster, nachricht, w, l);
}

HWND legeAn() {
    const HINSTANCE modul = GetModuleHandleW(nullptr);
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof(klasse);
    klasse.lpfnWndProc = fensterprozedur;
    klasse.hInstance = modul;
    // The program's icon, where the program file has one (test programs do not).
    klasse.hIcon =
        static_cast<HICON>(LoadImageW(modul, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    klasse.hIconSm = static_cast<HICON>(LoadImageW(modul, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                   GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), 0));
    klasse.lpszClassName = fensterklasse;
    RegisterClassExW(&klasse);
    // Visible but of no size, in the middle of the screen: it has the task-bar entry
    // and nothing of it is seen.
    HWND fenster =
        CreateWindowExW(0, fensterklasse, L"",
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                        nullptr, nullptr, modul, nullptr);
    // Shown without ShowWindow: the first ShowWindow of a process takes the show state
    // the process was started with, which belongs to the main window.
    SetWindowPos(fenster, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return fenster;
}

} // namespace

struct Anwendungsfenster::Daten {
    HWND fenster = nullptr;
    QMetaObject::Connection aktivierung;
};

Anwendungsfenster::Anwendungsfenster() : d_(std::make_unique<Daten>()) {
    // The task bar groups and pins the program by this id, the Start-menu shortcut's.
    SetCurrentProcessExplicitAppUserModelID(QStringLiteral(QB_APP_ID).toStdWString().c_str());
    if (nativ()) {
        d_->fenster = legeAn();
    }
    d_->aktivierung =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [](QWindow* fenster) {
            if (fenster != nullptr) {
                zuletztAktiv() = fenster;
            }
        });
    aktuellesFenster = this;
}

Anwendungsfenster::~Anwendungsfenster() {
    QObject::disconnect(d_->aktivierung);
    if (d_->fenster != nullptr) {
        DestroyWindow(d_->fenster);
    }
    aktuellesFenster = nullptr;
}

Anwendungsfenster* Anwendungsfenster::aktuelles() {
    return aktuellesFenster;
}

void Anwendungsfenster::setTitel(const QString& titel) {
    if (d_->fenster == nullptr) {
        return;
    }
    SetWindowTextW(d_->fenster, reinterpret_cast<const wchar_t*>(titel.utf16()));
}

void Anwendungsfenster::richteEin(QWidget* fenster) {
    if (d_->fenster == nullptr) {
        return;
    }
    const auto eigenes = reinterpret_cast<HWND>(fenster->winId());
    if (GetWindow(eigenes, GW_OWNER) == nullptr) {
        SetWindowLongPtrW(eigenes, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(d_->fenster));
    }
    // A fixed dialog frame: moving and closing, nothing else.
    const HMENU menue = GetSystemMenu(eigenes, FALSE);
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
void Anwendungsfenster::stelleAufEntwurfsplatz(QWidget* fenster) {
    if (!nativ()) {
        return;
    }
    const QPoint entwurf = fenster->pos();
    const auto eigenes = reinterpret_cast<HWND>(fenster->winId());
    RECT rahmen{};
    POINT innen{0, 0};
    if (GetWindowRect(eigenes, &rahmen) && ClientToScreen(eigenes, &innen)) {
        const QPoint fehlt = entwurf - QPoint(rahmen.left, rahmen.top);
        if (!fehlt.isNull()) {
            fenster->setGeometry(QRect(QPoint(innen.x, innen.y) + fehlt, fenster->size()));
        }
    }
}

void Anwendungsfenster::zeigeMinimiert(QWidget* hauptfenster) {
    if (d_->fenster == nullptr) {
        hauptfenster->showMinimized();
        return;
    }
    // In place, without activation, then hidden with the minimised entry; restoring
    // the entry shows it again where it stands.
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating);
    hauptfenster->show();
    hauptfenster->setAttribute(Qt::WA_ShowWithoutActivating, false);
    ShowOwnedPopups(d_->fenster, FALSE);
    ShowWindow(d_->fenster, SW_SHOWMINNOACTIVE);
}
