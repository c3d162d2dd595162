// The question checks and the exemptions of the word-combination check on
// fixture trees (no analyser, the code's default settings): the
// exemptions of a plain noun under a verb, which passes every test of the
// list (the worst path), and of the same noun at the root; the question
// checks on a verb node without any question flag. Goals: the exemptions
// <= 300 ns, the question checks <= 100 ns.

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/diagnostics/ExclusionCombinaisons.h"
#include "engine/diagnostics/Interrogatives.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"

namespace {

struct Fixture {
    Fixture()
    {
        verbe = Feuille(tas, 151, 1);
        nom = Feuille(tas, 45, 2);
        sujet = Feuille(tas, 113, 0);
        verbe->AjouteFilsEnTete(nom, 74, &tas, 2, 0);
        verbe->AjouteFilsEnTete(sujet, 270, &tas, 1, 0);
        nom->AjouteFilsEnTete(Feuille(tas, 53, 2), 110, &tas, 1, 0);
        racine = typLien{nullptr, verbe, 0, 0};
        lienNom = typLien{&racine, nom, 74, 0};
        nomRacine = typLien{nullptr, nom, 0, 0};
    }
    Tas tas{1 << 16, 1 << 16};
    SArbre* verbe = nullptr;
    SArbre* nom = nullptr;
    SArbre* sujet = nullptr;
    typLien racine{};
    typLien lienNom{};
    typLien nomRacine{};
};

void BM_EstExclusDesCombinaisonsSousUnVerbe(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(EstExclusDesCombinaisons(&f.lienNom));
    state.counters["ns_objectif"] = 300;
}
BENCHMARK(BM_EstExclusDesCombinaisonsSousUnVerbe);

void BM_EstExclusDesCombinaisonsALaRacine(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(EstExclusDesCombinaisons(&f.nomRacine));
    state.counters["ns_objectif"] = 300;
}
BENCHMARK(BM_EstExclusDesCombinaisonsALaRacine);

void BM_VerifieInterrogativesHorsQuestion(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        VerifieInterrogatives(&f.racine, true);
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 100;
}
BENCHMARK(BM_VerifieInterrogativesHorsQuestion);

}  // namespace

BENCHMARK_MAIN();
