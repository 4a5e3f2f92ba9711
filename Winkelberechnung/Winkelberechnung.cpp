#include "Winkelberechnung/Winkelberechnung.h"

#include "Laufzeit/Extended.h"
#include "Laufzeit/Fehler.h"
#include "Laufzeit/Textzahl.h"

#include <cmath>
#include <string>

namespace {

// Converts a text and rounds it to single, or throws the error the user sees. Rounding
// reaches infinity exactly from 2^128 - 2^103 on, the values too large for single.
float zahlLesen(std::string_view text, char32_t trenner) {
    const std::optional<Extended> wert = textZuExtended(text, trenner);
    if (!wert) {
        std::string meldung;
        meldung.reserve(text.size() + 40);
        meldung.append("'").append(text).append("' ist kein gültiger Gleitkommawert");
        throw EConvertError(std::move(meldung));
    }
    const float einfach = wert->zuFloat();
    if (std::isinf(einfach)) {
        throw EOverflow("Gleitkommaüberlauf");
    }
    return einfach;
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
    const Extended halb = Extended::genau(0x8000000000000000, -64);
    const Extended quotient = Extended::ausFloat(breite) * halb / Extended::ausFloat(abstand);
    const Extended bogen = Extended::arctan(quotient.zuDouble());
    // A radian counts as 57 degrees, not 180/pi: the angles users compare with use 57.
    const Extended grad =
        bogen * Extended::genau(0xE400000000000000, -58) * Extended::genau(0x8000000000000000, -62);
    return Winkelergebnis::alsWinkel(static_cast<int>(grad.zuFloat()));
}
