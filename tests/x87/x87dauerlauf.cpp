// The long comparison against the x87 unit, outside make test for its time:
//
//   x87dauerlauf [<cases> [<seed> [<threads>]]]   (10^8 cases, seed 1, every core)
//
// Prints the counts of tests/x87/Vergleich.h and the first differences; exits with 1
// when a step or an outcome differs.
#include "x87/Vergleich.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

// Splits the numbered cases of one seed into consecutive ranges, runs each range on its own thread
// and merges the tallies into one that decides the printout and the exit code. The threads share
// only read-only inputs and a vector with one slot per thread, so joining is the only
// synchronisation.
int main(int argc, char** argv) {
    const std::uint64_t anzahl = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000;
    const std::uint64_t saat = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    // hardware_concurrency may return 0 when the count is unknown; the default must stay at least
    // 1 because faeden is a divisor below.
    const unsigned faeden = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3]))
                                     : std::max(1u, std::thread::hardware_concurrency());

    const auto beginn = std::chrono::steady_clock::now();
    // Sized before any thread starts, since growing it later would move slots being written.
    std::vector<Bilanz> teile(faeden);
    std::vector<std::thread> laeufe;
    for (unsigned i = 0; i < faeden; ++i) {
        laeufe.emplace_back([&, i] {
            // Multiplying before dividing spreads the remainder: 10 cases on 4 threads give the
            // bounds 0, 2, 5, 7, 10. The index is captured by value because the loop changes it
            // while threads run.
            teile[i] = vergleiche(saat, anzahl * i / faeden, anzahl * (i + 1) / faeden);
        });
    }
    Bilanz bilanz;
    for (unsigned i = 0; i < faeden; ++i) {
        laeufe[i].join();
        // Read only after the join, and merged in index order whichever thread ends first.
        bilanz.dazu(teile[i]);
    }
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();

    std::printf("seed %llu, %llu cases in %.0f s on %u threads\n",
                static_cast<unsigned long long>(saat),
                static_cast<unsigned long long>(bilanz.faelle), sekunden, faeden);
    std::printf("shown otherwise (angle, \"Breite ?\", error class or message): %llu\n",
                static_cast<unsigned long long>(bilanz.sichtbar));
    std::printf("steps otherwise (conversion, to single, to double, quotient, angle): %llu\n",
                static_cast<unsigned long long>(bilanz.schritte));
    std::printf("arctangents one unit from the x87 atanl: %llu; angles before truncation that "
                "differ with them: %llu\n",
                static_cast<unsigned long long>(bilanz.arctanLetztesBit),
                static_cast<unsigned long long>(bilanz.gradDurchArctan));
    std::printf("arctangents further apart: %llu\n",
                static_cast<unsigned long long>(bilanz.arctanWeiter));
    for (const std::string& b : bilanz.beispiele) {
        std::printf("  %s\n", b.c_str());
    }
    return bilanz.fehlerfrei() ? 0 : 1;
}
