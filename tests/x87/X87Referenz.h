// The computation as the x87 unit carries it out, on long double, which is the x87
// extended format on x86 alone: the reference the portable computation is held to,
// step by step. Built only where long double is that format.
#pragma once

#include "Laufzeit/Extended.h"

#include <optional>
#include <string>
#include <string_view>

// The conversion: every digit and every power of ten rounded by the x87 unit.
std::optional<long double> x87TextZuZahl(std::string_view text, char32_t trenner);

// The steps from the two single values to the angle.
struct X87Schritte {
    double quotient;   // (breite * 0.5) / abstand in extended, rounded to double
    long double bogen; // arctan(quotient), glibc's or mingw-w64's atanl
    float grad;        // bogen * 57 * 2, rounded to single
};
X87Schritte x87Schritte(float breite, float abstand);

// What the user sees, as tests/rechnung/Ausgang.h writes it.
std::string x87Ausgang(std::string_view abstand, std::string_view breite, char32_t trenner);

// The x87 register's bits as the portable type holds them.
Extended alsExtended(long double wert);
