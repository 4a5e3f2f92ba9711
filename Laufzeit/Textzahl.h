// The text-to-number conversion behind every number the user types: a strict
// form (blanks, sign, digits, one decimal separator, exponent, blanks, nothing
// else) read digit by digit in x87 extended precision, each step rounded in that
// precision (Laufzeit/Extended.h), so a text gives the same value to the bit on every
// system and processor. A
// malformed text is a return value here, not an exception; callers decide what
// error it becomes.
#pragma once

#include "Laufzeit/Extended.h"

#include <optional>
#include <string_view>

// The value of a UTF-8 number text read with the given decimal separator ('.' if
// it is no Unicode character), or nothing when the text is malformed (including a
// value beyond extended precision). Linear in the text's length, allocates
// nothing, reads no byte past the text.
std::optional<Extended> textZuExtended(std::string_view text, char32_t trenner);
