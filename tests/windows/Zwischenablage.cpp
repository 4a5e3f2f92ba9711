// zwischenablage TEXT: puts TEXT on the Windows clipboard as a program of the
// prefix does. Laid from outside through X instead, the text reaches Windows only
// when Wine gets round to importing it, which may be after the program under test
// has copied, and would then overwrite what it copied.
// Exit code 2 on a wrong call, 3 when the clipboard could not be set.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>

namespace {

bool oeffne() {
    // Another program may hold it for a moment (Wine's own clipboard thread does).
    for (int versuch = 0; versuch < 50; ++versuch) {
        if (OpenClipboard(nullptr)) {
            return true;
        }
        Sleep(20);
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: zwischenablage TEXT\n", stderr);
        return 2;
    }
    const size_t bytes = (std::wcslen(argv[1]) + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (speicher == nullptr) {
        return 3;
    }
    std::memcpy(GlobalLock(speicher), argv[1], bytes);
    GlobalUnlock(speicher);
    if (!oeffne()) {
        std::fprintf(stderr, "zwischenablage: OpenClipboard schlug fehl (%lu)\n", GetLastError());
        GlobalFree(speicher);
        return 3;
    }
    EmptyClipboard();
    const bool gesetzt = SetClipboardData(CF_UNICODETEXT, speicher) != nullptr;
    CloseClipboard();
    if (!gesetzt) {
        GlobalFree(speicher);
        return 3;
    }
    return 0;
}
