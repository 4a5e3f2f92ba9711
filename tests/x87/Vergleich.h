// The portable computation against the x87 reference, case by case: what the user sees,
// and each step on the way (the conversion's extended value, its rounding to single and
// to double, the quotient, the arctangent, the angle before truncation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bilanz {
    std::uint64_t faelle = 0;
    // Outcomes that differ: the angle, the zero-width outcome, the error class or its message.
    std::uint64_t sichtbar = 0;
    // Steps with other bits, but for the arctangent: a fault wherever they occur.
    std::uint64_t schritte = 0;
    // Arctangents one unit apart from the x87 library's atanl, which is not correctly
    // rounded; and angles before truncation that differ because of them.
    std::uint64_t arctanLetztesBit = 0;
    std::uint64_t gradDurchArctan = 0;
    // Arctangents further apart: a fault.
    std::uint64_t arctanWeiter = 0;
    // The first differences, one line each.
    std::vector<std::string> beispiele;

    void dazu(const Bilanz& andere);
    bool fehlerfrei() const { return sichtbar == 0 && schritte == 0 && arctanWeiter == 0; }
};

// Cases von to bis (excluded) of the seed (tests/rechnung/Faelle.h).
Bilanz vergleiche(std::uint64_t saat, std::uint64_t von, std::uint64_t bis);

// One pair of texts.
Bilanz vergleicheFall(const std::string& abstand, const std::string& breite, char32_t trenner);
