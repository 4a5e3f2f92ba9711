// starter [--unmarkiert] ANZEIGE PROGRAMM: starts PROGRAMM as a shortcut set to
// "Maximiert" (3) or "Minimiert" (7) does, with that show command in its STARTUPINFO,
// then waits for it and ends with its exit code, so the caller sees how it ended.
// --unmarkiert leaves out STARTF_USESHOWWINDOW, as a starting program does that fills
// in the show command but not the flag that makes Windows take it.
// Exit code 2 on a wrong call, 3 when the program could not be started.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    const bool unmarkiert = argc == 4 && std::wcscmp(argv[1], L"--unmarkiert") == 0;
    if (argc != (unmarkiert ? 4 : 3)) {
        std::fputs("Aufruf: starter [--unmarkiert] ANZEIGE PROGRAMM\n", stderr);
        return 2;
    }
    const wchar_t* anzeige = argv[argc - 2];
    const wchar_t* programm = argv[argc - 1];
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = unmarkiert ? 0 : STARTF_USESHOWWINDOW;
    start.wShowWindow = static_cast<WORD>(std::wcstol(anzeige, nullptr, 10));
    // CreateProcessW may write into its command line.
    std::wstring befehl = L"\"" + std::wstring(programm) + L"\"";
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(programm, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &start, &prozess)) {
        std::fprintf(stderr, "starter: CreateProcessW schlug fehl (%lu)\n", GetLastError());
        return 3;
    }
    CloseHandle(prozess.hThread);
    WaitForSingleObject(prozess.hProcess, INFINITE);
    DWORD code = 3;
    GetExitCodeProcess(prozess.hProcess, &code);
    CloseHandle(prozess.hProcess);
    return static_cast<int>(code);
}
