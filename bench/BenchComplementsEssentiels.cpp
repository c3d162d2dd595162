// The checks on a verb's expected complements, without a peer: the test the
// rule conditions call (ComplementsSatisfaitsNoeud) on a verb whose set of 8
// candidates awaits its subject and direct object, none retained, the
// deepest path short of a message (goal: at most 300 ns); and the first
// check of the validation over a 25-word tree with 3 such verbs, each with
// its subject attached through the set and its object by a rule (goal: at
// most 10 µs a walk; the first walk settles the objects, the timed ones
// find them settled).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <deque>

#include "bench/PhraseFixeBanc.h"
#include "engine/lexicon/CoocDico.h"
#include "engine/lexicon/EntreeCooc.h"
#include "engine/lexicon/SCoocs.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/rules/predicates/CoocsAttendues.h"

namespace {

struct Banc : PhraseFixeBanc {
    // A conjugated verb of node category 326 whose 8 candidates each need
    // the subject and the direct object, the relations `vues` seen.
    SArbre* Verbe(int debut, uint16_t vues = 0)
    {
        SArbre* v = Noeud(151, debut, 1, 20500);
        v->MetsCategorie(326);
        EntreeCooc* e = entrees.emplace_back().data();
        for (int i = 0; i < 8; ++i) {
            e[i].MetsRelations(0x3);
            e[i].MetsPoids(128);
        }
        auto* dico = new (&tas) CoocDico(nullptr);
        dico->MetsEntrees(e);
        dico->MetsNbEntrees(8);
        auto* modele = new (&tas) SCoocs(dico, &tas);
        v->MetsCoocs(
            new (&tas) SCoocs(*modele, 0xFF, 0, static_cast<uint16_t>(0x3 & ~vues), vues, 0, modele->DonneCandidats()));
        return v;
    }
    SArbre* Groupe(int debut, int mots)
    {
        SArbre* nom = Noeud(45, debut + mots - 1);
        for (int i = mots - 2; i >= 0; --i) nom->AjouteFilsEnTete(Noeud(53, debut + i), 110, &tas, 1, 0);
        return nom;
    }
    // A verb with a subject of 2 words attached through its set and an
    // object of 5 (a noun group with its complement group) attached by a
    // rule: 8 words from `debut`.
    SArbre* Proposition(int debut)
    {
        SArbre* v = Verbe(debut + 2, 0x1);
        SArbre* objet = Groupe(debut + 3, 3);
        objet->AjouteFilsEnTete(Groupe(debut + 6, 2), 85, &tas, 2, 0);
        v->AjouteFilsEnTete(objet, 74, &tas, 2, 0);
        v->AjouteFilsEnTete(Groupe(debut, 2), 270, &tas, 1, 0);
        const_cast<typFils*>(v->DonneEntrees())[0].mesDrapeaux |= typFils::kParCooccurrence;
        return v;
    }

    std::deque<std::array<EntreeCooc, 8>> entrees;
};

void BM_ComplementsSatisfaitsNoeud(benchmark::State& state)
{
    Banc banc;
    SArbre* v = banc.Verbe(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComplementsSatisfaitsNoeud(v));
        benchmark::ClobberMemory();
    }
    state.counters["ns_objectif"] = 300;
}
BENCHMARK(BM_ComplementsSatisfaitsNoeud);

void BM_ValidationDeTroisVerbes(benchmark::State& state)
{
    Banc banc;
    SArbre* racine = banc.Proposition(0);
    racine->AjouteFilsEnTete(banc.Proposition(8), 52, &banc.tas, 2, 0);
    racine->AjouteFilsEnTete(banc.Proposition(16), 93, &banc.tas, 2, 0);
    racine->AjouteFilsEnTete(banc.Noeud(190, 24), 219, &banc.tas, 2, 0);
    ChronometreValidation(state, racine, 10000);
}
BENCHMARK(BM_ValidationDeTroisVerbes);

}  // namespace

BENCHMARK_MAIN();
