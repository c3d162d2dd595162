// The auxiliary of a compound form with its participle's check, without a
// peer: an agreeing form («elle est partie», goal: at most 1 µs) and a
// direct object placed before a participle that must agree with it, with
// its message («les lettres qu’il a écrit», goal: at most 4 µs). Fixture
// readings; the rules' services installed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/NoeudsAccordBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "tests/engine/predicates/accord/MotAccord.h"

namespace {

// The known lexemes assigned: «être», «avoir» and the participle's own.
struct Banc : NoeudsAccordBanc {
    Banc() : NoeudsAccordBanc(true) {}
};

void BM_AuxiliaireFormeAccordee(benchmark::State& state)
{
    Banc banc;
    SArbre* partie = banc.NoeudDeLexie(151, 2, 2, 1, 700, {TraitLexie{0, 2665, 0, 255}});
    SArbre* est = banc.NoeudDeLexie(206, 1, 0, 1, 185);
    partie->AjouteFilsEnTete(est, 47, &banc.tas, 1, 0);
    partie->AjouteFilsEnTete(banc.Noeud(113, 0, 2, 1), 270, &banc.tas, 1, 0);
    const typCadreNoeud haut{nullptr, partie, 0, 0};
    const typCadreNoeud lien{&haut, est, 47, 0};
    for (auto _ : state) {
        VerifieAuxiliaire(&lien, partie, est, 1);
        benchmark::DoNotOptimize(partie);
    }
}
BENCHMARK(BM_AuxiliaireFormeAccordee);

// «les lettres qu’il a écrit»: the participle, its auxiliary, its subject
// and the object «que» before it, rebuilt every thousand runs (each run
// files a detection in the pool).
struct CODAvant {
    CODAvant()
    {
        ecrit = banc.NoeudDeLexie(151, 3, 1, 1, 700, {TraitLexie{0, 2681, 0, 255}});
        a = banc.NoeudDeLexie(206, 2, 0, 1, 110);
        ecrit->AjouteFilsEnTete(a, 47, &banc.tas, 1, 0);
        ecrit->AjouteFilsEnTete(banc.Noeud(113, 1, 1, 1), 270, &banc.tas, 1, 0);
        ecrit->AjouteFilsEnTete(banc.Noeud(126, 0, 2, 2), 74, &banc.tas, 1, 0);
        haut = {nullptr, ecrit, 0, 0};
        lien = {&haut, a, 47, 0};
    }
    Banc banc;
    SArbre* ecrit = nullptr;
    SArbre* a = nullptr;
    typCadreNoeud haut{};
    typCadreNoeud lien{};
};

void BM_AuxiliaireCODAvantAvecMessage(benchmark::State& state)
{
    auto forme = std::make_unique<CODAvant>();
    int n = 0;
    for (auto _ : state) {
        if (++n == 1000) {
            state.PauseTiming();
            forme.reset();
            forme = std::make_unique<CODAvant>();
            n = 0;
            state.ResumeTiming();
        }
        MotAccord* m = Banc::Mot(forme->ecrit);
        m->genre = 1;
        m->nombre = 1;
        VerifieAuxiliaire(&forme->lien, forme->ecrit, forme->a, 1);
        benchmark::DoNotOptimize(m->genre);
    }
}
BENCHMARK(BM_AuxiliaireCODAvantAvecMessage);

}  // namespace

BENCHMARK_MAIN();
