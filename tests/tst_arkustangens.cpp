// The arctangent against MPFR's, which is correctly rounded at any precision: a seeded
// sample of arguments from every range the computation meets, and some that glibc's
// x87 atanl rounds wrongly. Our arctangent must give MPFR's 64-bit value every time.
#include "Laufzeit/Extended.h"
#include "Zufall.h"

#include <QtTest>

#include <mpfr.h>

#include <bit>
#include <cmath>

namespace {

// MPFR's value at 64 bits, in the x87 fields; finite and normal in extended.
Extended mpfrArctan(double x) {
    mpfr_t argument, ergebnis;
    mpfr_init2(argument, 53);
    mpfr_init2(ergebnis, 64);
    mpfr_set_d(argument, x, MPFR_RNDN);
    mpfr_atan(ergebnis, argument, MPFR_RNDN);
    Extended wert = Extended::ausDouble(std::copysign(0.0, x));
    if (!mpfr_zero_p(ergebnis)) {
        mpz_t signifikand;
        mpz_init(signifikand);
        // ergebnis = signifikand * 2^exponent, the significand 64 bits wide.
        const mpfr_exp_t exponent = mpfr_get_z_2exp(signifikand, ergebnis);
        const bool negativ = mpz_sgn(signifikand) < 0;
        mpz_abs(signifikand, signifikand);
        std::uint64_t bits = 0;
        mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, signifikand);
        wert = Extended::ausFeldern(
            negativ, static_cast<std::uint16_t>(exponent + Extended::exponentVersatz), bits);
        mpz_clear(signifikand);
    }
    mpfr_clear(argument);
    mpfr_clear(ergebnis);
    return wert;
}

// Arguments as the quotient of two singles makes them, and all doubles.
double argument(Zufall& zufall) {
    switch (zufall.zahl(0, 3)) {
    case 0: {
        const auto breite = static_cast<float>(zufall.zahl(1, 1000000)) / 100.0f;
        const auto abstand = static_cast<float>(zufall.zahl(1, 1000000)) / 100.0f;
        return static_cast<double>(breite) * 0.5 / static_cast<double>(abstand);
    }
    case 1:
        return std::ldexp(static_cast<double>(zufall.naechste() >> 11), -53 + zufall.zahl(-45, 45));
    case 2:
        return std::ldexp(static_cast<double>(zufall.naechste() >> 11),
                          -53 + zufall.zahl(-290, 290));
    default: {
        const double d = std::bit_cast<double>(zufall.naechste());
        return std::isfinite(d) ? d : 1.0;
    }
    }
}

} // namespace

class TestArkustangens : public QObject {
    Q_OBJECT

private slots:
    void wieMpfr();
};

void TestArkustangens::wieMpfr() {
    Zufall zufall(20261218);
    int abweichend = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = zufall.zahl(0, 1) ? argument(zufall) : -argument(zufall);
        const Extended unsere = Extended::arctan(x);
        const Extended mpfr = mpfrArctan(x);
        if (unsere != mpfr && ++abweichend <= 10) {
            qWarning("arctan(%a): %04X:%016llX, MPFR %04X:%016llX", x, unsere.exponent(),
                     static_cast<unsigned long long>(unsere.signifikand()), mpfr.exponent(),
                     static_cast<unsigned long long>(mpfr.signifikand()));
        }
    }
    QCOMPARE(abweichend, 0);
}

QTEST_GUILESS_MAIN(TestArkustangens)
#include "tst_arkustangens.moc"
