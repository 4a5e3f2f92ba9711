// fensterauskunft TITEL: the top-level windows with exactly that title, as
// Windows itself has them. fensterauskunft --taskleiste: every window that gets a
// button in the task bar, whatever its title. Under Wine the X window manager draws the frames and
// Wine maps them back onto Windows' own, so what X reports is not necessarily
// what a Windows program sees; this is.
//
// One line per window:
//   fenster=0x… aussen=L,T,R,B innen=X,Y,B,H gezoomt=0|1 ikonisch=0|1 sichtbar=0|1
//   vorn=0|1 taskleiste=0|1 ppi=N klasse=NAME eintrag=0|1 stil=0x… normal=L,T,R,B
//   bedienbar=0|1 ebene=N menue=EINTRAG|… titel=TITEL besitzer=TITEL
// aussen: GetWindowRect; innen: the client area's top-left on screen and its size;
// normal: the rectangle it has when restored (GetWindowPlacement); stil: GWL_STYLE;
// eintrag: it is the program's own window that holds its task-bar entry;
// bedienbar: it takes input (IsWindowEnabled; a modal box's owners do not);
// ebene: how many top-level windows lie above it in Windows' Z order (0: the top);
// menue: its system menu's commands, without accelerators and key names (- when
// Windows gives none);
// vorn: it is the foreground window; taskleiste: Windows gives it a taskbar button
// (a visible window that is not owned and no tool window, or one marked for it);
// besitzer: the title of the window that owns it, the rest of the line (empty
// when none).
// No line when there is no such window; exit code 2 on a wrong call.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

struct Suche {
    const wchar_t* titel; // nullptr: every window with a task-bar button
    int gefunden;
};

std::string utf8(const wchar_t* text) {
    char puffer[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, puffer, sizeof(puffer), nullptr, nullptr);
    return puffer;
}

std::string systemmenue(HWND fenster) {
    const HMENU menue = GetSystemMenu(fenster, FALSE);
    const int anzahl = menue ? GetMenuItemCount(menue) : -1;
    if (anzahl < 0) {
        return "-";
    }
    std::string eintraege;
    for (int i = 0; i < anzahl; ++i) {
        wchar_t text[256] = {};
        if (GetMenuStringW(menue, static_cast<UINT>(i), text, 256, MF_BYPOSITION) <= 0) {
            continue; // a separator
        }
        std::wstring ohne;
        for (const wchar_t* z = text; *z != L'\0' && *z != L'\t'; ++z) {
            if (*z != L'&') {
                ohne += *z;
            }
        }
        if (!eintraege.empty()) {
            eintraege += '|';
        }
        eintraege += utf8(ohne.c_str());
    }
    return eintraege.empty() ? "-" : eintraege;
}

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

int ebene(HWND fenster) {
    int darueber = 0;
    for (HWND f = GetWindow(fenster, GW_HWNDPREV); f != nullptr; f = GetWindow(f, GW_HWNDPREV)) {
        ++darueber;
    }
    return darueber;
}

void beschreibe(HWND fenster) {
    wchar_t besitzer[256] = {};
    if (HWND eigner = GetWindow(fenster, GW_OWNER)) {
        GetWindowTextW(eigner, besitzer, 256);
    }
    wchar_t titel[256] = {};
    GetWindowTextW(fenster, titel, 256);
    wchar_t klasse[256] = {};
    GetClassNameW(fenster, klasse, 256);
    RECT aussen{};
    RECT innen{};
    GetWindowRect(fenster, &aussen);
    GetClientRect(fenster, &innen);
    POINT ecke{0, 0};
    ClientToScreen(fenster, &ecke);
    WINDOWPLACEMENT platz{};
    platz.length = sizeof(platz);
    GetWindowPlacement(fenster, &platz);
    const RECT& normal = platz.rcNormalPosition;
    std::printf(
        "fenster=0x%llx aussen=%ld,%ld,%ld,%ld innen=%ld,%ld,%ld,%ld gezoomt=%d "
        "ikonisch=%d sichtbar=%d vorn=%d taskleiste=%d ppi=%u klasse=%s eintrag=%d stil=0x%08lx "
        "normal=%ld,%ld,%ld,%ld bedienbar=%d ebene=%d menue=%s titel=%s besitzer=%s\n",
        static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(fenster)), aussen.left,
        aussen.top, aussen.right, aussen.bottom, ecke.x, ecke.y, innen.right - innen.left,
        innen.bottom - innen.top, IsZoomed(fenster) ? 1 : 0, IsIconic(fenster) ? 1 : 0,
        IsWindowVisible(fenster) ? 1 : 0, GetForegroundWindow() == fenster ? 1 : 0,
        hatTaskleistenknopf(fenster) ? 1 : 0, GetDpiForWindow(fenster), utf8(klasse).c_str(),
        GetPropW(fenster, L"QuelvoBrisalo.Eintrag") != nullptr ? 1 : 0,
        static_cast<unsigned long>(GetWindowLongPtrW(fenster, GWL_STYLE)), normal.left, normal.top,
        normal.right, normal.bottom, IsWindowEnabled(fenster) ? 1 : 0, ebene(fenster),
        systemmenue(fenster).c_str(), utf8(titel).c_str(), utf8(besitzer).c_str());
}

BOOL CALLBACK pruefe(HWND fenster, LPARAM daten) {
    auto* suche = reinterpret_cast<Suche*>(daten);
    wchar_t titel[256] = {};
    GetWindowTextW(fenster, titel, 256);
    if (suche->titel == nullptr ? hatTaskleistenknopf(fenster)
                                : std::wcscmp(titel, suche->titel) == 0) {
        beschreibe(fenster);
        ++suche->gefunden;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: fensterauskunft TITEL | --taskleiste\n", stderr);
        return 2;
    }
    // Coordinates in real pixels, as a program that scales itself sees them;
    // an unaware caller would get them divided by the resolution's scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    Suche suche{std::wcscmp(argv[1], L"--taskleiste") == 0 ? nullptr : argv[1], 0};
    EnumWindows(pruefe, reinterpret_cast<LPARAM>(&suche));
    std::fflush(stdout);
    return 0;
}
