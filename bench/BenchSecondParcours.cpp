// The second walk: its node checks of the fixed expressions on a node none
// of their steps concerns (a noun of a lexeme no step names, under function
// 74), and the walk's callback over the 20-node tree of
// ArbreVingtNoeudsBanc.h.
// Goals: <= 300 ns for the node checks; <= 30 us for the walk.

#include <benchmark/benchmark.h>

#include "bench/ArbreVingtNoeudsBanc.h"
#include "engine/diagnostics/VerificationsSecondParcours.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/ReglesPhrase.h"

namespace {

void BM_VerifieExpressionsDuNoeudSansEtape(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    SArbre* nom = f.Noeud(f.nomLexie, "maison", 2, 0);
    const typLien racine{nullptr, f.racine, 0, 0};
    const typLien lien{&racine, nom, 74, 0};
    for (auto _ : state) {
        VerifieExpressionsDuNoeud(&lien, true);
        benchmark::DoNotOptimize(nom);
    }
}
BENCHMARK(BM_VerifieExpressionsDuNoeudSansEtape);

void BM_SecondParcoursSurVingtNoeuds(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    const typCadreNoeud cadre{nullptr, f.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudSecondePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(f.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
}
BENCHMARK(BM_SecondParcoursSurVingtNoeuds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
