// The computation on this processor against the table the x87 unit wrote on x86
// (tests/x87/x87tabelle.cpp): each text's extended value and what the user sees.
// Prints the count and the first differences; exits with 1 if there is any.
//
//   tabellenpruefung <table>
#include "Laufzeit/Textzahl.h"
#include "rechnung/Tabelle.h"

#include <cstdio>
#include <fstream>

namespace {

std::string wert(const std::string& text, char32_t trenner) {
    const std::optional<Extended> wert = textZuExtended(text, trenner);
    return wert ? felderText(*wert) : "malformed";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tabellenpruefung <table>\n");
        return 2;
    }
    std::ifstream datei(argv[1], std::ios::binary);
    if (!datei) {
        std::fprintf(stderr, "tabellenpruefung: cannot read %s\n", argv[1]);
        return 2;
    }
    long zeilen = 0, abweichend = 0;
    std::string zeile;
    while (std::getline(datei, zeile)) {
        ++zeilen;
        const std::optional<Tabelleneintrag> x87 = tabellenEintrag(zeile);
        if (!x87) {
            std::fprintf(stderr, "tabellenpruefung: line %ld is no table line\n", zeilen);
            return 2;
        }
        const Fall& f = x87->fall;
        const Tabelleneintrag hier{f, wert(f.abstand, f.trenner), wert(f.breite, f.trenner),
                                   ausgang(f.abstand, f.breite, f.trenner)};
        if (tabellenZeile(hier) != zeile) {
            if (++abweichend <= 20) {
                std::printf("line %ld:\n  x87  %s\n  here %s\n", zeilen, zeile.c_str(),
                            tabellenZeile(hier).c_str());
            }
        }
    }
    std::printf("%ld lines, %ld differ from the x87 unit's\n", zeilen, abweichend);
    return zeilen > 0 && abweichend == 0 ? 0 : 1;
}
