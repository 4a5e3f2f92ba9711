// Generated pairs of field texts for the computation's comparisons: plain numbers,
// long digit strings, exponents at the limits of extended precision and of the
// exponent's form, values at the single-precision overflow and subnormal boundaries,
// signed zeros, both separators and malformed texts. Case n of a seed is the same on
// every processor, whatever was drawn before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Fall {
    std::string abstand;
    std::string breite;
    char32_t trenner;
};

Fall erzeugeFall(std::uint64_t saat, std::uint64_t nummer);

// The edge cases by name: each is a row of the comparison, and a line of the table the
// other processors are checked against.
struct BenannterFall {
    const char* name;
    Fall fall;
};
const std::vector<BenannterFall>& randFaelle();
