// The arctangent of a double, correctly rounded to extended, on integers alone.
//
// In fixed point with 224 fraction bits: for 0 < x <= 1 Euler's series
//     arctan x = x/(1+x^2) * sum over n of (2n)!! / (2n+1)!! * (x^2/(1+x^2))^n,
// whose ratio x^2/(1+x^2) is at most 1/2; beyond 1, pi/2 - arctan(1/x). The error of
// the sum stays below 2^-200, while the result is at least 2^-41, so rounding it to 64
// bits gives the correctly rounded arctangent unless that lies within 2^-200 of a
// midpoint between two extended numbers: an arctangent of a double agreeing with a
// 65-bit number in a further 130 bits, which nobody has found and no test meets.
#include "Laufzeit/Extended.h"

#include <array>
#include <cmath>

namespace {

constexpr int glieder = 8;
constexpr int bruchbits = 224;

// A number from 0 to below 2^32, 224 of its bits behind the point, in 32-bit limbs,
// the lowest first.
using Festkomma = std::array<std::uint32_t, glieder>;

constexpr Festkomma eins = {0, 0, 0, 0, 0, 0, 0, 1};
constexpr Festkomma zwei = {0, 0, 0, 0, 0, 0, 0, 2};
// pi/2, cut after the 224th fraction bit.
constexpr Festkomma halbesPi = {0x04177D4C, 0x14CF98E8, 0x52049C11, 0x01B839A2,
                                0x898CC517, 0x42D18469, 0x921FB544, 0x00000001};

bool istNull(const Festkomma& a) {
    for (const std::uint32_t glied : a) {
        if (glied != 0) {
            return false;
        }
    }
    return true;
}

Festkomma plus(const Festkomma& a, const Festkomma& b) {
    Festkomma summe{};
    std::uint64_t uebertrag = 0;
    for (int i = 0; i < glieder; ++i) {
        const std::uint64_t s = std::uint64_t{a[i]} + b[i] + uebertrag;
        summe[i] = static_cast<std::uint32_t>(s);
        uebertrag = s >> 32;
    }
    return summe;
}

// a - b, for a >= b.
Festkomma minus(const Festkomma& a, const Festkomma& b) {
    Festkomma differenz{};
    std::uint64_t borgen = 0;
    for (int i = 0; i < glieder; ++i) {
        const std::uint64_t d = std::uint64_t{a[i]} - b[i] - borgen;
        differenz[i] = static_cast<std::uint32_t>(d);
        borgen = (d >> 32) != 0 ? 1 : 0;
    }
    return differenz;
}

// The product, cut after the 224th fraction bit.
Festkomma mal(const Festkomma& a, const Festkomma& b) {
    std::array<std::uint32_t, 2 * glieder> produkt{};
    for (int i = 0; i < glieder; ++i) {
        std::uint64_t uebertrag = 0;
        for (int j = 0; j < glieder; ++j) {
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + produkt[i + j] + uebertrag;
            produkt[i + j] = static_cast<std::uint32_t>(t);
            uebertrag = t >> 32;
        }
        produkt[i + glieder] = static_cast<std::uint32_t>(uebertrag);
    }
    Festkomma ergebnis{};
    for (int i = 0; i < glieder; ++i) {
        ergebnis[i] = produkt[i + bruchbits / 32];
    }
    return ergebnis;
}

Festkomma malKlein(const Festkomma& a, std::uint32_t k) {
    Festkomma produkt{};
    std::uint64_t uebertrag = 0;
    for (int i = 0; i < glieder; ++i) {
        const std::uint64_t t = std::uint64_t{a[i]} * k + uebertrag;
        produkt[i] = static_cast<std::uint32_t>(t);
        uebertrag = t >> 32;
    }
    return produkt;
}

// The quotient, cut after the 224th fraction bit.
Festkomma durchKlein(const Festkomma& a, std::uint32_t k) {
    Festkomma quotient{};
    std::uint64_t rest = 0;
    for (int i = glieder - 1; i >= 0; --i) {
        const std::uint64_t t = (rest << 32) | a[i];
        quotient[i] = static_cast<std::uint32_t>(t / k);
        rest = t % k;
    }
    return quotient;
}

// m * 2^verschiebung, cut after the 224th fraction bit; the value below 2^32.
Festkomma ausGanzzahl(std::uint64_t m, int verschiebung) {
    Festkomma ergebnis{};
    for (int i = 0; i < glieder; ++i) {
        // The bit of m that lands on bit 0 of this limb.
        const int erstes = 32 * i - bruchbits - verschiebung;
        if (erstes >= 0 && erstes < 64) {
            ergebnis[i] = static_cast<std::uint32_t>(m >> erstes);
        } else if (erstes < 0 && erstes > -32) {
            ergebnis[i] = static_cast<std::uint32_t>(m << -erstes);
        }
    }
    return ergebnis;
}

// A double from 0 to below 2^32; exact when its last bit is not below 2^-224.
Festkomma festAusDouble(double wert) {
    int exponent = 0;
    const double bruch = std::frexp(wert, &exponent);
    return ausGanzzahl(static_cast<std::uint64_t>(std::ldexp(bruch, 53)), exponent - 53);
}

Festkomma rechts(const Festkomma& a, int bits) {
    Festkomma ergebnis{};
    const int ganze = bits / 32;
    const int teil = bits % 32;
    for (int i = 0; i + ganze < glieder; ++i) {
        std::uint64_t t = a[i + ganze];
        if (i + ganze + 1 < glieder) {
            t |= std::uint64_t{a[i + ganze + 1]} << 32;
        }
        ergebnis[i] = static_cast<std::uint32_t>(t >> teil);
    }
    return ergebnis;
}

// 1/b for 1 <= b <= 2: Newton's iteration z(2 - bz) from the double's reciprocal, whose
// 52 correct bits become 104, 208, and then all the format holds.
Festkomma kehrwert(const Festkomma& b) {
    const double naeherung = b[7] + std::ldexp(b[6], -32) + std::ldexp(b[5], -64);
    Festkomma z = festAusDouble(1.0 / naeherung);
    for (int schritt = 0; schritt < 3; ++schritt) {
        z = mal(z, minus(zwei, mal(b, z)));
    }
    return z;
}

// arctan x for 0 <= x <= 1, by Euler's series.
Festkomma arkustangensBisEins(const Festkomma& x) {
    const Festkomma vorfaktor = mal(x, kehrwert(plus(eins, mal(x, x))));
    const Festkomma verhaeltnis = mal(x, vorfaktor);
    Festkomma summe{};
    Festkomma glied = eins;
    for (std::uint32_t n = 1; !istNull(glied); ++n) {
        summe = plus(summe, glied);
        glied = durchKlein(malKlein(mal(glied, verhaeltnis), 2 * n), 2 * n + 1);
    }
    return mal(vorfaktor, summe);
}

bool bitGesetzt(const Festkomma& a, int n) {
    return n >= 0 && n < 32 * glieder && ((a[n / 32] >> (n % 32)) & 1) != 0;
}

// The 64 bits of a from bit von upwards; bits below bit 0 count as zero.
std::uint64_t abschnitt(const Festkomma& a, int von) {
    std::uint64_t bits = 0;
    for (int i = 63; i >= 0; --i) {
        bits = (bits << 1) | (bitGesetzt(a, von + i) ? 1 : 0);
    }
    return bits;
}

} // namespace

Extended Extended::arctan(double wert) {
    const double betrag = std::fabs(wert);
    // Below 2^-40, arctan x = x - x^3/3 + ... differs from x by less than a quarter of
    // the unit of x's last place in extended, and x, a double, lies on an extended
    // number: the rounded arctangent is x itself.
    if (betrag < 0x1p-40) {
        return ausDouble(wert);
    }
    Festkomma winkel;
    if (betrag <= 1) {
        winkel = arkustangensBisEins(festAusDouble(betrag));
    } else {
        // 1/x = 1/(2f) * 2^(1-e) for x = f * 2^e with 1/2 <= f < 1.
        int exponent = 0;
        const double bruch = std::frexp(betrag, &exponent);
        const Festkomma kehr = rechts(kehrwert(festAusDouble(2 * bruch)), exponent - 1);
        winkel = minus(halbesPi, arkustangensBisEins(kehr));
    }
    int laenge = 32 * glieder;
    while (!bitGesetzt(winkel, laenge - 1)) {
        --laenge;
    }
    const int unten = laenge - 128;
    bool rest = false;
    for (int n = 0; n < unten; ++n) {
        rest = rest || bitGesetzt(winkel, n);
    }
    return gerundet(std::signbit(wert), abschnitt(winkel, unten + 64), abschnitt(winkel, unten),
                    rest, unten - bruchbits);
}
