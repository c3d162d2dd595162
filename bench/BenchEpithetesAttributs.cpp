// The epithet rule and the pleonasm pairs of a noun and its qualifier,
// without a peer: the rule on an agreeing epithet (goal: at most 1 µs) and
// the pair table when no row holds, every row tried (goal: at most
// 150 ns). Fixture readings; the rules' services installed.

#include <benchmark/benchmark.h>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PleonasmeParPaires.h"
#include "engine/rules/regles/ReglesDeFonctions.h"

namespace {

using Banc = NoeudsAccordBanc;

// «fleurs blanches»: the plural feminine epithet under its noun.
struct Paire {
    Banc banc;
    SArbre* fleurs = banc.Noeud(45, 0, 2, 2);
    SArbre* blanches = banc.Noeud(51, 1, 2, 2);
    const typCadreNoeud haut{nullptr, fleurs, 0, 0};
    const typCadreNoeud lien{&haut, blanches, 137, 0};
};

void BM_AccordEpitheteAccordee(benchmark::State& state)
{
    Paire p;
    for (auto _ : state) {
        VerifieAccordEpithete(&p.lien, p.fleurs, p.blanches, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_AccordEpitheteAccordee);

void BM_PleonasmeParPairesSansPaire(benchmark::State& state)
{
    Paire p;
    for (auto _ : state) {
        VerifiePleonasmeParPaires(p.fleurs, &p.lien);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PleonasmeParPairesSansPaire);

}  // namespace

BENCHMARK_MAIN();
