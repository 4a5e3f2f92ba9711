// Decoding one UTF-8 character, strictly: overlong forms, surrogates and values
// beyond U+10FFFF are invalid, and nothing past the text is ever read.
#pragma once

#include <cstddef>
#include <string_view>

// Reads the character at pos into zeichen and advances pos past it. False for an
// invalid or truncated sequence; pos and zeichen are then unspecified.
bool utf8ZeichenLesen(std::string_view text, std::size_t& pos, char32_t& zeichen);

// A Unicode scalar value: at most U+10FFFF and no surrogate.
bool istUnicodeZeichen(char32_t zeichen);

// Writes the UTF-8 form of a Unicode character into puffer, returns its length (1 to 4).
std::size_t utf8Schreiben(char32_t zeichen, char (&puffer)[4]);
