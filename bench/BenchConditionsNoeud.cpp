// The node condition codes, goal <= 50 ns per evaluation (absolute: no peer
// exists): every code of 2571-2602 that raises nothing, strict and relaxed,
// on a verb with three children and a walk chain of four links, and codes
// 2571 and 2599 alone, which read the chain.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsNoeud.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    SArbre* Noeud(LexieEssaiMot& lexie, int debut, uint16_t modes = 0, uint16_t temps = 0)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->modes = modes;
        m->temps = temps;
        m->personnes = 4;
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 20, 1 << 20};
};

void BM_CodesDeCondition(benchmark::State& etat)
{
    Banc b;
    LexieEssaiMot verbe(&b.tas, 151);
    LexieEssaiMot nom(&b.tas, 45);
    SArbre* noeud = b.Noeud(verbe, 3, 1, 1);
    for (uint16_t f : {52, 137, 270}) noeud->AjouteFilsEnTete(b.Noeud(nom, 4), f, &b.tas, 2, 0);
    SArbre* haut = b.Noeud(verbe, 0);
    const MaillonParcours l1{nullptr, haut, 0, 0};
    const MaillonParcours l2{&l1, b.Noeud(nom, 1), 52, 0};
    const MaillonParcours l3{&l2, b.Noeud(nom, 2), 137, 0};
    const MaillonParcours l4{&l3, noeud, 52, 0};
    // Every code but 2572 and 2577, which may raise a detection.
    uint16_t codes[30];
    int n = 0;
    for (uint16_t c = 2571; c <= 2602; ++c)
        if (c != 2572 && c != 2577) codes[n++] = c;
    for (auto _ : etat) {
        for (int i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(SatisfaitConditionNoeud(noeud, &l4, codes[i], false));
            benchmark::DoNotOptimize(SatisfaitConditionNoeud(noeud, &l4, codes[i], true));
        }
    }
    etat.SetItemsProcessed(etat.iterations() * n * 2);
}
BENCHMARK(BM_CodesDeCondition);

void BM_CodesDeConditionSurLaChaine(benchmark::State& etat)
{
    Banc b;
    LexieEssaiMot verbe(&b.tas, 151);
    LexieEssaiMot nom(&b.tas, 45);
    SArbre* noeud = b.Noeud(verbe, 3, 1, 1);
    const MaillonParcours l1{nullptr, b.Noeud(verbe, 0), 0, 0};
    const MaillonParcours l2{&l1, b.Noeud(nom, 1), 52, 0};
    const MaillonParcours l3{&l2, b.Noeud(nom, 2), 137, 0};
    const MaillonParcours l4{&l3, noeud, 52, 0};
    for (auto _ : etat) {
        benchmark::DoNotOptimize(SatisfaitConditionNoeud(noeud, &l4, 2571, false));
        benchmark::DoNotOptimize(SatisfaitConditionMaillon(2599, &l4));
    }
    etat.SetItemsProcessed(etat.iterations() * 2);
}
BENCHMARK(BM_CodesDeConditionSurLaChaine);

}  // namespace

BENCHMARK_MAIN();
