// regionseinstellung: the user's number format, as the regional settings have it.
//   regionseinstellung              prints "gebietsschema=NAME dezimaltrenner=C"
//   regionseinstellung ZEICHEN      sets the decimal separator, then tells every
//                                   window, as the control panel does
//                                   (WM_SETTINGCHANGE, "intl")
//   regionseinstellung --beobachte  prints the format once its window is there, then
//                                   at the first WM_SETTINGCHANGE "intl" the format
//                                   as this running program now reads it again, and
//                                   ends; after 30 s without one, exit code 4
// Output in UTF-8. Exit code 2 on a wrong call, 3 when the setting was refused.
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

void drucke(const wchar_t* text) {
    char utf8[64] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof(utf8), nullptr, nullptr);
    std::fputs(utf8, stdout);
}

void druckeFormat() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    wchar_t trenner[8] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, trenner, 8);
    std::fputs("gebietsschema=", stdout);
    drucke(name);
    std::fputs(" dezimaltrenner=", stdout);
    drucke(trenner);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

int setze(const wchar_t* trenner) {
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, trenner)) {
        std::fprintf(stderr, "regionseinstellung: SetLocaleInfoW schlug fehl (%lu)\n",
                     GetLastError());
        return 3;
    }
    DWORD_PTR antwort = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 5000, &antwort);
    return 0;
}

LRESULT CALLBACK fensterfunktion(HWND fenster, UINT nachricht, WPARAM w, LPARAM l) {
    if (nachricht == WM_SETTINGCHANGE && l != 0 &&
        std::wcscmp(reinterpret_cast<const wchar_t*>(l), L"intl") == 0) {
        druckeFormat();
        PostQuitMessage(0);
        return 0;
    }
    if (nachricht == WM_TIMER) {
        PostQuitMessage(4);
        return 0;
    }
    return DefWindowProcW(fenster, nachricht, w, l);
}

int beobachte() {
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = fensterfunktion;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.lpszClassName = L"regionseinstellung";
    RegisterClassW(&klasse);
    // A top-level window, never shown: a broadcast reaches those, not message-only ones.
    HWND fenster = CreateWindowExW(0, klasse.lpszClassName, L"regionseinstellung", WS_OVERLAPPED, 0,
                                   0, 1, 1, nullptr, nullptr, klasse.hInstance, nullptr);
    if (fenster == nullptr) {
        return 3;
    }
    SetTimer(fenster, 1, 30000, nullptr);
    // Read before the change, as a program that has been running a while has.
    druckeFormat();
    MSG nachricht;
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        DispatchMessageW(&nachricht);
    }
    return static_cast<int>(nachricht.wParam);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 1) {
        druckeFormat();
        return 0;
    }
    if (argc == 2 && std::wcscmp(argv[1], L"--beobachte") == 0) {
        return beobachte();
    }
    if (argc == 2) {
        return setze(argv[1]);
    }
    std::fputs("Aufruf: regionseinstellung [DEZIMALTRENNER | --beobachte]\n", stderr);
    return 2;
}
