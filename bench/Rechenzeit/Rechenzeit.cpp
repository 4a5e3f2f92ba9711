// Calls per second of berechneWinkel on typical field texts, and the heap
// allocations per call, counted through the global operator new.
#include "Allokationen.h"
#include "Laufzeit/Fehler.h"
#include "Laufzeit/Textzahl.h"
#include "Winkelberechnung/Winkelberechnung.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Felder = std::pair<std::string_view, std::string_view>;

// Angles and the zero-width outcome: the path a user is on almost always.
const std::vector<Felder> erfolg = {
    {"10", "5"}, {"2,5", "1,5"}, {"0,001", "10"}, {"10", "1e-40"}, {"10", "0"},
};
// Malformed texts and the two arithmetic errors: each call throws.
const std::vector<Felder> fehler = {
    {"abc", "5"}, {"10m", "5"}, {"", "5"}, {"0", "5"}, {"1e40", "1"},
};
// Mostly good texts with now and then a typing error.
const std::vector<Felder> mischung = {
    {"10", "5"},    {"2,5", "1,5"}, {"0,001", "10"}, {"10", "1e-40"},
    {"10", "2,5m"}, {"100", "20"},  {"3", "4"},      {"- 5", "5"},
};

// Allocations are counted around the calls alone, not the benchmark's own work. The
// texts are typed as in a German locale, with the comma as the decimal separator.
void rechnen(benchmark::State& state, const std::vector<Felder>& felder) {
    std::size_t i = 0;
    long allokiert = 0;
    for (auto _ : state) {
        const Felder& f = felder[i];
        i = i + 1 == felder.size() ? 0 : i + 1;
        const long vorher = allokationenBisher();
        try {
            benchmark::DoNotOptimize(berechneWinkel(f.first, f.second, U','));
        } catch (const Exception& e) {
            benchmark::DoNotOptimize(e.what());
        }
        allokiert += allokationenBisher() - vorher;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/call"] =
        static_cast<double>(allokiert) / static_cast<double>(state.iterations());
}

void BM_erfolg(benchmark::State& state) {
    rechnen(state, erfolg);
}
void BM_fehler(benchmark::State& state) {
    rechnen(state, fehler);
}
void BM_mischung(benchmark::State& state) {
    rechnen(state, mischung);
}

// A 100,000-digit text against copying it: the conversion is linear and cheap.
const std::string langerText = "0," + std::string(100000, '0') + "1";

void BM_langerText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(textZuExtended(langerText, U','));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(langerText.size()));
}

void BM_langerTextKopieren(benchmark::State& state) {
    for (auto _ : state) {
        std::string kopie = langerText;
        benchmark::DoNotOptimize(kopie.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(langerText.size()));
}

} // namespace

BENCHMARK(BM_erfolg);
BENCHMARK(BM_fehler);
BENCHMARK(BM_mischung);
BENCHMARK(BM_langerText);
BENCHMARK(BM_langerTextKopieren);

BENCHMARK_MAIN();
