// Integer look-ups in a fixed bdx::TableHache against std::unordered_map,
// on the same keys and the same sequence of queries (nine present keys for
// one absent). Prints the ratio of the two times per query at the end; the
// goal is a ratio of at most 1.5.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text/TableHache.h"
#include "bench/RapportRatio.h"

namespace {

constexpr int kNbCles = 100000;
constexpr int kNbRequetes = 1 << 16;

struct Donnees {
    std::vector<int> cles;
    std::vector<int> requetes;
    Donnees()
    {
        std::mt19937 alea(1234);
        cles.reserve(kNbCles);
        for (int i = 0; i < kNbCles; ++i) cles.push_back(static_cast<int>(alea() >> 1));
        requetes.reserve(kNbRequetes);
        for (int i = 0; i < kNbRequetes; ++i)
            requetes.push_back(i % 10 == 9 ? -1 - static_cast<int>(alea() >> 2) : cles[alea() % kNbCles]);
    }
};

const Donnees& DonneDonnees()
{
    static const Donnees d;
    return d;
}

void BM_TableHacheFixe(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    bdx::TableHache<int, int> table(113);
    for (int c : d.cles) table.Mets(c, c ^ 0x5555);
    table.Fixe();
    size_t i = 0;
    for (auto _ : etat) {
        int v = 0;
        const bool trouve = table.Contient(d.requetes[i], &v);
        benchmark::DoNotOptimize(trouve);
        benchmark::DoNotOptimize(v);
        i = (i + 1) & (kNbRequetes - 1);
    }
}
BENCHMARK(BM_TableHacheFixe);

void BM_UnorderedMap(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    std::unordered_map<int, int> table;
    for (int c : d.cles) table.emplace(c, c ^ 0x5555);
    size_t i = 0;
    for (auto _ : etat) {
        int v = 0;
        auto it = table.find(d.requetes[i]);
        const bool trouve = it != table.end();
        if (trouve) v = it->second;
        benchmark::DoNotOptimize(trouve);
        benchmark::DoNotOptimize(v);
        i = (i + 1) & (kNbRequetes - 1);
    }
}
BENCHMARK(BM_UnorderedMap);

}  // namespace

int main(int argc, char** argv)
{
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto ratio = rapport_ratio::Ratio(rapporteur.Temps("BM_TableHacheFixe"), rapporteur.Temps("BM_UnorderedMap"));
    if (ratio)
        std::printf("Ratio TableHache / std::unordered_map (integer look-ups): %.2f (goal: at most 1.5)\n", *ratio);
    return 0;
}
