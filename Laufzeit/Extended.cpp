#include "Laufzeit/Extended.h"

#include <algorithm>
#include <bit>

namespace {

// An unsigned 128-bit integer in two halves: 32-bit processors have no wider type.
struct Breit {
    std::uint64_t hoch = 0;
    std::uint64_t tief = 0;
};

int bitlaenge(Breit w) {
    return w.hoch != 0 ? 128 - std::countl_zero(w.hoch) : 64 - std::countl_zero(w.tief);
}

// Bit n (0 to 127) of w.
bool bit(Breit w, int n) {
    return n < 64 ? (w.tief >> n) & 1 : (w.hoch >> (n - 64)) & 1;
}

// Whether any of the bits below n (0 to 128) is set.
bool bitsUnter(Breit w, int n) {
    if (n <= 0) {
        return false;
    }
    if (n < 64) {
        return (w.tief & ((std::uint64_t{1} << n) - 1)) != 0;
    }
    if (n == 64) {
        return w.tief != 0;
    }
    const std::uint64_t maske = n < 128 ? (std::uint64_t{1} << (n - 64)) - 1 : ~std::uint64_t{0};
    return w.tief != 0 || (w.hoch & maske) != 0;
}

// w shifted right by n bits (n >= 0), the low 64 bits of it; callers know it fits.
std::uint64_t rechtsTief(Breit w, int n) {
    if (n >= 128) {
        return 0;
    }
    if (n >= 64) {
        return w.hoch >> (n - 64);
    }
    if (n == 0) {
        return w.tief;
    }
    return (w.tief >> n) | (w.hoch << (64 - n));
}

// The exact product, from four 32-bit products.
Breit produkt(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mitte = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & 0xFFFFFFFFu)};
}

// A binary format: its precision, the exponent of the last bit of its smallest
// subnormal, and the highest exponent its top bit may have.
struct Format {
    int genauigkeit;
    std::int64_t kleinsterExponent;
    std::int64_t groessterExponent;
};

constexpr Format extendedFormat{64, -16445, 16383};
constexpr Format doubleFormat{53, -1074, 1023};
constexpr Format floatFormat{24, -149, 127};

// A rounded value signifikand * 2^exponent, or infinity.
struct Gerundet {
    bool negativ;
    bool unendlich;
    std::uint64_t signifikand;
    std::int64_t exponent;
};

// (w + rest) * 2^exponent rounded to the format, where rest lies strictly between 0 and 1
// when mitRest. Callers pass at least one bit beyond the format's precision when
// mitRest, so the rest never decides the rounding bit.
Gerundet runden(bool negativ, Breit w, bool mitRest, std::int64_t exponent, Format format) {
    const int laenge = bitlaenge(w);
    if (laenge == 0) {
        return {negativ, false, 0, 0};
    }
    const std::int64_t oben = exponent + laenge - 1;
    const std::int64_t unten = std::max(oben - format.genauigkeit + 1, format.kleinsterExponent);
    const std::int64_t schieben = unten - exponent;
    Gerundet ergebnis{negativ, false, 0, unten};
    if (schieben <= 0) {
        ergebnis.signifikand = w.tief << -schieben;
    } else {
        const int s = static_cast<int>(std::min<std::int64_t>(schieben, 129));
        ergebnis.signifikand = rechtsTief(w, s);
        const bool rundungsbit = s <= 128 && bit(w, s - 1);
        const bool darunter = mitRest || bitsUnter(w, s - 1);
        if (rundungsbit && (darunter || (ergebnis.signifikand & 1) != 0)) {
            ++ergebnis.signifikand;
            // Carried past the precision (to 0 at 64 bits): the next power of two.
            const std::uint64_t oberstes = std::uint64_t{1} << (format.genauigkeit - 1);
            if (ergebnis.signifikand == oberstes << 1) {
                ergebnis.signifikand = oberstes;
                ++ergebnis.exponent;
            }
        }
    }
    if (ergebnis.signifikand != 0 &&
        ergebnis.exponent + (64 - std::countl_zero(ergebnis.signifikand)) - 1 >
            format.groessterExponent) {
        ergebnis.unendlich = true;
    }
    return ergebnis;
}

// A finite value as an integer significand with its top bit set (0 for zero) and the
// exponent of its last bit.
struct Zerlegt {
    bool negativ;
    std::uint64_t signifikand;
    std::int64_t exponent;
};

Zerlegt zerlegen(const Extended& x) {
    Zerlegt z{x.negativ(), x.signifikand(),
              std::max<std::int64_t>(x.exponent(), 1) - Extended::exponentVersatz};
    if (z.signifikand != 0) {
        const int luecke = std::countl_zero(z.signifikand);
        z.signifikand <<= luecke;
        z.exponent -= luecke;
    }
    return z;
}

// The bits of the IEEE format of the given width that x rounds to.
std::uint64_t ieeeBits(const Extended& x, Format format, int breite) {
    const int bruchbits = format.genauigkeit - 1;
    const std::uint64_t vorzeichen = std::uint64_t{x.negativ()} << (breite - 1);
    const std::uint64_t unendlich =
        vorzeichen | (((std::uint64_t{1} << (breite - 1 - bruchbits)) - 1) << bruchbits);
    if (x.istUnendlich()) {
        return unendlich;
    }
    const Zerlegt z = zerlegen(x);
    const Gerundet g = runden(z.negativ, {0, z.signifikand}, false, z.exponent, format);
    if (g.unendlich) {
        return unendlich;
    }
    if (g.signifikand == 0) {
        return vorzeichen;
    }
    // A normal value's integer bit carries into the exponent field, which a subnormal's
    // lacks: the sum is the field and the fraction in both cases.
    const auto feld = static_cast<std::uint64_t>(g.exponent - format.kleinsterExponent);
    return vorzeichen | ((feld << bruchbits) + g.signifikand);
}

} // namespace

Extended Extended::gerundet(bool negativ, std::uint64_t hoch, std::uint64_t tief, bool mitRest,
                            std::int64_t zweierExponent) {
    const Gerundet g = runden(negativ, {hoch, tief}, mitRest, zweierExponent, extendedFormat);
    if (g.unendlich) {
        return Extended(negativ, 0x7FFF, std::uint64_t{1} << 63);
    }
    if (g.signifikand == 0) {
        return Extended(negativ, 0, 0);
    }
    // A subnormal keeps the smallest exponent and lacks the integer bit.
    const bool normal = (g.signifikand >> 63) != 0;
    return Extended(negativ, normal ? static_cast<std::uint16_t>(g.exponent + exponentVersatz) : 0,
                    g.signifikand);
}

Extended Extended::ausFloat(float wert) {
    const auto bits = std::bit_cast<std::uint32_t>(wert);
    const std::uint32_t biased = (bits >> 23) & 0xFF;
    const std::uint64_t bruch = bits & 0x7FFFFF;
    const std::uint64_t signifikand = biased == 0 ? bruch : bruch | (std::uint64_t{1} << 23);
    return gerundet((bits >> 31) != 0, 0, signifikand, false,
                    std::max<std::int64_t>(biased, 1) - 150);
}

Extended Extended::ausDouble(double wert) {
    const auto bits = std::bit_cast<std::uint64_t>(wert);
    const std::uint64_t biased = (bits >> 52) & 0x7FF;
    const std::uint64_t bruch = bits & 0xFFFFFFFFFFFFFu;
    const std::uint64_t signifikand = biased == 0 ? bruch : bruch | (std::uint64_t{1} << 52);
    return gerundet((bits >> 63) != 0, 0, signifikand, false,
                    std::max<std::int64_t>(static_cast<std::int64_t>(biased), 1) - 1075);
}

float Extended::zuFloat() const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ieeeBits(*this, floatFormat, 32)));
}

double Extended::zuDouble() const {
    return std::bit_cast<double>(ieeeBits(*this, doubleFormat, 64));
}

Extended operator*(Extended a, Extended b) {
    const bool negativ = a.negativ() != b.negativ();
    if (a.istNull() || b.istNull()) {
        return Extended::ausFeldern(negativ, 0, 0);
    }
    const Zerlegt x = zerlegen(a);
    const Zerlegt y = zerlegen(b);
    const Breit p = produkt(x.signifikand, y.signifikand);
    return Extended::gerundet(negativ, p.hoch, p.tief, false, x.exponent + y.exponent);
}

// Restoring division, one quotient bit at a time: the integer bit and 65 fraction
// bits, which with the remainder's sticky bit round correctly.
Extended operator/(Extended a, Extended b) {
    const bool negativ = a.negativ() != b.negativ();
    if (a.istNull()) {
        return Extended::ausFeldern(negativ, 0, 0);
    }
    const Zerlegt x = zerlegen(a);
    const Zerlegt y = zerlegen(b);
    std::uint64_t rest = x.signifikand;
    bool uebertrag = false;
    Breit quotient;
    for (int i = 0; i < 66; ++i) {
        const bool ziffer = uebertrag || rest >= y.signifikand;
        if (ziffer) {
            rest -= y.signifikand;
        }
        quotient = {(quotient.hoch << 1) | (quotient.tief >> 63), (quotient.tief << 1) | ziffer};
        if (i < 65) {
            uebertrag = (rest >> 63) != 0;
            rest <<= 1;
        }
    }
    return Extended::gerundet(negativ, quotient.hoch, quotient.tief, rest != 0,
                              x.exponent - y.exponent - 65);
}

// The larger summand fills the top half of 128 bits; the smaller one is shifted into
// place, and what falls off its end is only a sticky bit, far below the rounding bit.
Extended operator+(Extended a, Extended b) {
    if (a.istNull()) {
        return b;
    }
    if (b.istNull()) {
        return a;
    }
    Zerlegt x = zerlegen(a);
    Zerlegt y = zerlegen(b);
    if (x.exponent < y.exponent) {
        std::swap(x, y);
    }
    const std::int64_t abstand = x.exponent - y.exponent;
    Breit summand;
    bool mitRest = false;
    if (abstand == 0) {
        summand = {y.signifikand, 0};
    } else if (abstand < 64) {
        summand = {y.signifikand >> abstand, y.signifikand << (64 - abstand)};
    } else if (abstand < 128) {
        summand = {0, abstand == 64 ? y.signifikand : y.signifikand >> (abstand - 64)};
        mitRest = abstand > 64 && (y.signifikand << (128 - abstand)) != 0;
    } else {
        mitRest = true;
    }
    Breit summe{x.signifikand + summand.hoch, summand.tief};
    std::int64_t exponent = x.exponent - 64;
    if (summe.hoch < x.signifikand) {
        // The carry out of the top: one bit to the right, and the bit that falls off
        // joins the rest.
        mitRest = mitRest || (summe.tief & 1) != 0;
        summe = {(summe.hoch >> 1) | (std::uint64_t{1} << 63),
                 (summe.tief >> 1) | (summe.hoch << 63)};
        ++exponent;
    }
    return Extended::gerundet(x.negativ, summe.hoch, summe.tief, mitRest, exponent);
}
