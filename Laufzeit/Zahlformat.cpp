#include "Laufzeit/Zahlformat.h"

#include "Laufzeit/Utf8.h"

#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace {

char32_t& trennerSpeicher() {
    static char32_t trenner = dezimaltrennerAusLocale();
    return trenner;
}

} // namespace

char32_t dezimaltrenner() {
    return trennerSpeicher();
}

void setDezimaltrenner(char32_t zeichen) {
    trennerSpeicher() = istUnicodeZeichen(zeichen) ? zeichen : U'.';
}

void dezimaltrennerNeuLesen() {
    setDezimaltrenner(dezimaltrennerAusLocale());
}

#ifdef _WIN32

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

#else

namespace {

// Exactly one character in the text, else '.'.
char32_t einzigesZeichen(std::string_view utf8) {
    std::size_t pos = 0;
    char32_t zeichen = 0;
    if (!utf8ZeichenLesen(utf8, pos, zeichen) || pos != utf8.size()) {
        return U'.';
    }
    return zeichen;
}

} // namespace

char32_t dezimaltrennerAusLocale() {
    // A locale object of its own, so the process's C locale stays as it is.
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        return U'.';
    }
    // Read as UTF-8; a legacy 8-bit separator beyond ASCII does not decode and gives '.'.
    const char* radix = nl_langinfo_l(RADIXCHAR, locale);
    const char32_t zeichen = radix != nullptr ? einzigesZeichen(radix) : U'.';
    freelocale(locale);
    return zeichen;
}

#endif
