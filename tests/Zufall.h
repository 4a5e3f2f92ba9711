// A seeded generator of our own for the tests' random cases: the same sequence from a
// seed on every compiler, standard library and processor, so a failing case replays
// anywhere.
#pragma once

#include <cstdint>
#include <initializer_list>

// SplitMix64, and whole numbers drawn from it. The standard library's
// distributions differ between implementations, so a seed would replay only
// where it ran first; these few lines give the same sequence everywhere.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat = 0) : zustand_(saat) {}

    std::uint64_t naechste() {
        std::uint64_t z = zustand_ += 0x9E3779B97F4A7C15u;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // From von to bis, both included, each equally likely: the draws below
    // 2^64 mod n, which would favour the small remainders, are drawn again.
    int zahl(int von, int bis) {
        const auto n = static_cast<std::uint64_t>(std::int64_t{bis} - von) + 1;
        const std::uint64_t verworfen = (0 - n) % n;
        std::uint64_t wurf = naechste();
        while (wurf < verworfen) {
            wurf = naechste();
        }
        return static_cast<int>(von + static_cast<std::int64_t>(wurf % n));
    }

    // The index of one weight, as likely as its share of the sum.
    int gewichtet(std::initializer_list<int> gewichte) {
        int summe = 0;
        for (int g : gewichte) {
            summe += g;
        }
        int wurf = zahl(0, summe - 1);
        int index = 0;
        for (int g : gewichte) {
            if (wurf < g) {
                break;
            }
            wurf -= g;
            ++index;
        }
        return index;
    }

private:
    std::uint64_t zustand_;
};
