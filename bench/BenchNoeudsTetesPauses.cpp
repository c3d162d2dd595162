// The node tests of the rule conditions on the head word and the comma
// pauses by node category. Without a peer: a head-word test called on
// leaves of several categories (goal: at most 10 ns per call; the items are
// the calls), and AdmetPauseSelonCategorie on a leaf of every node category
// 0 to 575 and on single categories that stop at each kind of step or fall
// through them all (goal: at most 20 ns per call, whatever the category).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// A leaf of every node category 0-575 over readings of eight word
// categories.
struct Banc {
    Banc()
    {
        const uint16_t categories[] = {45, 51, 157, 164, 108, 151, 53, 35};
        for (uint16_t c = 0; c <= 575; ++c) {
            auto& lexie = lexies.emplace_back(&tas, categories[c % 8], std::vector<TraitLexie>{});
            auto* m = new (&tas) MasquesEssai<Mot>();
            m->Initialise(2, 3, "mot", "mot", 3, 0, &lexie);
            m->MetsPoids(128);
            auto* n = new (&tas) SArbre(m, &tas);
            n->MetsCategorie(c);
            noeuds.push_back(n);
        }
    }
    Tas tas{1 << 22, 1 << 22};
    std::deque<LexieEssaiMot> lexies;
    std::vector<SArbre*> noeuds;
};

Banc& DonneBanc()
{
    static Banc b;
    return b;
}

template <bool (*Test)(SArbre*)>
void TestSurFeuilles(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    const std::vector<SArbre*> feuilles(b.noeuds.begin(), b.noeuds.begin() + 16);
    for (auto _ : etat)
        for (SArbre* n : feuilles) benchmark::DoNotOptimize(Test(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(feuilles.size()));
}
BENCHMARK(TestSurFeuilles<&NoyauEstConjonctionDeCoordination>)->Name("NoyauEstConjonctionDeCoordination");
BENCHMARK(TestSurFeuilles<&NoyauPasPronomPersonnel>)->Name("NoyauPasPronomPersonnel");
BENCHMARK(TestSurFeuilles<&EstClasse633OuNoyauNom>)->Name("EstClasse633OuNoyauNom");

void PauseToutesCategories(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    for (auto _ : etat)
        for (SArbre* n : b.noeuds) benchmark::DoNotOptimize(AdmetPauseSelonCategorie(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.noeuds.size()));
}
BENCHMARK(PauseToutesCategories);

// One category: 489 (class 622), 432 (the list), 45 (the last list), 53 and
// 0 (no step admits them), 287 (the child test), 131 (the pronoun test), 37
// (the lexeme case).
void PauseUneCategorie(benchmark::State& etat)
{
    SArbre* n = DonneBanc().noeuds[static_cast<std::size_t>(etat.range(0))];
    for (auto _ : etat) benchmark::DoNotOptimize(AdmetPauseSelonCategorie(n));
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(PauseUneCategorie)->Arg(489)->Arg(432)->Arg(45)->Arg(53)->Arg(0)->Arg(287)->Arg(131)->Arg(37);

void RefusPause(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    for (auto _ : etat)
        for (SArbre* n : b.noeuds) benchmark::DoNotOptimize(EstNoeudRefusantPause(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.noeuds.size()));
}
BENCHMARK(RefusPause);

}  // namespace

BENCHMARK_MAIN();
