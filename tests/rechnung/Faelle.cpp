/*
 * Makes the inputs for the comparisons, drawn or fixed. erzeugeFall starts a generator for one
 * case, draws the separator and has Texte draw the distance and then the width from it, so a draw
 * added, dropped or moved changes what follows. Texte picks a kind of text by weight and joins it
 * from digits, separator, sign and exponent. randFaelle draws nothing and returns one fixed list.
 */
#include "rechnung/Faelle.h"

#include "Zufall.h"

#include <string_view>

namespace {

class Texte {
public:
    Texte(Zufall& zufall, char trenner) : zufall_(zufall), trenner_(trenner) {}

    std::string text() {
        // The weights add up to 20, one for each case, the default being index 7. A draw of 7 is
        // past the first 6, leaves 1, which is below 2, and gives case 1.
        switch (zufall_.gewichtet({6, 2, 3, 3, 2, 1, 2, 1})) {
        case 0:
            return mitVorzeichen(zahl(1, 6, 0, 6) + exponent(-45, 40));
        case 1:
            return mitVorzeichen(langeZiffern());
        case 2:
            return mitVorzeichen(zahl(1, 25, 0, 25) + grenzExponent());
        case 3:
            return mitVorzeichen(ueberlaufGrenze());
        case 4:
            return mitVorzeichen(subnormalGrenze());
        case 5:
            return null();
        case 6:
            return kaputt();
        default:
            return mitVorzeichen(zahl(0, 17, 0, 17) + exponent(-60, 60));
        }
    }

private:
    std::string ziffern(int anzahl) {
        std::string s;
        for (int i = 0; i < anzahl; ++i) {
            s += static_cast<char>('0' + zufall_.zahl(0, 9));
        }
        return s;
    }

    // von to bis integer digits, then maybe the separator and fraction digits.
    std::string zahl(int von, int bis, int bruchVon, int bruchBis) {
        std::string s = ziffern(zufall_.zahl(von, bis));
        // Without integer digits the separator is always written, so the result is never empty.
        // After digits it comes half the time and can end the text, as in "12,".
        if (s.empty() || zufall_.zahl(0, 1) == 1) {
            s += trenner_;
            s += ziffern(zufall_.zahl(bruchVon, bruchBis));
        }
        return s;
    }

    std::string mitVorzeichen(std::string s) {
        switch (zufall_.gewichtet({8, 1, 1})) {
        case 1:
            return "-" + s;
        case 2:
            return "+" + s;
        default:
            return s;
        }
    }

    // For -45 this gives "e-45" or "E-45", at times with up to five zeros before the 45.
    std::string exponentText(int wert) {
        std::string s(1, zufall_.zahl(0, 1) ? 'e' : 'E');
        if (wert < 0) {
            s += '-';
        } else if (zufall_.zahl(0, 3) == 0) {
            s += '+';
        }
        s += std::string(zufall_.gewichtet({6, 1}) == 1 ? zufall_.zahl(1, 5) : 0, '0');
        return s + std::to_string(wert < 0 ? -wert : wert);
    }

    std::string exponent(int von, int bis) {
        return zufall_.zahl(0, 2) == 0 ? std::string() : exponentText(zufall_.zahl(von, bis));
    }

    // Near the ends of extended precision, of its subnormals, of the written exponent
    // (5000) and of its digit-by-digit reading (500).
    std::string grenzExponent() {
        // The offset moves the exponent to either side of its middle: around 4999 it runs from
        // 4974 to 5024. The index drawn below must match these ten entries.
        constexpr int mitten[] = {4932, -4932, 4951, -4951, 4999, -4999, 500, -500, 5000, -5000};
        const int mitte = mitten[zufall_.zahl(0, 9)];
        return exponentText(mitte + zufall_.zahl(-25, 25));
    }

    std::string langeZiffern() {
        // One text in twenty is this long. Its exponent can bring the value back down: 4930 digits
        // with e-4920 leave at most ten integer digits.
        if (zufall_.zahl(0, 19) == 0) {
            // Around the 4933 digits that still fit into extended precision.
            return ziffern(zufall_.zahl(4925, 4940)) + exponent(-5000, 0);
        }
        const int ganze = zufall_.zahl(0, 60);
        // With no integer digits at least one fraction digit is drawn, so the text always has a
        // digit.
        std::string s = ziffern(ganze) + trenner_ + ziffern(zufall_.zahl(ganze == 0 ? 1 : 0, 60));
        return s + exponent(-40, 40);
    }

    // Around 2^128 - 2^103, from where a value is too large for single precision,
    // written out and in the exponent form, with its last digits changed.
    std::string ueberlaufGrenze() {
        std::string s = "340282356779733661637539395458142568448";
        // At most 24 of the 39 digits are redrawn, so the first 15 stay; with 0 the exact boundary
        // remains.
        const int aendern = zufall_.zahl(0, 24);
        s.replace(s.size() - static_cast<std::size_t>(aendern), static_cast<std::size_t>(aendern),
                  ziffern(aendern));
        if (zufall_.zahl(0, 1) == 0) {
            return s;
        }
        // A view into s, which must not change before the return below copies it. With all 38
        // digits the exponent form equals the written-out number; with 8 it is cut to
        // 3.40282356e38, below the boundary.
        const std::string_view rest(s.data() + 1, static_cast<std::size_t>(zufall_.zahl(8, 38)));
        return s.substr(0, 1) + trenner_ + std::string(rest) +
               (zufall_.zahl(0, 1) ? "e38" : "E+038");
    }

    // Around the smallest single subnormal, half of it, and the smallest normal single.
    std::string subnormalGrenze() {
        constexpr std::string_view anfaenge[] = {"14012984643", "7006492321", "11754943508"};
        constexpr int exponenten[] = {-45, -46, -38};
        // One index for both arrays, which must stay in step. With k = 1, three digits kept and 58
        // drawn, the text is "7,00658e-46", just above the half.
        const int k = zufall_.zahl(0, 2);
        return std::string(anfaenge[k].substr(0, 1)) + trenner_ +
               std::string(anfaenge[k].substr(1, static_cast<std::size_t>(zufall_.zahl(0, 9)))) +
               ziffern(zufall_.zahl(0, 20)) + "e" + std::to_string(exponenten[k]);
    }

    // The forms bring their own signs, so text() adds none. The upper end of the draw, 8, must
    // follow the list of nine.
    std::string null() {
        const std::string t(1, trenner_);
        const std::string formen[] = {"0",
                                      "-0",
                                      "+0",
                                      std::string("0").append(t).append("000"),
                                      "-0e4999",
                                      t,
                                      std::string("-").append(t),
                                      " 0 ",
                                      "0e-5000"};
        return formen[zufall_.zahl(0, 8)];
    }

    // What a slip of the keyboard gives: the other separator, tabs, letters, blanks in
    // the wrong place, signs twice.
    std::string kaputt() {
        // Both separators are in the stock already, so adding trenner_ makes the case's own one
        // twice as likely as the other. Length 0 gives an empty text.
        const std::string vorrat = std::string("0123456789eE+- \tx,.") + trenner_;
        std::string s;
        const int laenge = zufall_.zahl(0, 12);
        for (int i = 0; i < laenge; ++i) {
            s += vorrat[static_cast<std::size_t>(
                zufall_.zahl(0, static_cast<int>(vorrat.size()) - 1))];
        }
        return s;
    }

    // A reference, so the second text goes on drawing where the first ended; the generator must
    // outlive this object.
    Zufall& zufall_;
    char trenner_;
};

} // namespace

// The factor is odd, so under one saat no two numbers start from the same state; nummer 0 starts
// from saat itself.
Fall erzeugeFall(std::uint64_t saat, std::uint64_t nummer) {
    // Each case its own generator: the same case whichever cases ran before it.
    Zufall zufall(saat ^ (nummer * 0xD1B54A32D192ED03u));
    zufall.naechste();
    const char trenner = zufall.zahl(0, 1) ? ',' : '.';
    Texte texte(zufall, trenner);
    Fall fall;
    fall.abstand = texte.text();
    fall.breite = texte.text();
    fall.trenner = static_cast<char32_t>(trenner);
    return fall;
}

const std::vector<BenannterFall>& randFaelle() {
    static const std::vector<BenannterFall> faelle = [] {
        const std::string nullen4932(4932, '0');
        // 18446744073709551617 is 2^64 + 1, halfway between two neighbours of a 64-bit
        // significand. In the row for the power -5120, 600 fraction digits and e-4520 add up to
        // it, though the number written is 1e-520.
        return std::vector<BenannterFall>{
            {"typical request", {"10", "5", U','}},
            {"fractions with the comma", {"2,5", "1,5", U','}},
            {"fractions with the full stop", {"2.5", "1.5", U'.'}},
            {"the other separator is foreign", {"2.5", "1", U','}},
            {"very close", {"0,001", "10", U','}},
            {"negative zero width", {"10", "-0", U','}},
            {"negative zero distance", {"-0", "5", U','}},
            {"at the single overflow boundary", {"1", "3.40282356779733661637e38", U'.'}},
            {"distance at the single overflow boundary", {"3.40282356779733661637e38", "1", U'.'}},
            {"just below the boundary", {"1", "3.40282356779733661636e38", U'.'}},
            {"boundary written out", {"1", "340282356779733661637539395458142568448", U','}},
            {"boundary written out, one below",
             {"1", "340282356779733661637539395458142568447", U','}},
            {"digit by digit just below the boundary",
             {"1", "340282356779733661619092651384433016832", U','}},
            {"largest extended decade", {"1", "1,18e4932", U','}},
            {"just beyond extended", {"1", "1,19e4932", U','}},
            {"4933 digits fit", {"1", "1" + nullen4932, U','}},
            {"4934 digits overflow", {"1", "1" + nullen4932 + "0", U','}},
            {"extended subnormal", {"1", "4e-4951", U','}},
            {"below the extended subnormals", {"1", "1e-4952", U','}},
            {"exponent 4999 on zero", {"1", "0e4999", U','}},
            {"exponent 5000", {"1", "1e5000", U','}},
            {"exponent -5000", {"1", "1e-5000", U','}},
            {"power -5120 is zero",
             {"1", "1" + std::string(4000, '0') + "," + std::string(600, '0') + "e-4520", U','}},
            {"long fraction", {"3", "0,33333333333333333333333333333333333333333", U','}},
            {"tie in the digits", {"1", "18446744073709551617", U','}},
            {"smallest single subnormal", {"1", "1,4e-45", U','}},
            {"half the smallest subnormal", {"1", "7,006492321624085e-46", U','}},
            {"subnormal distance", {"1e-45", "1", U','}},
            {"blank after sign", {"10", "- 5", U','}},
            {"tab", {"10", "5\t", U','}},
            {"empty", {"", "5", U','}},
            {"lone separator", {"10", ",", U','}},
        };
    }();
    return faelle;
}
