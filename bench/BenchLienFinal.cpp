// The link check of every tree, without a peer: the walk of the third check
// of the validation alone (the other checks not installed) over the shared
// 25-word tree of five clauses, each a verb with its subject noun group
// (determiner, noun and epithet) and an adverb (goal: at most 10 µs a walk);
// and a word alone at the root with an approximation, accepted at the
// first step (goal: at most 20 ns).

#include <benchmark/benchmark.h>

#include "base/containers/Tas.h"
#include "bench/ArbreCinqPropositionsBanc.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/LienFinal.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"

namespace {

struct Contexte {
    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    PassesPhrase passes;
    Contexte()
    {
        InstallePredicats();
        InstalleServicesRegles();
        InstalleCandidatCourant(&candidat);
        passes.verificationsPhrase[2] = ValideLienFinal;
        InstallePassesPhrase(&passes);
    }
    ~Contexte()
    {
        InstallePassesPhrase(nullptr);
        InstalleCandidatCourant(nullptr);
    }
    Contexte(const Contexte&) = delete;
    Contexte& operator=(const Contexte&) = delete;
};

void BM_LienFinalSurVingtCinqMots(benchmark::State& state)
{
    Contexte c;
    static const PropositionBanc propositions[5] = {
        {138, 270, 14, 0}, {138, 270, 14, 52}, {138, 270, 14, 93}, {138, 270, 14, 52}, {138, 270, 14, 93}};
    SArbre* racine = ArbreCinqPropositions(c.tas, propositions);
    if (!ValidePhrase(racine, true)) {
        state.SkipWithError("the fixture tree is refused");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValidePhrase(racine, true));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 10000;
}
BENCHMARK(BM_LienFinalSurVingtCinqMots);

void BM_LienFinalPremiereEtape(benchmark::State& state)
{
    Contexte c;
    SArbre* seul = Feuille(c.tas, 45, 0);
    seul->DonneNoyau()->MetsEcart(2);
    const typCadreNoeud cadre{nullptr, seul, 0, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValideLienFinal(seul, &cadre, 1));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 20;
}
BENCHMARK(BM_LienFinalPremiereEtape);

}  // namespace

BENCHMARK_MAIN();
