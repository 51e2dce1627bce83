// Micro-benchmarks of the game model: the four-in-a-row test, a move, a save and a load.
#include "basegv.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

TGorvane partieAvecLigne(bool gagnante)
{
    TGorvane g;
    g.Coup = 7;
    for (int c = 1; c <= 3; ++c)
        g.Plateaux[7][c][1] = 1;
    g.Plateaux[7][4][1] = gagnante ? 1 : 2;
    return g;
}

void alignementGagnant(benchmark::State &state)
{
    TGorvane g = partieAvecLigne(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.Alignement(3, 1));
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
