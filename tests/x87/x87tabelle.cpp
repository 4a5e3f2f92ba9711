// Writes the table the other processors are checked against (tests/rechnung/
// Tabellenpruefung.cpp): the named edge cases and the generated cases of a seed, each
// with the x87 unit's extended values of both texts and what the user sees.
//
//   x87tabelle <file> <cases> <seed>
#include "rechnung/Faelle.h"
#include "rechnung/Tabelle.h"
#include "x87/X87Referenz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

std::string wert(const std::string& text, char32_t trenner) {
    const std::optional<long double> x87 = x87TextZuZahl(text, trenner);
    return x87 ? felderText(alsExtended(*x87)) : "malformed";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: x87tabelle <file> <cases> <seed>\n");
        return 2;
    }
    std::ofstream datei(argv[1], std::ios::binary);
    const std::uint64_t anzahl = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t saat = std::strtoull(argv[3], nullptr, 10);
    std::vector<Fall> faelle;
    for (const BenannterFall& f : randFaelle()) {
        faelle.push_back(f.fall);
    }
    for (std::uint64_t n = 0; n < anzahl; ++n) {
        faelle.push_back(erzeugeFall(saat, n));
    }
    for (const Fall& f : faelle) {
        datei << tabellenZeile({f, wert(f.abstand, f.trenner), wert(f.breite, f.trenner),
                                x87Ausgang(f.abstand, f.breite, f.trenner)})
              << '\n';
    }
    return datei.good() ? 0 : 1;
}
