// The review spans and the passes over a finished tree, with absolute goals
// (no peer exists): the review walk over a 25-word tree <= 20 us, the
// sentence passes with empty fixture passes on it <= 5 us, appending one
// span without overlap check <= 20 ns.

#include <benchmark/benchmark.h>

#include <memory>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "bench/ArbreCinqPropositionsBanc.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/ExamenSpans.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace {

// Every clause with the same links.
SArbre* Arbre25(Tas& tas)
{
    static const PropositionBanc propositions[5] = {
        {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}, {137, 270, 60, 57}};
    return ArbreCinqPropositions(tas, propositions);
}

// The constructor installs the candidate before it builds the tree. The destructor's body runs
// before the members are destroyed, so the installed pointer is cleared while the candidate still
// exists.
struct Contexte {
    Tas tas{1 << 20, 1 << 20};
    CandidatArbre candidat;
    SArbre* racine = nullptr;
    Contexte()
    {
        InstalleCandidatCourant(&candidat);
        racine = Arbre25(tas);
    }
    ~Contexte() { InstalleCandidatCourant(nullptr); }
};

void BM_EvalueConditionsArbre25Mots(benchmark::State& state)
{
    Contexte c;
    // An arena apart from the tree's, so that emptying it after each run leaves the tree in place
    // for the next one.
    Tas spans(1 << 16, 1 << 16);
    for (auto _ : state) {
        Liste liste(&spans);
        EvalueConditionsArbre(c.racine, &spans, &liste);
        benchmark::DoNotOptimize(liste.Grandeur);
        // Emptying the arena stays out of the timing; building the list is timed with the walk.
        state.PauseTiming();
        spans.Vide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EvalueConditionsArbre25Mots);

void BM_AppliqueReglesPhrasePassesVides(benchmark::State& state)
{
    Contexte c;
    PassesPhrase passes;
    // Lambdas without captures and with empty bodies, so the time measured is that of the walk and
    // its calls.
    passes.noeudPremierePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.noeudSecondePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.noeudDernierePasse = [](SArbre*, const typCadreNoeud*, bool) {};
    passes.reglesDeFonctions1 = [](SArbre*, const uint8_t*, bool) {};
    passes.reglesDeFonctions2 = [](SArbre*, const uint8_t*, bool) {};
    passes.resoutAntecedents = [](SArbre*, const typCadreNoeud*, bool, EnregistrementAntecedents*) {};
    passes.phraseEntiere = [](SArbre*) {};
    passes.verifieMotFinal = [](Mot*, Mot*, Mot*) {};
    passes.verifieNoeudFinal = [](const typCadreNoeud*, Mot*, Mot*, Mot*, uint8_t) {};
    InstallePassesPhrase(&passes);
    for (auto _ : state) {
        // A new pointer each run: whatever list the call leaves in it is freed within the timed
        // run.
        std::unique_ptr<Liste> anaphores;
        AppliqueReglesPhrase(c.racine, true, &anaphores, nullptr);
        benchmark::DoNotOptimize(anaphores.get());
    }
    // The installed passes are a local of this function, so they are removed before it returns.
    InstallePassesPhrase(nullptr);
}
BENCHMARK(BM_AppliqueReglesPhrasePassesVides);

void BM_AjouteSpanSansChevauchement(benchmark::State& state)
{
    Tas tas(1 << 20, 1 << 20);
    Liste liste(&tas);
    int i = 0;
    for (auto _ : state) {
        // The mask keeps starts within 0 to 255, each span one long: i = 300 gives 44 to 45.
        // Positions therefore come round 16 times before the reset.
        AjouteSpan(&tas, &liste, i & 255, (i & 255) + 1, 281);
        // Bounds the memory at 4096 spans whatever the number of runs, and spreads the cost of
        // pausing over as many appends. The list is emptied before the arena it was built on.
        if (++i == 4096) {
            state.PauseTiming();
            liste.Vide();
            tas.Vide();
            i = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AjouteSpanSansChevauchement);

}  // namespace

BENCHMARK_MAIN();
