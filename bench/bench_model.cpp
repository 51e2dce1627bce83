// Micro-benchmarks of the game model: the four-in-a-row test, a move, a save and a load.
#include "model/basegv.h"
#include "plateau_ascii.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Seven moves as played: player 1 holds (1, 1) to (3, 1) and drops the seventh token at
// (4, 1), completing the row, or, when not winning, far away at (7, 1).
TGorvane partieAvecLigne(bool gagnante)
{
    TGorvane g = partieJouee({1, 1, 2, 2, 3, 3, gagnante ? 4 : 7});
    g.Gagnant = 0;  // the benchmarks run the test again on the last cell
    return g;
}

void alignementGagnant(benchmark::State &state)
{
    TGorvane g = partieAvecLigne(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Alignement(4, 1));
}
BENCHMARK(alignementGagnant);

void alignementSansLigne(benchmark::State &state)
{
    TGorvane g = partieAvecLigne(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Alignement(3, 1));
}
BENCHMARK(alignementSansLigne);

void nouveauCoup(benchmark::State &state)
{
    TGorvane g;
    for (auto _ : state) {
        g.Coup = 20;
        g.NouveauCoup();
        benchmark::DoNotOptimize(g.Plateaux[21]);
    }
}
BENCHMARK(nouveauCoup);

void enregistrerEtCharger(benchmark::State &state)
{
    const std::string nom =
        (std::filesystem::temp_directory_path() / ("grv-bench-" + std::to_string(::getpid()) + ".grv")).string();
    const TGorvane g = partieAvecLigne(true);
    for (auto _ : state) {
        TGorvane relu;
        if (!g.Enregistrer(nom) || !relu.Charger(nom))
            state.SkipWithError("save or load failed");
        benchmark::DoNotOptimize(relu);
    }
    std::remove(nom.c_str());
}
BENCHMARK(enregistrerEtCharger)->Unit(benchmark::kMicrosecond);

void versEtDepuisOctets(benchmark::State &state)
{
    const TGorvane g = partieAvecLigne(true);
    for (auto _ : state) {
        const auto octets = g.VersOctets();
        TGorvane relu;
        benchmark::DoNotOptimize(relu.DepuisOctets(octets.data(), octets.size()));
    }
}
BENCHMARK(versEtDepuisOctets);

}  // namespace
