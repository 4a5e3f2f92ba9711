/*
 * Runs a pair of texts through the portable arithmetic and through the x87 reference, and tallies
 * in a Bilanz where the two part. A case first compares the final outcome strings, then the
 * conversion of each text, the quotient, the arctangent and the angle, and stops early once a
 * later step would have no common input. Differences do not abort a run: counters grow, a limited
 * number of examples is kept, and a range of cases is summed into one Bilanz.
 */
#include "x87/Vergleich.h"

#include "Laufzeit/Extended.h"
#include "Laufzeit/Textzahl.h"
#include "rechnung/Ausgang.h"
#include "rechnung/Faelle.h"
#include "x87/X87Referenz.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

constexpr std::size_t beispielZahl = 20;

// Ties the texts of one case to its Bilanz, so that each example names its input. Only a reference
// is held: the Bilanz must outlive this object.
class Pruefung {
public:
    Pruefung(Bilanz& bilanz, const std::string& abstand, const std::string& breite)
        : bilanz_(bilanz), fall_("'" + abstand + "' '" + breite + "'") {}

    void schritt(bool gleich, const char* was, const std::string& unsere, const std::string& x87) {
        if (!gleich) {
            ++bilanz_.schritte;
            beispiel(std::string(was) + ": " + unsere + " x87 " + x87);
        }
    }

    // Adds no count, so outcomes and arctangents, which have counters of their own, come here
    // directly instead of through schritt.
    void beispiel(const std::string& text) {
        if (bilanz_.beispiele.size() < beispielZahl) {
            bilanz_.beispiele.push_back(fall_ + " " + text);
        }
    }

private:
    Bilanz& bilanz_;
    std::string fall_;
};

// Comparing bits tells 0 from -0, which == would call equal; 1.0f gives 3F800000.
std::string bits(float f) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", std::bit_cast<std::uint32_t>(f));
    return text;
}

std::string bits(double d) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llX",
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(d)));
    return text;
}

// The conversion of one text and its roundings; the single value when both agree on one.
std::optional<float> text(Pruefung& pruefung, const std::string& t, char32_t trenner) {
    const std::optional<Extended> unsere = textZuExtended(t, trenner);
    const std::optional<long double> x87 = x87TextZuZahl(t, trenner);
    pruefung.schritt(unsere.has_value() == x87.has_value(), "conversion",
                     unsere ? felderText(*unsere) : "malformed",
                     x87 ? felderText(alsExtended(*x87)) : "malformed");
    // Two malformed results agree and count as no difference, but leave no value to go on with.
    if (!unsere || !x87) {
        return std::nullopt;
    }
    pruefung.schritt(*unsere == alsExtended(*x87), "conversion", felderText(*unsere),
                     felderText(alsExtended(*x87)));
    const float einfach = unsere->zuFloat();
    const auto x87Einfach = static_cast<float>(*x87);
    pruefung.schritt(bits(einfach) == bits(x87Einfach), "to single", bits(einfach),
                     bits(x87Einfach));
    const double doppelt = unsere->zuDouble();
    const auto x87Doppelt = static_cast<double>(*x87);
    pruefung.schritt(bits(doppelt) == bits(x87Doppelt), "to double", bits(doppelt),
                     bits(x87Doppelt));
    if (std::isinf(einfach)) {
        return std::nullopt;
    }
    return einfach;
}

} // namespace

void Bilanz::dazu(const Bilanz& andere) {
    faelle += andere.faelle;
    sichtbar += andere.sichtbar;
    schritte += andere.schritte;
    arctanLetztesBit += andere.arctanLetztesBit;
    gradDurchArctan += andere.gradDurchArctan;
    arctanWeiter += andere.arctanWeiter;
    // The counters add up in full, the examples only up to the limit: with 18 here and 5 in
    // andere, the first 2 are taken.
    for (const std::string& b : andere.beispiele) {
        if (beispiele.size() < beispielZahl) {
            beispiele.push_back(b);
        }
    }
}

Bilanz vergleicheFall(const std::string& abstand, const std::string& breite, char32_t trenner) {
    Bilanz bilanz;
    bilanz.faelle = 1;
    Pruefung pruefung(bilanz, abstand, breite);

    const std::string unsere = ausgang(abstand, breite, trenner);
    const std::string x87 = x87Ausgang(abstand, breite, trenner);
    if (unsere != x87) {
        ++bilanz.sichtbar;
        pruefung.beispiel("shows " + unsere + ", x87 " + x87);
    }

    const std::optional<float> d = text(pruefung, abstand, trenner);
    const std::optional<float> w = text(pruefung, breite, trenner);
    // A zero leads to an outcome without an angle, already compared as a string above.
    if (!d || !w || *d == 0.0f || *w == 0.0f) {
        return bilanz;
    }
    // Both sides start from our singles, so a difference in conversion is not counted again as one
    // in the quotient.
    const X87Schritte referenz = x87Schritte(*w, *d);
    const Extended halb = Extended::genau(0x8000000000000000, -64);
    const double quotient = (Extended::ausFloat(*w) * halb / Extended::ausFloat(*d)).zuDouble();
    pruefung.schritt(bits(quotient) == bits(referenz.quotient), "quotient", bits(quotient),
                     bits(referenz.quotient));
    // The reference arctangent was taken from its own quotient; with unequal inputs the comparison
    // below would mean nothing.
    if (bits(quotient) != bits(referenz.quotient)) {
        return bilanz;
    }
    const Extended bogen = Extended::arctan(quotient);
    const Extended x87Bogen = alsExtended(referenz.bogen);
    if (bogen != x87Bogen) {
        // The larger minus the smaller, as the unsigned difference would otherwise wrap.
        // Neighbours on either side of a power of two differ in exponent and so count as further
        // apart.
        const std::uint64_t a = bogen.signifikand(), b = x87Bogen.signifikand();
        const bool nachbarn = bogen.negativ() == x87Bogen.negativ() &&
                              bogen.exponent() == x87Bogen.exponent() &&
                              (a > b ? a - b : b - a) == 1;
        ++(nachbarn ? bilanz.arctanLetztesBit : bilanz.arctanWeiter);
        if (!nachbarn) {
            pruefung.beispiel("arctan " + felderText(bogen) + " x87 " + felderText(x87Bogen));
        }
    }
    // The factors are the reference's 57 and 2: 0xE4 is 228, its top bits stand at 2^56, and 228 *
    // 2^(56-58) = 57.
    const float grad = (bogen * Extended::genau(0xE400000000000000, -58) *
                        Extended::genau(0x8000000000000000, -62))
                           .zuFloat();
    // With equal arctangents the fault lies in the multiplication or rounding; otherwise the angle
    // merely inherits the arctangent's difference.
    if (bits(grad) != bits(referenz.grad)) {
        if (bogen == x87Bogen) {
            pruefung.schritt(false, "angle", bits(grad), bits(referenz.grad));
        } else {
            ++bilanz.gradDurchArctan;
        }
    }
    return bilanz;
}

Bilanz vergleiche(std::uint64_t saat, std::uint64_t von, std::uint64_t bis) {
    Bilanz bilanz;
    for (std::uint64_t n = von; n < bis; ++n) {
        const Fall fall = erzeugeFall(saat, n);
        bilanz.dazu(vergleicheFall(fall.abstand, fall.breite, fall.trenner));
    }
    return bilanz;
}
