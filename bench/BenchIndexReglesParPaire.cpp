// The rule-pair index of the analyser against std::unordered_map on the same
// keys: a table the size of the real rule base (2,654 rules, some with
// category classes), looked up with the pairs a parse asks for (half of them
// without rules, as most any-category look-ups are).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <unordered_map>
#include <vector>

#include "RapportRatio.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/RegleBinaire.h"

namespace {

// A power of two, so that masking with kNbRequetes - 1 brings index 16,383 back to 0 without a
// division.
constexpr std::size_t kNbRequetes = 1 << 14;

struct Donnees {
    std::vector<RegleBinaire> regles;
    IndexReglesParPaire index;
    std::unordered_map<uint32_t, uint32_t> carte;
    std::vector<uint32_t> requetes;  // left << 10 | right
};

const Donnees& DonneDonnees()
{
    // Allocated once and never deleted, so no destructor runs for it at exit.
    static const Donnees* d = [] {
        auto* r = new Donnees;
        std::mt19937 alea(1234);
        std::uniform_int_distribution<int> categorie(0, 574), classe(576, 655), cote(0, 1);
        // A rule in five has a class on the left and a rule in eight one on the right; rules 0,
        // 40, 80 and so on have both. All the numbers stay below 1,024 and fit the ten bits that a
        // packed pair gives each side.
        for (int i = 0; i < 2654; ++i) {
            const uint16_t t = static_cast<uint16_t>(i % 5 == 0 ? classe(alea) : categorie(alea));
            const uint16_t dep = static_cast<uint16_t>(i % 8 == 0 ? classe(alea) : categorie(alea));
            r->regles.push_back({RegleBinaire::Categories(t, dep, 0), static_cast<uint16_t>(1 + i % 299),
                                 static_cast<uint8_t>(cote(alea)), 0, 0, 0, nullptr});
        }
        // This default rule counts in the size given to Construis, which is 2,655.
        r->regles.push_back(RegleBinaire{});
        r->index.Construis(r->regles.data(), r->regles.size(), nullptr);
        // The same pairs in the peer map: every pair the index holds.
        std::vector<uint32_t> presentes;
        // The peer is filled by asking the index for all 1,048,576 pairs, so both give the same
        // answers by construction. The pair (3, 5) gets the key 3 << 10 | 5 = 3077.
        for (uint32_t g = 0; g < 1024; ++g)
            for (uint32_t dr = 0; dr < 1024; ++dr) {
                const uint32_t o = r->index.Cherche(static_cast<uint16_t>(g), static_cast<uint16_t>(dr));
                if (o == IndexReglesParPaire::kAucuneSerie) continue;
                r->carte.emplace(g << 10 | dr, o);
                presentes.push_back(g << 10 | dr);
            }
        // At least one pair must have been found: with none, the upper bound would wrap round to
        // the largest size_t.
        std::uniform_int_distribution<std::size_t> choix(0, presentes.size() - 1);
        std::uniform_int_distribution<uint32_t> quelconque(0, 575);
        // Even requests take a pair that is present; odd ones join a left number from 0 to 575 to
        // the right number 1023.
        for (std::size_t i = 0; i < kNbRequetes; ++i)
            r->requetes.push_back(i % 2 == 0 ? presentes[choix(alea)] : (quelconque(alea) << 10 | 1023u));
        return r;
    }();
    return *d;
}

void BM_IndexReglesParPaire(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    std::size_t i = 0;
    for (auto _ : etat) {
        const uint32_t k = d.requetes[i];
        // Undoes the packing: 3077 gives 3 on the left and 5 on the right.
        benchmark::DoNotOptimize(d.index.Cherche(static_cast<uint16_t>(k >> 10), static_cast<uint16_t>(k & 1023)));
        i = (i + 1) & (kNbRequetes - 1);
    }
}
BENCHMARK(BM_IndexReglesParPaire);

void BM_UnorderedMapPaires(benchmark::State& etat)
{
    const Donnees& d = DonneDonnees();
    std::size_t i = 0;
    for (auto _ : etat) {
        const auto it = d.carte.find(d.requetes[i]);
        // A missing key yields the index's own "no run" value, so both benchmarks produce the same
        // result for a request.
        benchmark::DoNotOptimize(it == d.carte.end() ? IndexReglesParPaire::kAucuneSerie : it->second);
        i = (i + 1) & (kNbRequetes - 1);
    }
}
BENCHMARK(BM_UnorderedMapPaires);

}  // namespace

int main(int argc, char** argv)
{
    // Building the data here keeps it out of both timings.
    const Donnees& d = DonneDonnees();
    std::printf("Pairs: %zu, capacity: %u, rule numbers in runs: %zu\n", d.index.DonneNbPaires(),
                d.index.DonneCapacite(), d.index.DonneTailleSeries() - 1);
    rapport_ratio::RapporteurTemps rapporteur;
    rapport_ratio::Lance(argc, argv, rapporteur);
    const auto ratio =
        rapport_ratio::Ratio(rapporteur.Temps("BM_UnorderedMapPaires"), rapporteur.Temps("BM_IndexReglesParPaire"));
    if (ratio) std::printf("Speed-up of the pair index over std::unordered_map: %.2f (goal: at least 1.5)\n", *ratio);
    return 0;
}
