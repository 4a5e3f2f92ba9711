/*
 * Folds a computation's result, or one of three kinds of error, into a string, so callers can
 * compare plain text; an exception unrelated to these three passes through.
 */
#include "rechnung/Ausgang.h"

#include "Laufzeit/Fehler.h"
#include "Winkelberechnung/Winkelberechnung.h"

#include <cstdio>

std::string ausgang(std::string_view abstand, std::string_view breite, char32_t trenner) {
    try {
        const Winkelergebnis ergebnis = berechneWinkel(abstand, breite, trenner);
        return ergebnis.istBreiteNull() ? "Breite ?" : std::to_string(ergebnis.winkel());
    } catch (const EConvertError& e) {
        return std::string("EConvertError ") + e.what();
    } catch (const EZeroDivide& e) {
        return std::string("EZeroDivide ") + e.what();
    } catch (const EOverflow& e) {
        return std::string("EOverflow ") + e.what();
    }
}

std::string felderText(const Extended& wert) {
    // Sign, four digits, colon, sixteen digits and the terminator take 23 of the 32 bytes.
    char text[32];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", wert.negativ() ? '-' : '+', wert.exponent(),
                  static_cast<unsigned long long>(wert.signifikand()));
    return text;
}
