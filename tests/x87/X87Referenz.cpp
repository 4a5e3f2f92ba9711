#include "x87/X87Referenz.h"

#include "Laufzeit/Utf8.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the reference needs the x87 80-bit extended format");

namespace {

// Powers of ten, each correctly rounded to extended precision (64-bit mantissa);
// from 1e28 on they are not exact.
constexpr long double zehnHoch[32] = {
    0x1p+0L,
    0xAp+0L,
    0x64p+0L,
    0x3E8p+0L,
    0x2710p+0L,
    0x186A0p+0L,
    0xF4240p+0L,
    0x989680p+0L,
    0x5F5E100p+0L,
    0x3B9ACA00p+0L,
    0x2540BE400p+0L,
    0x174876E800p+0L,
    0xE8D4A51000p+0L,
    0x9184E72A000p+0L,
    0x5AF3107A4000p+0L,
    0x38D7EA4C68000p+0L,
    0x2386F26FC10000p+0L,
    0x16345785D8A0000p+0L,
    0xDE0B6B3A7640000p+0L,
    0x8AC7230489E80000p+0L,
    0xAD78EBC5AC620000p+3L,
    0xD8D726B7177A8000p+6L,
    0x878678326EAC9000p+10L,
    0xA968163F0A57B400p+13L,
    0xD3C21BCECCEDA100p+16L,
    0x84595161401484A0p+20L,
    0xA56FA5B99019A5C8p+23L,
    0xCECB8F27F4200F3Ap+26L,
    0x813F3978F8940984p+30L,
    0xA18F07D736B90BE5p+33L,
    0xC9F2C9CD04674EDFp+36L,
    0xFC6F7C4045812296p+39L,
};

// 10^(32 k) for k = 0..15.
constexpr long double zehnHoch32k[16] = {
    0x1p+0L,
    0x9DC5ADA82B70B59Ep+43L,
    0xC2781F49FFCFA6D5p+149L,
    0xEFB3AB16C59B14A3p+255L,
    0x93BA47C980E98CE0p+362L,
    0xB616A12B7FE617AAp+468L,
    0xE070F78D3927556Bp+574L,
    0x8A5296FFE33CC930p+681L,
    0xAA7EEBFB9DF9DE8Ep+787L,
    0xD226FC195C6A2F8Cp+893L,
    0x81842F29F2CCE376p+1000L,
    0x9FA42700DB900AD2p+1106L,
    0xC4C5E310AEF8AA17p+1212L,
    0xF28A9C07E9B09C59p+1318L,
    0x957A4AE1EBF7F3D4p+1425L,
    0xB83ED8DC0795A262p+1531L,
};

// 10^(512 j) for j = 0..9.
constexpr long double zehnHoch512j[10] = {
    0x1p+0L,
    0xE319A0AEA60E91C7p+1637L,
    0xC976758681750C17p+3338L,
    0xB2B8353B3993A7E4p+5039L,
    0x9E8B3B5DC53D5DE5p+6740L,
    0x8CA554C020A1F0A6p+8441L,
    0xF9895D25D88B5A8Bp+10141L,
    0xDD5DC8A2BF27F3F8p+11842L,
    0xC46052028A20979Bp+13543L,
    0xAE3511626ED559F0p+15244L,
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
std::size_t ziffernLesen(std::string_view text, std::size_t& pos, long double& wert) {
    const std::size_t anfang = pos;
    while (pos < text.size()) {
        // Zeros before the first significant digit leave the value at zero;
        // long runs of them are passed eight at a time.
        if (wert == 0.0L) {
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
        wert = wert * 10.0L + static_cast<long double>(text[pos] - '0');
        ++pos;
        if (std::isinf(wert)) {
            break;
        }
    }
    return pos - anfang;
}

// Three steps, each rounded to extended: 10^(m mod 32), 10^(32 (m/32 mod 16)), 10^(512 (m/512)).
long double skalieren(long double wert, std::int64_t n) {
    if (n <= -nullGrenze) {
        return 0.0L;
    }
    const std::int64_t m = n < 0 ? -n : n;
    const long double faktoren[3] = {zehnHoch[m % 32], zehnHoch32k[(m / 32) % 16],
                                     zehnHoch512j[m / 512]};
    for (const long double faktor : faktoren) {
        wert = n > 0 ? wert * faktor : wert / faktor;
    }
    return wert;
}

} // namespace

std::optional<long double> x87TextZuZahl(std::string_view text, char32_t trenner) {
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

    long double wert = 0.0L;
    const std::size_t ganzeStellen = ziffernLesen(text, pos, wert);
    bool trennerGelesen = false;
    std::size_t nachkommastellen = 0;
    if (!std::isinf(wert) && text.substr(pos).starts_with(trennerText)) {
        pos += trennerText.size();
        trennerGelesen = true;
        nachkommastellen = ziffernLesen(text, pos, wert);
    }
    if ((ganzeStellen == 0 && !trennerGelesen) || std::isinf(wert)) {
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
    if (std::isinf(wert)) {
        return std::nullopt;
    }
    return negativ ? -wert : wert;
}

X87Schritte x87Schritte(float breite, float abstand) {
    X87Schritte s;
    s.quotient = static_cast<double>(static_cast<long double>(breite) * 0.5L / abstand);
    s.bogen = std::atan(static_cast<long double>(s.quotient));
    s.grad = static_cast<float>(s.bogen * 57.0L * 2.0L);
    return s;
}

std::string x87Ausgang(std::string_view abstandText, std::string_view breiteText,
                       char32_t trenner) {
    float werte[2];
    const std::string_view texte[2] = {abstandText, breiteText};
    for (int i = 0; i < 2; ++i) {
        const std::optional<long double> wert = x87TextZuZahl(texte[i], trenner);
        if (!wert) {
            // Shown as a C string, as the error's what() gives it: up to a typed NUL.
            const std::string meldung =
                "EConvertError '" + std::string(texte[i]) + "' ist kein gültiger Gleitkommawert";
            return meldung.c_str();
        }
        if (std::fabs(*wert) >= 0x1p128L - 0x1p103L) {
            return "EOverflow Gleitkommaüberlauf";
        }
        werte[i] = static_cast<float>(*wert);
    }
    if (werte[1] == 0.0f) {
        return "Breite ?";
    }
    if (werte[0] == 0.0f) {
        return "EZeroDivide Gleitkommadivision durch Null";
    }
    return std::to_string(static_cast<int>(x87Schritte(werte[1], werte[0]).grad));
}

Extended alsExtended(long double wert) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &wert, sizeof wert);
    std::uint64_t signifikand = 0;
    std::uint16_t vorzeichenExponent = 0;
    std::memcpy(&signifikand, bytes, 8);
    std::memcpy(&vorzeichenExponent, bytes + 8, 2);
    return Extended::ausFeldern((vorzeichenExponent >> 15) != 0, vorzeichenExponent & 0x7FFF,
                                signifikand);
}
