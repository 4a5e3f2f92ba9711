// One number in the x87 extended format (sign, 15-bit exponent, 64-bit significand
// with its integer bit), and the few operations the number conversion and the angle
// need, each rounded as the x87 unit rounds at 64-bit precision: to nearest, ties to
// even, with subnormals, and to infinity past the largest finite value. Written on
// integers alone, so every processor and compiler gives the same bits; the C++ type
// long double is this format only on x86 and serves only the tests as their reference.
#pragma once

#include <cstdint>

class Extended {
public:
    // Positive zero.
    constexpr Extended() = default;

    // The fields as the x87 unit holds them: the biased exponent is 0 for zero and the
    // subnormals, 0x7FFF for infinity, and the significand carries the integer bit.
    static constexpr Extended ausFeldern(bool negativ, std::uint16_t exponent,
                                         std::uint64_t signifikand) {
        return Extended(negativ, exponent, signifikand);
    }
    // signifikand * 2^zweierExponent, a positive value that the format holds exactly
    // (the significand's top bit set, the value a normal extended number): how the
    // constant tables write their values.
    static constexpr Extended genau(std::uint64_t signifikand, int zweierExponent) {
        return Extended(false, static_cast<std::uint16_t>(zweierExponent + exponentVersatz),
                        signifikand);
    }
    // (hoch * 2^64 + tief + rest) * 2^zweierExponent rounded to extended, where rest
    // stands for some amount above zero and below one when mitRest, else for zero: the
    // last step of every operation, open to code that computes wider on its own.
    static Extended gerundet(bool negativ, std::uint64_t hoch, std::uint64_t tief, bool mitRest,
                             std::int64_t zweierExponent);
    // Exact: every float and every double is an extended number. Finite values only.
    static Extended ausFloat(float wert);
    static Extended ausDouble(double wert);
    // The arctangent of a finite double in radians, correctly rounded to extended.
    static Extended arctan(double wert);

    bool negativ() const { return negativ_; }
    std::uint16_t exponent() const { return exponent_; }
    std::uint64_t signifikand() const { return signifikand_; }
    bool istNull() const { return signifikand_ == 0; }
    bool istUnendlich() const { return exponent_ == 0x7FFF; }

    Extended negiert() const { return Extended(!negativ_, exponent_, signifikand_); }
    // Rounded to nearest, ties to even, with subnormals; infinite past the largest
    // finite value.
    float zuFloat() const;
    double zuDouble() const;

    // Finite operands only; the divisor not zero; the summands of the same sign (all
    // the conversion adds is a digit to a value of its sign).
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended operator+(Extended a, Extended b);

    // The same bits: +0 and -0 differ.
    friend bool operator==(const Extended&, const Extended&) = default;

    // A normal number's value is signifikand * 2^(exponent - exponentVersatz), a
    // subnormal's signifikand * 2^(1 - exponentVersatz).
    static constexpr int exponentVersatz = 16383 + 63;

private:
    constexpr Extended(bool negativ, std::uint16_t exponent, std::uint64_t signifikand)
        : negativ_(negativ), exponent_(exponent), signifikand_(signifikand) {}

    bool negativ_ = false;
    std::uint16_t exponent_ = 0;
    std::uint64_t signifikand_ = 0;
};
