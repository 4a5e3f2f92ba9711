// starter ANZEIGE PROGRAMM: starts PROGRAMM as a shortcut set to "Maximiert" (3)
// or "Minimiert" (7) does, with that show command in its STARTUPINFO, then
// waits for it and ends with its exit code, so the caller sees how it ended.
// Exit code 2 on a wrong call, 3 when the program could not be started.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("Aufruf: starter ANZEIGE PROGRAMM\n", stderr);
        return 2;
    }
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESHOWWINDOW;
    start.wShowWindow = static_cast<WORD>(std::wcstol(argv[1], nullptr, 10));
    // CreateProcessW may write into its command line.
    std::wstring befehl = L"\"" + std::wstring(argv[2]) + L"\"";
    PROCESS_INFORMATION prozess{};
    if (!CreateProcessW(argv[2], befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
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
