// libFuzzer target: any bytes as a number text and as a pair of field texts.
// Every input must give a value or outcome, or one of the three documented
// errors with its exact message, and the same bits and outcome as the x87 unit
// gives (tests/x87/); anything else aborts the run.
#include "Laufzeit/Fehler.h"
#include "Laufzeit/Textzahl.h"
#include "Winkelberechnung/Winkelberechnung.h"
#include "x87/Vergleich.h"
#include "x87/X87Referenz.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) {
        std::abort();
    }
}

void konvertieren(std::string_view text, char32_t trenner) {
    const std::optional<Extended> wert = textZuExtended(text, trenner);
    pruefen(!wert || !wert->istUnendlich());
    const std::optional<long double> x87 = x87TextZuZahl(text, trenner);
    pruefen(wert.has_value() == x87.has_value());
    pruefen(!wert || *wert == alsExtended(*x87));
    // Trailing blanks never change the outcome.
    const std::optional<Extended> mitBlank = textZuExtended(std::string(text) + ' ', trenner);
    pruefen(wert == mitBlank);
}

void berechnen(std::string_view abstand, std::string_view breite, char32_t trenner) {
    try {
        const Winkelergebnis ergebnis = berechneWinkel(abstand, breite, trenner);
        pruefen(ergebnis.istBreiteNull() ? ergebnis.winkel() == 0
                                         : ergebnis.winkel() >= -179 && ergebnis.winkel() <= 179);
    } catch (const EConvertError& e) {
        // what() is a C string: a typed NUL ends the message there.
        const auto meldung = [](std::string_view text) {
            return std::string("'").append(text).append("' ist kein gültiger Gleitkommawert");
        };
        const std::string_view erhalten = e.what();
        pruefen(erhalten == meldung(abstand).c_str() || erhalten == meldung(breite).c_str());
    } catch (const EZeroDivide& e) {
        pruefen(std::string_view(e.what()) == "Gleitkommadivision durch Null");
    } catch (const EOverflow& e) {
        pruefen(std::string_view(e.what()) == "Gleitkommaüberlauf");
    }
    // Every step as the x87 unit takes it, but for the arctangent's last bit.
    pruefen(vergleicheFall(std::string(abstand), std::string(breite), trenner).fehlerfrei());
}

} // namespace

// The first byte picks the separator; the rest is one text, and split at its
// first line break it is the distance and width pair.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) {
        return 0;
    }
    constexpr char32_t trennerAuswahl[] = {U',', U'.', U'\u066B', U'\U0001D7D8'};
    const char32_t trenner = trennerAuswahl[daten[0] % 4];
    const std::string_view text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);

    konvertieren(text, trenner);
    const std::size_t umbruch = text.find('\n');
    if (umbruch == std::string_view::npos) {
        berechnen(text, "1", trenner);
    } else {
        berechnen(text.substr(0, umbruch), text.substr(umbruch + 1), trenner);
    }
    return 0;
}
