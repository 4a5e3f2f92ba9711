/*
 * Keeps one separator for the process, filled from the locale on first access; later replacements
 * that are no Unicode character become '.'.
 */
#include "Laufzeit/Zahlformat.h"

#include "Laufzeit/Utf8.h"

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
