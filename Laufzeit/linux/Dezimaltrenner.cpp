// The decimal separator of the user's locale, as the C library reads it from the
// environment (LC_ALL, LC_NUMERIC, LANG).
#include "Laufzeit/Dezimaltrenner.h"

#include "Laufzeit/Utf8.h"

#include <string_view>

#include <langinfo.h>
#include <locale.h>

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
