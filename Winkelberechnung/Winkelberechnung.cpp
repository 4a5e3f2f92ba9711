#include "Winkelberechnung/Winkelberechnung.h"

#include "Laufzeit/Fehler.h"
#include "Laufzeit/Textzahl.h"

#include <cmath>
#include <string>

namespace {

// From here on, rounding to nearest carries a value beyond the largest single.
constexpr long double ueberlaufGrenze = 0x1p128L - 0x1p103L;

// Converts a text and rounds it to single, or throws the error the user sees.
float zahlLesen(std::string_view text, char32_t trenner) {
    const std::optional<long double> wert = textZuExtended(text, trenner);
    if (!wert) {
        std::string meldung;
        meldung.reserve(text.size() + 40);
        meldung.append("'").append(text).append("' ist kein gültiger Gleitkommawert");
        throw EConvertError(std::move(meldung));
    }
    if (std::fabs(*wert) >= ueberlaufGrenze) {
        throw EOverflow("Gleitkommaüberlauf");
    }
    return static_cast<float>(*wert);
}

} // namespace

Winkelergebnis berechneWinkel(std::string_view abstandText, std::string_view breiteText,
                              char32_t trenner) {
    const float abstand = zahlLesen(abstandText, trenner);
    const float breite = zahlLesen(breiteText, trenner);
    if (breite == 0.0f) {
        return Winkelergebnis::alsBreiteNull();
    }
    if (abstand == 0.0f) {
        throw EZeroDivide("Gleitkommadivision durch Null");
    }
    const long double quotient = static_cast<long double>(breite) * 0.5L / abstand;
    const long double bogen = std::atan(static_cast<long double>(static_cast<double>(quotient)));
    // A radian counts as 57 degrees, not 180/pi: the angles users compare with use 57.
    const long double grad = bogen * 57.0L * 2.0L;
    return Winkelergebnis::alsWinkel(static_cast<int>(static_cast<float>(grad)));
}
