// The viewing-angle computation from the two typed texts: angles, the zero-width
// outcome, and the three errors with their exact messages, in the order the
// texts are read.
#include "Laufzeit/Fehler.h"
#include "Winkelberechnung/Winkelberechnung.h"

#include <QtTest>

namespace {

// In the table '#' stands for the decimal separator in use and '%' for the other
// one of comma and full stop, which is then just a foreign character.
QByteArray angepasst(QByteArray text, char trenner) {
    const char anderer = trenner == ',' ? '.' : ',';
    // The by-value copy is edited, so the row keeps its placeholders for the next pass. With a
    // comma "2#5" becomes "2,5" and "1%000" becomes "1.000"; with a full stop it is the other way
    // round.
    return text.replace('%', QByteArray(1, anderer)).replace('#', QByteArray(1, trenner));
}

// The outcome as one line: the angle, "Breite ?", or the error's class and message.
QByteArray ausgang(const QByteArray& abstand, const QByteArray& breite, char32_t trenner) {
    try {
        const Winkelergebnis ergebnis =
            berechneWinkel(abstand.toStdString(), breite.toStdString(), trenner);
        return ergebnis.istBreiteNull() ? QByteArray("Breite ?")
                                        : QByteArray::number(ergebnis.winkel());
    } catch (const EConvertError& e) {
        return QByteArray("EConvertError ") + e.what();
    } catch (const EZeroDivide& e) {
        return QByteArray("EZeroDivide ") + e.what();
    } catch (const EOverflow& e) {
        return QByteArray("EOverflow ") + e.what();
    } catch (const std::exception& e) {
        // Stands last so that the three specific handlers win. Its prefix occurs in no expected
        // text, so a foreign exception shows up as a failed comparison that carries its message.
        return QByteArray("unexpected ") + e.what();
    }
}

// The message quotes the text as typed, blanks included. Placeholders may stay in it, because
// berechnen() adapts the expected text with the same separator as the input.
QByteArray konvertierFehler(const QByteArray& text) {
    return "EConvertError '" + text + "' ist kein gültiger Gleitkommawert";
}

const QByteArray nullDivision = "EZeroDivide Gleitkommadivision durch Null";
const QByteArray ueberlauf = "EOverflow Gleitkommaüberlauf";

} // namespace

class TestWinkelberechnung : public QObject {
    Q_OBJECT

private slots:
    void berechnen_data();
    void berechnen();
};

// Column names and types must match the QFETCH calls in berechnen(), and their order the streaming
// order in zeile.
void TestWinkelberechnung::berechnen_data() {
    QTest::addColumn<QByteArray>("abstand");
    QTest::addColumn<QByteArray>("breite");
    QTest::addColumn<QByteArray>("erwartet");

    const auto zeile = [](const char* name, const QByteArray& abstand, const QByteArray& breite,
                          const QByteArray& erwartet) {
        QTest::newRow(name) << abstand << breite << erwartet;
    };
    zeile("typical request", "10", "5", "27");
    zeile("true 90 degrees shows 89", "10", "20", "89");
    zeile("wider than far", "5", "10", "89");
    zeile("one by one", "1", "1", "52");
    zeile("beyond 90 degrees", "2", "7", "119");
    zeile("three by four", "3", "4", "67");
    zeile("fractions", "2#5", "1#5", "33");
    zeile("below one degree", "100", "1", "0");
    zeile("negative distance", "-10", "5", "-27");
    zeile("both negative", "-10", "-5", "27");
    zeile("very close", "0#001", "10", "179");
    zeile("width without integer part", "10", "#5", "2");
    zeile("width ending in separator", "10", "5#", "27");
    zeile("exponent without digits", "10", "5e", "27");
    zeile("width zero", "10", "0", "Breite ?");
    // A zero width is answered before any division: 0 and 0 give "Breite ?", while distance 0 with
    // width 5 further down gives the division error.
    zeile("both zero, no division", "0", "0", "Breite ?");
    zeile("width minus zero", "10", "-0", "Breite ?");
    zeile("width zero in blanks", "10", " 0 ", "Breite ?");
    zeile("width a lone separator", "10", "#", "Breite ?");
    // The width counts as rounded to single precision, whose smallest subnormal is about 1.4e-45.
    // 1e-46 is less than half of that and becomes zero; 1e-40 in the next row stays above zero and
    // gives the angle 0.
    zeile("width rounds to zero", "10", "1e-46", "Breite ?");
    zeile("tiny width is no zero", "10", "1e-40", "0");
    zeile("width 1e-4999", "10", "1e-4999", "Breite ?");
    zeile("zero times any power", "10", "0e4999", "Breite ?");
    zeile("distance zero", "0", "5", nullDivision);
    zeile("distance minus zero", "-0", "5", nullDivision);
    zeile("distance empty", "", "5", konvertierFehler(""));
    zeile("distance read first", "abc", "xyz", konvertierFehler("abc"));
    zeile("malformed distance with zero width", "abc", "0", konvertierFehler("abc"));
    // Two limits apply: 1e40 is readable but too large for single precision and overflows, while
    // 1e5000 and 1e4933 below already fail as text and give the conversion error.
    zeile("distance too large", "1e40", "1", ueberlauf);
    zeile("distance rounded before width is read", "1e40", "xyz", ueberlauf);
    zeile("width too large", "10", "1e40", ueberlauf);
    zeile("exponent 5000", "10", "1e5000", konvertierFehler("1e5000"));
    zeile("beyond extended", "1e4933", "1", konvertierFehler("1e4933"));
    zeile("blank after sign", "10", "- 5", konvertierFehler("- 5"));
    zeile("other separator as group separator", "10", "1%000", konvertierFehler("1%000"));
    zeile("unit after the number", "10m", "5", konvertierFehler("10m"));

    // The boundary is 2^128 - 2^103, halfway between the largest single and 2^128. This text lies
    // just under it and rounds down; the next lies just over it and overflows.
    zeile("just below the single limit", "3#4028235677973366e38", "1", "0");
    zeile("just above the single limit", "3#4028235677973367e38", "1", ueberlauf);
    zeile("negative beyond the limit", "1", "-3#4028235677973367e38", ueberlauf);
    // This integer is 2^64 below the boundary, one step of a 64-bit significand at this size, so
    // it still rounds down. The next row is the boundary itself, and the tie overflows.
    zeile("limit written out, digit by digit just below", "1",
          "340282356779733661619092651384433016832", "179");
    zeile("limit written out", "1", "340282356779733661637539395458142568448", ueberlauf);
    zeile("largest single width", "1", "3#4028234e38", "179");
    zeile("smallest subnormal width", "1", "1#4e-45", "0");
    zeile("width rounds up to a subnormal", "0#000000000000000000000000000000000000000000001",
          "8e-46", "52");
    // Half the smallest subnormal is about 7.006e-46, so 7e-46 becomes zero. With the distance
    // also zero, a width still above zero would end in the division error instead.
    zeile("width rounds down to zero", "0", "7e-46", "Breite ?");
    zeile("subnormal distance", "1e-45", "1", "179");
    zeile("exponent with leading zeros", "1e00000000001", "1e0000000001", "52");
    zeile("zero width with tiny fraction", "10", "0#" + QByteArray(10000, '0') + "1", "Breite ?");
    zeile("tab in width", "10", "5\t", konvertierFehler("5\t"));
    zeile("no-break space in width", "10", "5\xC2\xA0", konvertierFehler("5\xC2\xA0"));
    zeile("Arabic-Indic digits", "\xD9\xA1\xD9\xA0", "5", konvertierFehler("\xD9\xA1\xD9\xA0"));
    zeile("message keeps blanks and umlauts", " 1 0 Ä ", "5", konvertierFehler(" 1 0 Ä "));
    zeile("message keeps markup as typed", "10", "<b>5</b>", konvertierFehler("<b>5</b>"));
}

// Every row once with the comma and once with the full stop as separator.
void TestWinkelberechnung::berechnen() {
    QFETCH(QByteArray, abstand);
    QFETCH(QByteArray, breite);
    QFETCH(QByteArray, erwartet);

    for (const char trenner : {',', '.'}) {
        // QCOMPARE returns on a mismatch, so a failure with the comma leaves the full stop untried
        // for that row.
        QCOMPARE(ausgang(angepasst(abstand, trenner), angepasst(breite, trenner),
                         static_cast<char32_t>(trenner)),
                 angepasst(erwartet, trenner));
    }
}

QTEST_GUILESS_MAIN(TestWinkelberechnung)
#include "tst_winkelberechnung.moc"
