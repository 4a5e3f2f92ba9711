/*
 * Converts between UTF-8 bytes and code points with bit masks. When reading, the lead byte fixes
 * both the number of continuation bytes and the smallest value that length may carry, and the
 * value is checked once it is complete. The writer chooses the length by size alone and checks
 * nothing, so callers must pass a character istUnicodeZeichen accepts.
 */
#include "Laufzeit/Utf8.h"

bool utf8ZeichenLesen(std::string_view text, std::size_t& pos, char32_t& zeichen) {
    if (pos >= text.size()) {
        return false;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char erstes = byte(pos);
    std::size_t folge = 0;
    char32_t minimum = 0;
    if (erstes < 0x80) {
        zeichen = erstes;
        ++pos;
        return true;
    } else if ((erstes & 0xE0) == 0xC0) {
        folge = 1;
        zeichen = erstes & 0x1F;
        minimum = 0x80;
    } else if ((erstes & 0xF0) == 0xE0) {
        folge = 2;
        zeichen = erstes & 0x0F;
        minimum = 0x800;
    } else if ((erstes & 0xF8) == 0xF0) {
        folge = 3;
        zeichen = erstes & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot begin a character.
        return false;
    }
    // pos is below the size here, so the subtraction cannot wrap; the loop below relies on this
    // check.
    if (text.size() - pos - 1 < folge) {
        return false;
    }
    for (std::size_t i = 1; i <= folge; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            return false;
        }
        // E2 82 AC gives 0x02, then 0x82, then 0x20AC.
        zeichen = (zeichen << 6) | (b & 0x3F);
    }
    // C0 AF decodes to 0x2F, below the two-byte minimum 0x80, so it is refused.
    if (zeichen < minimum || !istUnicodeZeichen(zeichen)) {
        return false;
    }
    pos += folge + 1;
    return true;
}

bool istUnicodeZeichen(char32_t zeichen) {
    return zeichen <= 0x10FFFF && (zeichen < 0xD800 || zeichen > 0xDFFF);
}

std::size_t utf8Schreiben(char32_t zeichen, char (&puffer)[4]) {
    if (zeichen < 0x80) {
        puffer[0] = static_cast<char>(zeichen);
        return 1;
    }
    if (zeichen < 0x800) {
        puffer[0] = static_cast<char>(0xC0 | (zeichen >> 6));
        puffer[1] = static_cast<char>(0x80 | (zeichen & 0x3F));
        return 2;
    }
    if (zeichen < 0x10000) {
        puffer[0] = static_cast<char>(0xE0 | (zeichen >> 12));
        puffer[1] = static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        puffer[2] = static_cast<char>(0x80 | (zeichen & 0x3F));
        return 3;
    }
    puffer[0] = static_cast<char>(0xF0 | (zeichen >> 18));
    puffer[1] = static_cast<char>(0x80 | ((zeichen >> 12) & 0x3F));
    puffer[2] = static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
    puffer[3] = static_cast<char>(0x80 | (zeichen & 0x3F));
    return 4;
}
