#include "Laufzeit/Textzahl.h"

#include "Laufzeit/Utf8.h"

#include <cstdint>
#include <cstring>

namespace {

// Powers of ten, each correctly rounded to extended precision (64-bit mantissa);
// from 1e28 on they are not exact.
constexpr Extended zehnHoch[32] = {
    Extended::genau(0x8000000000000000, -63), Extended::genau(0xA000000000000000, -60),
    Extended::genau(0xC800000000000000, -57), Extended::genau(0xFA00000000000000, -54),
    Extended::genau(0x9C40000000000000, -50), Extended::genau(0xC350000000000000, -47),
    Extended::genau(0xF424000000000000, -44), Extended::genau(0x9896800000000000, -40),
    Extended::genau(0xBEBC200000000000, -37), Extended::genau(0xEE6B280000000000, -34),
    Extended::genau(0x9502F90000000000, -30), Extended::genau(0xBA43B74000000000, -27),
    Extended::genau(0xE8D4A51000000000, -24), Extended::genau(0x9184E72A00000000, -20),
    Extended::genau(0xB5E620F480000000, -17), Extended::genau(0xE35FA931A0000000, -14),
    Extended::genau(0x8E1BC9BF04000000, -10), Extended::genau(0xB1A2BC2EC5000000, -7),
    Extended::genau(0xDE0B6B3A76400000, -4),  Extended::genau(0x8AC7230489E80000, 0),
    Extended::genau(0xAD78EBC5AC620000, 3),   Extended::genau(0xD8D726B7177A8000, 6),
    Extended::genau(0x878678326EAC9000, 10),  Extended::genau(0xA968163F0A57B400, 13),
    Extended::genau(0xD3C21BCECCEDA100, 16),  Extended::genau(0x84595161401484A0, 20),
    Extended::genau(0xA56FA5B99019A5C8, 23),  Extended::genau(0xCECB8F27F4200F3A, 26),
    Extended::genau(0x813F3978F8940984, 30),  Extended::genau(0xA18F07D736B90BE5, 33),
    Extended::genau(0xC9F2C9CD04674EDF, 36),  Extended::genau(0xFC6F7C4045812296, 39),
};

// 10^(32 k) for k = 0..15.
constexpr Extended zehnHoch32k[16] = {
    Extended::genau(0x8000000000000000, -63),  Extended::genau(0x9DC5ADA82B70B59E, 43),
    Extended::genau(0xC2781F49FFCFA6D5, 149),  Extended::genau(0xEFB3AB16C59B14A3, 255),
    Extended::genau(0x93BA47C980E98CE0, 362),  Extended::genau(0xB616A12B7FE617AA, 468),
    Extended::genau(0xE070F78D3927556B, 574),  Extended::genau(0x8A5296FFE33CC930, 681),
    Extended::genau(0xAA7EEBFB9DF9DE8E, 787),  Extended::genau(0xD226FC195C6A2F8C, 893),
    Extended::genau(0x81842F29F2CCE376, 1000), Extended::genau(0x9FA42700DB900AD2, 1106),
    Extended::genau(0xC4C5E310AEF8AA17, 1212), Extended::genau(0xF28A9C07E9B09C59, 1318),
    Extended::genau(0x957A4AE1EBF7F3D4, 1425), Extended::genau(0xB83ED8DC0795A262, 1531),
};

// 10^(512 j) for j = 0..9.
constexpr Extended zehnHoch512j[10] = {
    Extended::genau(0x8000000000000000, -63),   Extended::genau(0xE319A0AEA60E91C7, 1637),
    Extended::genau(0xC976758681750C17, 3338),  Extended::genau(0xB2B8353B3993A7E4, 5039),
    Extended::genau(0x9E8B3B5DC53D5DE5, 6740),  Extended::genau(0x8CA554C020A1F0A6, 8441),
    Extended::genau(0xF9895D25D88B5A8B, 10141), Extended::genau(0xDD5DC8A2BF27F3F8, 11842),
    Extended::genau(0xC46052028A20979B, 13543), Extended::genau(0xAE3511626ED559F0, 15244),
};

// The digits 0 to 9.
constexpr Extended ziffern[10] = {
    Extended(),
    zehnHoch[0],
    Extended::genau(0x8000000000000000, -62),
    Extended::genau(0xC000000000000000, -62),
    Extended::genau(0x8000000000000000, -61),
    Extended::genau(0xA000000000000000, -61),
    Extended::genau(0xC000000000000000, -61),
    Extended::genau(0xE000000000000000, -61),
    Extended::genau(0x8000000000000000, -60),
    Extended::genau(0x9000000000000000, -60),
};

// Exponents stop growing here; a further digit makes the text malformed.
constexpr int exponentGrenze = 500;
// From this power of ten downwards the scaled value is zero.
constexpr std::int64_t nullGrenze = 5120;

bool istZiffer(char c) {
    return c >= '0' && c <= '9';
}

bool achtNullen(const char* text) {
    std::uint64_t acht;
    std::memcpy(&acht, text, sizeof acht);
    return acht == 0x3030303030303030u;
}

// Reads the digits from pos on into wert, each step rounded to extended, and
// returns how many there were. Stops at the first overflow (wert is infinite
// then): the text is malformed whatever follows.
std::size_t ziffernLesen(std::string_view text, std::size_t& pos, Extended& wert) {
    const std::size_t anfang = pos;
    while (pos < text.size()) {
        // Zeros before the first significant digit leave the value at zero;
        // long runs of them are passed eight at a time.
        if (wert.istNull()) {
            while (text.size() - pos >= 8 && achtNullen(text.data() + pos)) {
                pos += 8;
            }
            if (pos == text.size()) {
                break;
            }
        }
        if (!istZiffer(text[pos])) {
            break;
        }
        wert = wert * zehnHoch[1] + ziffern[text[pos] - '0'];
        ++pos;
        if (wert.istUnendlich()) {
            break;
        }
    }
    return pos - anfang;
}

// Three steps, each rounded to extended: 10^(m mod 32), 10^(32 (m/32 mod 16)), 10^(512 (m/512)).
// Stops at infinity, which no further factor changes.
Extended skalieren(Extended wert, std::int64_t n) {
    if (n <= -nullGrenze) {
        return Extended();
    }
    const std::int64_t m = n < 0 ? -n : n;
    const Extended faktoren[3] = {zehnHoch[m % 32], zehnHoch32k[(m / 32) % 16],
                                  zehnHoch512j[m / 512]};
    for (const Extended& faktor : faktoren) {
        if (wert.istUnendlich()) {
            break;
        }
        wert = n > 0 ? wert * faktor : wert / faktor;
    }
    return wert;
}

} // namespace

std::optional<Extended> textZuExtended(std::string_view text, char32_t trenner) {
    // What is no Unicode character cannot be typed; '.' stands in for it.
    char trennerBytes[4];
    const std::string_view trennerText(
        trennerBytes, utf8Schreiben(istUnicodeZeichen(trenner) ? trenner : U'.', trennerBytes));

    const std::size_t ende = text.size();
    std::size_t pos = 0;
    while (pos < ende && text[pos] == ' ') {
        ++pos;
    }
    bool negativ = false;
    if (pos < ende && (text[pos] == '+' || text[pos] == '-')) {
        negativ = text[pos] == '-';
        ++pos;
    }

    Extended wert;
    const std::size_t ganzeStellen = ziffernLesen(text, pos, wert);
    bool trennerGelesen = false;
    std::size_t nachkommastellen = 0;
    if (!wert.istUnendlich() && text.substr(pos).starts_with(trennerText)) {
        pos += trennerText.size();
        trennerGelesen = true;
        nachkommastellen = ziffernLesen(text, pos, wert);
    }
    if ((ganzeStellen == 0 && !trennerGelesen) || wert.istUnendlich()) {
        return std::nullopt;
    }

    std::int64_t exponent = 0;
    if (pos < ende && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegativ = false;
        if (pos < ende && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegativ = text[pos] == '-';
            ++pos;
        }
        for (; pos < ende && istZiffer(text[pos]) && exponent < exponentGrenze; ++pos) {
            exponent = exponent * 10 + (text[pos] - '0');
        }
        if (exponentNegativ) {
            exponent = -exponent;
        }
    }
    while (pos < ende && text[pos] == ' ') {
        ++pos;
    }
    if (pos != ende) {
        return std::nullopt;
    }

    wert = skalieren(wert, exponent - static_cast<std::int64_t>(nachkommastellen));
    if (wert.istUnendlich()) {
        return std::nullopt;
    }
    return negativ ? wert.negiert() : wert;
}
