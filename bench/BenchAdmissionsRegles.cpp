// The node tests of the rule conditions, with absolute goals (no peer
// exists): a walk over a 25-node tree (a descendant test that fails, so
// every node is visited; the listed-function search over a node's children)
// <= 200 ns; SArbre::SansFilsSignificatif and the position and shape tests
// (nothing after the last conjunct, the dependant of function 10 or the
// coordinated participle, the cardinal without digits, the node set apart
// by commas) <= 10 ns; the walks of the rule conditions over the same tree
// (the recursive test of the left children, the nearest node before a
// token) <= 200 ns.

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"

namespace {

// A root with four children (functions 40 to 43, two on each side), each
// with five children of function 20: 25 nodes.
SArbre* Arbre25(Tas& tas)
{
    SArbre* racine = Feuille(tas, 151, 12);
    for (int i = 0; i < 4; ++i) {
        SArbre* fils = Feuille(tas, 45, i);
        for (int j = 0; j < 5; ++j) fils->AjouteFilsEnTete(Feuille(tas, 51, 30 + 5 * i + j), 20, &tas, 2, 0);
        racine->AjouteFilsEnTete(fils, static_cast<uint16_t>(40 + i), &tas, i < 2 ? 2 : 1, 0);
    }
    return racine;
}

bool Jamais(SArbre* n)
{
    return n->DonneCategorie() == 999;
}

void BM_DescendantSurArbre25(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->UnFilsSatisfaitDansSousArbre(Jamais));
    }
}
BENCHMARK(BM_DescendantSurArbre25);

void BM_DonneFilsParmiSurArbre25(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->DonneFilsParmi(12, 110, 43));
    }
}
BENCHMARK(BM_DonneFilsParmiSurArbre25);

void BM_SansFilsSignificatif(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->SansFilsSignificatif(false));
    }
}
BENCHMARK(BM_SansFilsSignificatif);

void BM_RienApresDernierCoordonne(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(RienApresDernierCoordonne(racine));
    }
}
BENCHMARK(BM_RienApresDernierCoordonne);

void BM_ADependant10OuParticipeCoordonne536(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(ADependant10OuParticipeCoordonne536(racine));
    }
}
BENCHMARK(BM_ADependant10OuParticipeCoordonne536);

void BM_EstCardinalNonChiffreSans1137(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* trois = Feuille(tas, 69, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(trois);
        benchmark::DoNotOptimize(EstCardinalNonChiffreSans1137(trois));
    }
}
BENCHMARK(BM_EstCardinalNonChiffreSans1137);

bool JamaisAvecCode(SArbre* n, ValeurArbre, uint16_t)
{
    return n->DonneCategorie() == 999;
}

void BM_UnFilsGaucheSatisfaitAvecCodeDansSousArbre(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->UnFilsGaucheSatisfaitAvecCodeDansSousArbre(JamaisAvecCode, 0));
    }
}
BENCHMARK(BM_UnFilsGaucheSatisfaitAvecCodeDansSousArbre);

bool MotAdjectif(Mot* m, void*)
{
    return m->DonneCategorie() == 51;
}

// Every node of the tree visited; the nearest adjective before token 40.
void BM_ChercheNoeudPrecedentProche(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->ChercheNoeudPrecedentProche(MotAdjectif, nullptr, 40));
    }
}
BENCHMARK(BM_ChercheNoeudPrecedentProche);

void BM_EstDetache(benchmark::State& state)
{
    Tas tas(65536, 65536);
    SArbre* racine = Arbre25(tas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(racine);
        benchmark::DoNotOptimize(racine->EstDetache());
    }
}
BENCHMARK(BM_EstDetache);

}  // namespace

BENCHMARK_MAIN();
