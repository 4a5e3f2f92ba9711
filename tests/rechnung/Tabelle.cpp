/*
 * Writes a table entry as one line of six fields and reads such a line back, with an empty
 * optional for a line of the wrong shape. Both input texts pass through hexText and ausHex, so a
 * tab inside them cannot split a field.
 */
#include "rechnung/Tabelle.h"

#include <vector>

namespace {

std::string hexText(const std::string& text) {
    constexpr char ziffern[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : text) {
        hex += ziffern[c >> 4];
        hex += ziffern[c & 15];
    }
    return hex;
}

std::optional<std::string> ausHex(const std::string& hex) {
    const auto wert = [](char c) {
        // Capital digits count as foreign, since hexText writes small ones; "2c" is 2 * 16 + 12 =
        // 44, the comma.
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hoch = wert(hex[i]), tief = wert(hex[i + 1]);
        if (hoch < 0 || tief < 0) {
            return std::nullopt;
        }
        text += static_cast<char>(hoch * 16 + tief);
    }
    return text;
}

} // namespace

std::string tabellenZeile(const Tabelleneintrag& e) {
    return hexText(e.fall.abstand) + '\t' + hexText(e.fall.breite) + '\t' +
           std::to_string(static_cast<unsigned long>(e.fall.trenner)) + '\t' + e.abstandWert +
           '\t' + e.breiteWert + '\t' + e.ausgang;
}

std::optional<Tabelleneintrag> tabellenEintrag(const std::string& zeile) {
    std::vector<std::string> felder(1);
    for (const char c : zeile) {
        // Only the first five tabs separate; a later one stays in the sixth field, the outcome's
        // text.
        if (c == '\t' && felder.size() < 6) {
            felder.emplace_back();
        } else {
            felder.back() += c;
        }
    }
    if (felder.size() != 6) {
        return std::nullopt;
    }
    const std::optional<std::string> abstand = ausHex(felder[0]);
    const std::optional<std::string> breite = ausHex(felder[1]);
    // An empty text is a valid input and passes; the separator's number must be there for
    // std::stoul.
    if (!abstand || !breite || felder[2].empty()) {
        return std::nullopt;
    }
    const auto trenner = static_cast<char32_t>(std::stoul(felder[2]));
    return Tabelleneintrag{{*abstand, *breite, trenner}, felder[3], felder[4], felder[5]};
}
