// What the user sees of one computation, as one line of text: the angle, "Breite ?",
// or the error's class and message; and an extended value's bits as text. The
// comparisons and the table check hold the program to these lines.
#pragma once

#include "Laufzeit/Extended.h"

#include <string>
#include <string_view>

std::string ausgang(std::string_view abstand, std::string_view breite, char32_t trenner);

// An extended value's fields, sign, biased exponent and significand: "+3FFF:8000000000000000".
std::string felderText(const Extended& wert);
