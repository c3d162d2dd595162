// The agreement of an adjective with its noun, without a peer: the central
// check on an agreeing epithet (goal: at most 150 ns) and on one whose
// gender and number must both be settled (goal: at most 400 ns), and the
// weighing of an epithet in a noun phrase of five words (goal: at most
// 200 ns). Fixture readings; the rules' services installed.

#include <benchmark/benchmark.h>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordAdjectifNom.h"
#include "engine/rules/PonderationsDeterminantEpithete.h"

namespace {

using Banc = NoeudsAccordBanc;

void BM_AccordAdjectifNomAccorde(benchmark::State& state)
{
    Banc banc;
    SArbre* fleurs = banc.Noeud(45, 0, 2, 2);
    SArbre* blanches = banc.Noeud(51, 1, 2, 2);
    const typCadreNoeud haut{nullptr, fleurs, 0, 0};
    const typCadreNoeud lien{&haut, blanches, 137, 0};
    for (auto _ : state) {
        bool n = false;
        bool g = false;
        VerifieAccordAdjectifNom(blanches, fleurs, &lien, true, n, g);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_AccordAdjectifNomAccorde);

void BM_AccordAdjectifNomARegler(benchmark::State& state)
{
    Banc banc;
    SArbre* fleurs = banc.Noeud(45, 0, 2, 2);
    SArbre* blanc = banc.Noeud(51, 1, 1, 1);
    MotAccord* m = Banc::Mot(blanc);
    const typCadreNoeud haut{nullptr, fleurs, 0, 0};
    const typCadreNoeud lien{&haut, blanc, 137, 0};
    for (auto _ : state) {
        m->genre = 1;
        m->nombre = 1;
        m->genreAccord = 0;
        m->nombreAccord = 0;
        bool n = false;
        bool g = false;
        VerifieAccordAdjectifNom(blanc, fleurs, &lien, true, n, g);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_AccordAdjectifNomARegler);

// «la petite table blanche de bois»: the noun with its determiner, an
// adjective before it, a complement after it, and the epithet weighed.
void BM_PondereLienEpitheteCinqMots(benchmark::State& state)
{
    Banc banc;
    SArbre* table = banc.Noeud(45, 2, 2, 1);
    table->AjouteFilsEnTete(banc.Noeud(405, 4, 1, 1), 85, &banc.tas, 2, 0);
    table->AjouteFilsEnTete(banc.Noeud(51, 1, 2, 1), 138, &banc.tas, 1, 0);
    table->AjouteFilsEnTete(banc.Noeud(53, 0, 2, 1), 110, &banc.tas, 1, 0);
    SArbre* blanche = banc.Noeud(51, 3, 2, 1);
    const typCadreNoeud haut{nullptr, table, 0, 0};
    const typCadreNoeud lien{&haut, blanche, 137, 0};
    for (auto _ : state) {
        bool rejette = false;
        PondereLienEpithete(&lien, table, blanche, true, rejette);
        benchmark::DoNotOptimize(rejette);
    }
}
BENCHMARK(BM_PondereLienEpitheteCinqMots);

}  // namespace

BENCHMARK_MAIN();
