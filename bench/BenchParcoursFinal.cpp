// The final walk over a 20-node tree whose nodes concern none of its
// builders (ArbreVingtNoeudsBanc.h).
// Goal: <= 50 us for the walk.

#include <benchmark/benchmark.h>

#include "bench/ArbreVingtNoeudsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/ReglesPhrase.h"

namespace {

void BM_ParcoursFinalSurVingtNoeuds(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    const typCadreNoeud cadre{nullptr, f.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudDernierePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(f.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
}
BENCHMARK(BM_ParcoursFinalSurVingtNoeuds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
