// fensterauskunft TITEL: the top-level windows with exactly that title, as
// Windows itself has them. Under Wine the X window manager draws the frames and
// Wine maps them back onto Windows' own, so what X reports is not necessarily
// what a Windows program sees; this is.
//
// One line per window:
//   fenster=0x… aussen=L,T,R,B innen=X,Y,B,H gezoomt=0|1 ikonisch=0|1 sichtbar=0|1
//   vorn=0|1 taskleiste=0|1 ppi=N besitzer=TITEL
// aussen: GetWindowRect; innen: the client area's top-left on screen and its size;
// vorn: it is the foreground window; taskleiste: Windows gives it a taskbar button
// (a visible window that is not owned and no tool window, or one marked for it);
// besitzer: the title of the window that owns it, the rest of the line (empty
// when none).
// No line when there is no such window; exit code 2 on a wrong call.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Suche {
    const wchar_t* titel;
    int gefunden;
};

bool hatTaskleistenknopf(HWND fenster) {
    const LONG_PTR stil = GetWindowLongPtrW(fenster, GWL_EXSTYLE);
    if (!IsWindowVisible(fenster)) {
        return false;
    }
    if (stil & WS_EX_APPWINDOW) {
        return true;
    }
    return GetWindow(fenster, GW_OWNER) == nullptr && !(stil & WS_EX_TOOLWINDOW);
}

void beschreibe(HWND fenster) {
    wchar_t besitzer[256] = {};
    if (HWND eigner = GetWindow(fenster, GW_OWNER)) {
        GetWindowTextW(eigner, besitzer, 256);
    }
    char besitzerUtf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, besitzer, -1, besitzerUtf8, sizeof(besitzerUtf8), nullptr,
                        nullptr);
    RECT aussen{};
    RECT innen{};
    GetWindowRect(fenster, &aussen);
    GetClientRect(fenster, &innen);
    POINT ecke{0, 0};
    ClientToScreen(fenster, &ecke);
    std::printf("fenster=0x%llx aussen=%ld,%ld,%ld,%ld innen=%ld,%ld,%ld,%ld gezoomt=%d "
                "ikonisch=%d sichtbar=%d vorn=%d taskleiste=%d ppi=%u besitzer=%s\n",
                static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(fenster)), aussen.left,
                aussen.top, aussen.right, aussen.bottom, ecke.x, ecke.y, innen.right - innen.left,
                innen.bottom - innen.top, IsZoomed(fenster) ? 1 : 0, IsIconic(fenster) ? 1 : 0,
                IsWindowVisible(fenster) ? 1 : 0, GetForegroundWindow() == fenster ? 1 : 0,
                hatTaskleistenknopf(fenster) ? 1 : 0, GetDpiForWindow(fenster), besitzerUtf8);
}

BOOL CALLBACK pruefe(HWND fenster, LPARAM daten) {
    auto* suche = reinterpret_cast<Suche*>(daten);
    wchar_t titel[256] = {};
    GetWindowTextW(fenster, titel, 256);
    if (std::wcscmp(titel, suche->titel) == 0) {
        beschreibe(fenster);
        ++suche->gefunden;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: fensterauskunft TITEL\n", stderr);
        return 2;
    }
    // Coordinates in real pixels, as a program that scales itself sees them;
    // an unaware caller would get them divided by the resolution's scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    Suche suche{argv[1], 0};
    EnumWindows(pruefe, reinterpret_cast<LPARAM>(&suche));
    std::fflush(stdout);
    return 0;
}
