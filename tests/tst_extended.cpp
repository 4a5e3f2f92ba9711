// The x87 extended format on integers: each operation rounded to nearest even at 64
// bits, with subnormals, overflow to infinity and underflow to zero; the roundings to
// single and double; the correctly rounded arctangent. The expected bits are the x87
// unit's (arithmetic, roundings) and MPFR's correctly rounded arctangent, written out,
// so every processor is held to the same values.
#include "Laufzeit/Extended.h"

#include <QtTest>

#include <bit>
#include <cmath>

// QVariant carries the rows' values, so Extended must be a declared metatype before addColumn and
// QFETCH name it. The macro specialises a Qt template and therefore stands at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Extended)

namespace {

// The fields as the x87 unit holds them: sign, biased exponent, significand.
Extended X(int negativ, std::uint16_t exponent, std::uint64_t signifikand) {
    // The top bit of the significand is the integer bit, written out and not implied. A normal
    // value is signifikand / 2^63 * 2^(exponent - 0x3FFF): X(0, 0x4000, 0xC000000000000000) is 1.5
    // * 2 = 3. Exponent 0 uses the scale of exponent 1, and there the top bit is clear.
    return Extended::ausFeldern(negativ != 0, exponent, signifikand);
}

// Comparing this text compares all three fields, so minus zero differs from plus zero, and a
// failed QCOMPARE prints readable bits. The cast is needed because %llX expects unsigned long
// long, which std::uint64_t need not be.
QByteArray felder(const Extended& x) {
    return QString::asprintf("%c 0x%04X 0x%016llX", x.negativ() ? '-' : '+', x.exponent(),
                             static_cast<unsigned long long>(x.signifikand()))
        .toLatin1();
}

} // namespace

// Qt Test calls each private slot as a test, except that a slot ending in _data fills the table
// for the slot of the same name, which then runs once per row. The two names must stay in step.
class TestExtended : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void zuFloat_data();
    void zuFloat();
    void zuDouble_data();
    void zuDouble();
    void ausFloatUndDouble();
    void arctan_data();
    void arctan();
};

void TestExtended::rechnen_data() {
    // QFETCH finds a column by this name and needs this exact type, and the values streamed into a
    // row must follow the order of the addColumn calls.
    QTest::addColumn<char>("op");
    QTest::addColumn<Extended>("a");
    QTest::addColumn<Extended>("b");
    QTest::addColumn<Extended>("erwartet");

    const auto zeile = [](const char* name, char op, Extended a, Extended b, Extended erwartet) {
        QTest::newRow(name) << op << a << b << erwartet;
    };
    // 3 * 7 = 21, which is 1.3125 * 2^4.
    zeile("small product", '*', X(0, 0x4000, 0xC000000000000000), X(0, 0x4001, 0xE000000000000000),
          X(0, 0x4003, 0xA800000000000000));
    // The exponent 0x403E makes one unit of the significand worth 1. The exact product ends in 1.5
    // units, halfway between 1 and 2, and the even 2 wins. The next row ends in 4.5 and goes down
    // to 4.
    zeile("tie rounds up to even", '*', X(0, 0x403E, 0x8000000000000001),
          X(0, 0x3FFF, 0xC000000000000000), X(0, 0x403E, 0xC000000000000002));
    zeile("tie stays on even", '*', X(0, 0x403E, 0x8000000000000003),
          X(0, 0x3FFF, 0xC000000000000000), X(0, 0x403E, 0xC000000000000004));
    zeile("above half rounds up", '*', X(0, 0x3FFF, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x3FFF, 0xFFFFFFFFFFFFFFFF), X(0, 0x4000, 0xFFFFFFFFFFFFFFFE));
    zeile("negative times positive", '*', X(1, 0x4000, 0xA000000000000000),
          X(0, 0x4001, 0x8000000000000000), X(1, 0x4002, 0xA000000000000000));
    zeile("minus zero times positive", '*', X(1, 0x0000, 0x0000000000000000),
          X(0, 0x4001, 0x8000000000000000), X(1, 0x0000, 0x0000000000000000));
    zeile("largest finite stays", '*', X(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x3FFF, 0x8000000000000000), X(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF));
    zeile("overflow to infinity", '*', X(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x4000, 0x8000000000000000), X(0, 0x7FFF, 0x8000000000000000));
    // Halving the smallest normal cannot lower the exponent field any further, so the significand
    // moves right by one instead and the integer bit is lost.
    zeile("into the subnormals exactly", '*', X(0, 0x0001, 0x8000000000000000),
          X(0, 0x3FFE, 0x8000000000000000), X(0, 0x0000, 0x4000000000000000));
    zeile("rounded among the subnormals", '*', X(0, 0x3FFF, 0x8000000000000001),
          X(0, 0x0002, 0x8000000000000000), X(0, 0x0002, 0x8000000000000001));
    // The exact result is 0.5 of the smallest unit, halfway between 0 and 1, and 0 is even. The
    // next two rows, at 0.75 and 0.25 units, fall on either side of that tie.
    zeile("half the smallest subnormal ties to zero", '*', X(0, 0x0000, 0x0000000000000001),
          X(0, 0x3FFE, 0x8000000000000000), X(0, 0x0000, 0x0000000000000000));
    zeile("three quarters of it round up to it", '*', X(0, 0x0000, 0x0000000000000001),
          X(0, 0x3FFE, 0xC000000000000000), X(0, 0x0000, 0x0000000000000001));
    zeile("a quarter of it is zero", '*', X(0, 0x0000, 0x0000000000000001),
          X(0, 0x3FFD, 0x8000000000000000), X(0, 0x0000, 0x0000000000000000));
    // The product is 2^63 - 0.5 subnormal units, a tie that goes to the even 2^63. This carry sets
    // the integer bit, so the exponent field has to become 1.
    zeile("just below the smallest normal rounds up to it", '*', X(0, 0x3FFE, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x0001, 0x8000000000000000), X(0, 0x0001, 0x8000000000000000));
    // The quotient leaves a remainder of 2/3 unit and rounds up to ...AB; ten by three leaves 1/3
    // unit and rounds down.
    zeile("one third", '/', X(0, 0x3FFF, 0x8000000000000000), X(0, 0x4000, 0xC000000000000000),
          X(0, 0x3FFD, 0xAAAAAAAAAAAAAAAB));
    zeile("ten by three", '/', X(0, 0x4002, 0xA000000000000000), X(0, 0x4000, 0xC000000000000000),
          X(0, 0x4000, 0xD555555555555555));
    zeile("exact quotient", '/', X(0, 0x4003, 0xD800000000000000), X(0, 0x4000, 0xC000000000000000),
          X(0, 0x4002, 0x9000000000000000));
    zeile("negative dividend", '/', X(1, 0x3FFF, 0x8000000000000000),
          X(0, 0x4002, 0xA000000000000000), X(1, 0x3FFB, 0xCCCCCCCCCCCCCCCD));
    zeile("zero dividend", '/', X(0, 0x0000, 0x0000000000000000), X(0, 0x4001, 0xE000000000000000),
          X(0, 0x0000, 0x0000000000000000));
    zeile("smallest normal halved", '/', X(0, 0x0001, 0x8000000000000000),
          X(0, 0x4000, 0x8000000000000000), X(0, 0x0000, 0x4000000000000000));
    // 2^63 / 3 units leave 2/3 of a unit, so the last digit goes from A to B. The rounding must
    // happen at the subnormal position.
    zeile("subnormal quotient rounded", '/', X(0, 0x0001, 0x8000000000000000),
          X(0, 0x4000, 0xC000000000000000), X(0, 0x0000, 0x2AAAAAAAAAAAAAAB));
    zeile("large by small overflows", '/', X(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x3FFE, 0x8000000000000000), X(0, 0x7FFF, 0x8000000000000000));
    zeile("small by large is zero", '/', X(0, 0x0000, 0x0000000000000001),
          X(0, 0x4001, 0x8000000000000000), X(0, 0x0000, 0x0000000000000000));
    // With the divisor D = 2^63 + 1 the quotient is 2^64 - 3 units plus 3/D, so the tiny remainder
    // must not push the last bit up.
    zeile("largest significands", '/', X(0, 0x3FFF, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x3FFF, 0x8000000000000001), X(0, 0x3FFF, 0xFFFFFFFFFFFFFFFD));
    // 1230 + 4 = 1234.
    zeile("digit onto a value", '+', X(0, 0x4009, 0x99C0000000000000),
          X(0, 0x4001, 0x8000000000000000), X(0, 0x4009, 0x9A40000000000000));
    zeile("zero plus value", '+', X(0, 0x0000, 0x0000000000000000),
          X(0, 0x4002, 0x9000000000000000), X(0, 0x4002, 0x9000000000000000));
    zeile("carry out of the top", '+', X(0, 0x403E, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x3FFF, 0x8000000000000000), X(0, 0x403F, 0x8000000000000000));
    // 2^64 - 1 + 2 = 2^64 + 1. From 2^64 on a unit is worth 2, so this is a tie, and the even
    // significand is 2^64 itself. Adding 4 in the next row gives 2^64 + 3, halfway between ...01
    // and ...02, and goes up.
    zeile("carry then tie to even stays", '+', X(0, 0x403E, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x4000, 0x8000000000000000), X(0, 0x403F, 0x8000000000000000));
    zeile("carry then tie to even rounds up", '+', X(0, 0x403E, 0xFFFFFFFFFFFFFFFF),
          X(0, 0x4001, 0x8000000000000000), X(0, 0x403F, 0x8000000000000002));
    // The summand is half a unit plus 2^-63. Bits shifted out during alignment must still count,
    // or this would look like a tie and stay on the even value.
    zeile("tie broken by a far smaller summand", '+', X(0, 0x403F, 0x8000000000000000),
          X(0, 0x3FFF, 0x8000000000000001), X(0, 0x403F, 0x8000000000000001));
    // The exponents differ by 200, more than the width of the significand, so the alignment cannot
    // be a plain 64-bit shift by that distance.
    zeile("far smaller summand vanishes", '+', X(0, 0x3FFF, 0x8000000000000000),
          X(0, 0x3F37, 0x8000000000000000), X(0, 0x3FFF, 0x8000000000000000));
    zeile("negative summands", '+', X(1, 0x3FFF, 0x8000000000000000),
          X(1, 0x3FFE, 0x8000000000000000), X(1, 0x3FFF, 0xC000000000000000));
    // The second summand is exactly half a unit of the first. The tie leaves the odd all-ones
    // significand upwards, and the carry passes the largest exponent.
    zeile("sum overflows", '+', X(0, 0x7FFE, 0xFFFFFFFFFFFFFFFF), X(0, 0x7FBE, 0x8000000000000000),
          X(0, 0x7FFF, 0x8000000000000000));
    zeile("subnormals add", '+', X(0, 0x0000, 0x0000000000000001), X(0, 0x0000, 0x0000000000000001),
          X(0, 0x0000, 0x0000000000000002));
}

void TestExtended::rechnen() {
    QFETCH(char, op);
    QFETCH(Extended, a);
    QFETCH(Extended, b);
    QFETCH(Extended, erwartet);

    // Any op other than '*' and '/' is taken as addition.
    const Extended ergebnis = op == '*' ? a * b : op == '/' ? a / b : a + b;
    QCOMPARE(felder(ergebnis), felder(erwartet));
    // Both orders give the same sum and product.
    if (op != '/') {
        // Swapping also puts the smaller summand on the left, so the sum may not depend on which
        // operand has the larger exponent.
        QCOMPARE(felder(op == '*' ? b * a : b + a), felder(erwartet));
    }
}

void TestExtended::zuFloat_data() {
    QTest::addColumn<Extended>("wert");
    QTest::addColumn<quint32>("erwartet");

    const auto zeile = [](const char* name, Extended wert, quint32 erwartet) {
        QTest::newRow(name) << wert << erwartet;
    };
    zeile("one", X(0, 0x3FFF, 0x8000000000000000), 0x3F800000u);
    // A single keeps 24 of the 64 bits, so its unit is 2^40 here and 0x8000000000 is exactly half
    // of it.
    zeile("tie to even stays", X(0, 0x3FFF, 0x8000008000000000), 0x3F800000u);
    zeile("tie to even rounds up", X(0, 0x3FFF, 0x8000018000000000), 0x3F800002u);
    // The trailing 8 lies below the precision of a double. Rounding to double first would drop it,
    // leave a false tie and give 0x3F800000, so the conversion must round once, straight to
    // single.
    zeile("just past the tie", X(0, 0x3FFF, 0x8000008000000008), 0x3F800001u);
    zeile("largest single", X(0, 0x407E, 0xFFFFFF0000000000), 0x7F7FFFFFu);
    zeile("just below the overflow threshold", X(0, 0x407E, 0xFFFFFF7FFFFFFFFF), 0x7F7FFFFFu);
    // Half a unit above the largest single is a tie, and its odd significand sends it up to 2^128,
    // which is infinity.
    zeile("overflow threshold", X(0, 0x407E, 0xFFFFFF8000000000), 0x7F800000u);
    zeile("negative overflow", X(1, 0x40C7, 0x8000000000000000), 0xFF800000u);
    zeile("smallest subnormal", X(0, 0x3F6A, 0x8000000000000000), 0x00000001u);
    zeile("half the smallest subnormal ties to zero", X(0, 0x3F69, 0x8000000000000000),
          0x00000000u);
    zeile("just above half of it", X(0, 0x3F69, 0x8000000000002000), 0x00000001u);
    // The value is 2^23 - 2^-11 subnormal units and rounds to 2^23. The carry leaves the fraction
    // field and becomes exponent 1.
    zeile("subnormal rounds up into the normals", X(0, 0x3F80, 0xFFFFFFFFC0000000), 0x00800000u);
    zeile("minus zero", X(1, 0x0000, 0x0000000000000000), 0x80000000u);
    zeile("extended subnormal", X(0, 0x0000, 0x0000000000000001), 0x00000000u);
    zeile("infinity", X(0, 0x7FFF, 0x8000000000000000), 0x7F800000u);
}

void TestExtended::zuFloat() {
    QFETCH(Extended, wert);
    QFETCH(quint32, erwartet);

    // Bits are compared because == would take minus zero for zero.
    QCOMPARE(std::bit_cast<quint32>(wert.zuFloat()), erwartet);
}

void TestExtended::zuDouble_data() {
    QTest::addColumn<Extended>("wert");
    QTest::addColumn<quint64>("erwartet");

    const auto zeile = [](const char* name, Extended wert, quint64 erwartet) {
        QTest::newRow(name) << wert << erwartet;
    };
    zeile("one third", X(0, 0x3FFD, 0xAAAAAAAAAAAAAAAB), 0x3FD5555555555555u);
    // A double keeps 53 bits, so its unit is 0x800 here and 0x400 is the half.
    zeile("tie to even", X(0, 0x3FFF, 0x8000000000000400), 0x3FF0000000000000u);
    zeile("largest double", X(0, 0x43FE, 0xFFFFFFFFFFFFF800), 0x7FEFFFFFFFFFFFFFu);
    zeile("overflow", X(0, 0x43FE, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000u);
    // 1.5 units of the smallest double subnormal tie between 1 and 2 and go to the even 2.
    zeile("double subnormal", X(0, 0x3BCD, 0xC000000000000000), 0x0000000000000002u);
    zeile("below the double subnormals", X(0, 0x3BCB, 0x8000000000000000), 0x0000000000000000u);
    zeile("negative", X(1, 0x3FFB, 0xCCCCCCCCCCCCCCCD), 0xBFB999999999999Au);
}

void TestExtended::zuDouble() {
    QFETCH(Extended, wert);
    QFETCH(quint64, erwartet);

    QCOMPARE(std::bit_cast<quint64>(wert.zuDouble()), erwartet);
}

// Every float and double, subnormals and both zeros included, comes in exactly and
// goes back out unchanged.
void TestExtended::ausFloatUndDouble() {
    for (const float f : {0.0f, -0.0f, 1.0f, -2.5f, 0x1p-149f, 0x1.fffffcp-127f, 0x1.fffffep127f}) {
        QCOMPARE(std::bit_cast<quint32>(Extended::ausFloat(f).zuFloat()),
                 std::bit_cast<quint32>(f));
    }
    for (const double d :
         {0.0, -0.0, 0.1, 0x1p-1074, 0x1.fffffffffffffp-1023, 0x1.fffffffffffffp1023}) {
        QCOMPARE(std::bit_cast<quint64>(Extended::ausDouble(d).zuDouble()),
                 std::bit_cast<quint64>(d));
    }
    // A round trip alone would also pass if both directions shared an error, so the fields are
    // checked too. A subnormal single becomes a normal Extended with its integer bit set. The
    // double -0.1 keeps its own 53 bits, ending in D000 and not in the CCCD of a tenth rounded to
    // 64 bits.
    QCOMPARE(felder(Extended::ausFloat(0x1p-149f)), felder(X(0, 0x3F6A, 0x8000000000000000)));
    QCOMPARE(felder(Extended::ausDouble(-0.1)), felder(X(1, 0x3FFB, 0xCCCCCCCCCCCCD000)));
}

void TestExtended::arctan_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<Extended>("erwartet");

    const auto zeile = [](const char* name, double x, Extended erwartet) {
        QTest::newRow(name) << x << erwartet;
    };
    zeile("zero", 0x0p+0, X(0, 0x0000, 0x0000000000000000));
    zeile("minus zero", -0x0p+0, X(1, 0x0000, 0x0000000000000000));
    // arctan x is about x - x^3/3. For 2^-41 the relative difference is near 2^-82/3, far below
    // half a unit at 64 bits, so the argument itself is the rounded result; the same holds at
    // 2^-40.
    zeile("tiny argument is itself", 0x1p-41, X(0, 0x3FD6, 0x8000000000000000));
    zeile("first argument of the series", 0x1p-40, X(0, 0x3FD7, 0x8000000000000000));
    zeile("quarter", 0x1p-2, X(0, 0x3FFC, 0xFADBAFC96406EB15));
    zeile("one", 0x1p+0, X(0, 0x3FFE, 0xC90FDAA22168C235));
    zeile("minus one", -0x1p+0, X(1, 0x3FFE, 0xC90FDAA22168C235));
    // The slope at 1 is 1/2, so a step of 2^-52 adds 2^-53, which is 0x800 units of 2^-64: ...C235
    // becomes ...CA35.
    zeile("just above one", 0x1.0000000000001p+0, X(0, 0x3FFE, 0xC90FDAA22168CA35));
    // The distance to pi/2 is about 1/x, far below a unit. The significand is that of pi/4 with
    // the exponent one higher.
    zeile("large", 0x1.7e43c8800759cp+996, X(0, 0x3FFF, 0xC90FDAA22168C235));
    zeile("largest double", 0x1.fffffffffffffp+1023, X(0, 0x3FFF, 0xC90FDAA22168C235));
    // Where glibc's x87 atanl is one unit too low.
    zeile("glibc one unit low, 21.6", 0x1.58e14263b6a2cp+4, X(0, 0x3FFF, 0xC320BD219B9FB0CB));
    zeile("glibc one unit low, 195.6", 0x1.8746666666666p+7, X(0, 0x3FFF, 0xC8685CAEEE039AA7));
    zeile("glibc one unit low, 672.6", 0x1.504687d6343ebp+9, X(0, 0x3FFF, 0xC8DF21D27E9298B2));
}

void TestExtended::arctan() {
    QFETCH(double, x);
    QFETCH(Extended, erwartet);

    QCOMPARE(felder(Extended::arctan(x)), felder(erwartet));
}

// The test needs no GUI, so main sets up only a QCoreApplication. The .moc include after it brings
// in the meta-object code that Q_OBJECT requires for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestExtended)
#include "tst_extended.moc"
