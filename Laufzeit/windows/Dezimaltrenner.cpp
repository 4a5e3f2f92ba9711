// The decimal separator of the user's regional settings, as Windows keeps them.
#include "Laufzeit/Dezimaltrenner.h"

#include <windows.h>

char32_t dezimaltrennerAusLocale() {
    wchar_t text[8] = {};
    const int laenge = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, text, 8);
    // The length counts the terminating null: one UTF-16 unit, or a surrogate pair.
    if (laenge == 2 && (text[0] < 0xD800 || text[0] > 0xDFFF)) {
        return static_cast<char32_t>(text[0]);
    }
    if (laenge == 3 && text[0] >= 0xD800 && text[0] <= 0xDBFF && text[1] >= 0xDC00 &&
        text[1] <= 0xDFFF) {
        return 0x10000 + ((static_cast<char32_t>(text[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(text[1]) - 0xDC00);
    }
    return U'.';
}
