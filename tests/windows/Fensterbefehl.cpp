// fensterbefehl BEFEHL NAME: gives the top-level windows of that title, or with NAME
// --eintrag the program's own window that holds its task-bar entry, a command of
// their system menu, as the task bar and the title bar give it: wiederherstellen (SC_RESTORE),
// minimieren (SC_MINIMIZE), schliessen (SC_CLOSE); aktivieren brings the window to the front, as a
// click on a task-bar entry whose window is not minimised does. Exit code 1 when there is no such
// window, 2 on a wrong call.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Auftrag {
    const wchar_t* name;
    UINT befehl; // 0: activate
    int gefunden;
};

BOOL CALLBACK gib(HWND fenster, LPARAM daten) {
    auto* auftrag = reinterpret_cast<Auftrag*>(daten);
    wchar_t titel[256] = {};
    GetWindowTextW(fenster, titel, 256);
    const bool gemeint = std::wcscmp(auftrag->name, L"--eintrag") == 0
                             ? GetPropW(fenster, L"QuelvoBrisalo.Eintrag") != nullptr
                             : std::wcscmp(titel, auftrag->name) == 0;
    if (!gemeint) {
        return TRUE;
    }
    if (auftrag->befehl == 0) {
        SetForegroundWindow(fenster);
    } else {
        PostMessageW(fenster, WM_SYSCOMMAND, auftrag->befehl, 0);
    }
    ++auftrag->gefunden;
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    struct Name {
        const wchar_t* wort;
        UINT befehl;
    };
    constexpr Name befehle[] = {{L"wiederherstellen", SC_RESTORE},
                                {L"minimieren", SC_MINIMIZE},
                                {L"schliessen", SC_CLOSE},
                                {L"aktivieren", 0}};
    const Name* befehl = nullptr;
    for (const Name& n : befehle) {
        if (argc == 3 && std::wcscmp(argv[1], n.wort) == 0) {
            befehl = &n;
        }
    }
    if (befehl == nullptr) {
        std::fputs("Aufruf: fensterbefehl wiederherstellen|minimieren|schliessen|aktivieren "
                   "TITEL|--eintrag\n",
                   stderr);
        return 2;
    }
    Auftrag auftrag{argv[2], befehl->befehl, 0};
    EnumWindows(gib, reinterpret_cast<LPARAM>(&auftrag));
    return auftrag.gefunden > 0 ? 0 : 1;
}
