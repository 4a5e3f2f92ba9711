// The viewing-angle computation behind "Winkel berechnen": from the distance and
// width texts, as typed, to the horizontal angle a lens needs, in whole degrees.
// Free of any window code; the calculator window only passes texts in and writes
// the outcome back.
#pragma once

#include <string_view>

class Winkelergebnis {
public:
    static Winkelergebnis alsWinkel(int winkel) { return Winkelergebnis(false, winkel); }
    static Winkelergebnis alsBreiteNull() { return Winkelergebnis(true, 0); }

    // The width rounded to zero: no angle, the window asks for the width again.
    bool istBreiteNull() const { return breiteNull_; }
    // The angle in degrees, truncated toward zero; 0 when istBreiteNull().
    int winkel() const { return winkel_; }

private:
    Winkelergebnis(bool breiteNull, int winkel) : breiteNull_(breiteNull), winkel_(winkel) {}

    bool breiteNull_;
    int winkel_;
};

// Both texts are read with the decimal separator trenner, the user's as the
// caller holds it (see Laufzeit/Textzahl.h). Throws EConvertError for a malformed
// text (the distance is read first), EZeroDivide for a zero distance with a
// non-zero width and EOverflow for a value too large for single precision (see
// Laufzeit/Fehler.h).
Winkelergebnis berechneWinkel(std::string_view abstandText, std::string_view breiteText,
                              char32_t trenner);
