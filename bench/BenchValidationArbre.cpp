// The validation of a complete tree with the checks the rules install,
// without a peer: the whole validation (precondition, then the checks in
// their order) over a 25-word tree of three clauses whose 6 marked nodes
// each run their mark check (the verbs first-word mark 16, their subjects
// second-word mark 28), every child entered (goal: at most 15 µs); and the
// mark walk's callback on a node without marks, through the pointer the
// validation calls (goal: at most 10 ns).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/PhraseFixeBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typFils.h"
#include "engine/rules/VerificationsMarques.h"

namespace {

struct Banc : PhraseFixeBanc {
    // The head with the child under the function, on the side (1 left, 2
    // right), entered by the walks.
    void Lie(SArbre* tete, SArbre* fils, uint16_t fonction, uint8_t sorte)
    {
        tete->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0);
        const_cast<typFils*>(tete->DonneEntrees())[0].mesDrapeaux &= static_cast<uint16_t>(~typFils::kSansEtendue);
    }
    SArbre* Groupe(int debut, int mots)
    {
        SArbre* nom = Noeud(45, debut + mots - 1);
        for (int i = mots - 2; i >= 0; --i) Lie(nom, Noeud(53, debut + i), 110, 1);
        return nom;
    }
    // A verb of first-word mark 16 with a subject of 2 words (second-word
    // mark 28) and an object of 5 (a noun group with its complement group):
    // 8 words from `debut`.
    SArbre* Proposition(int debut)
    {
        SArbre* v = Noeud(151, debut + 2, 1, 20500);
        v->MetsCategorie(326);
        v->MetsMarques(uint64_t{1} << 16);
        SArbre* objet = Groupe(debut + 3, 3);
        Lie(objet, Groupe(debut + 6, 2), 85, 2);
        Lie(v, objet, 74, 2);
        SArbre* sujet = Groupe(debut, 2);
        sujet->MetsMarquesEtat(uint64_t{1} << 28);
        Lie(v, sujet, 270, 1);
        return v;
    }
};

void BM_ValidationArbreMarque(benchmark::State& state)
{
    Banc banc;
    SArbre* racine = banc.Proposition(0);
    banc.Lie(racine, banc.Proposition(8), 52, 2);
    banc.Lie(racine, banc.Proposition(16), 93, 2);
    banc.Lie(racine, banc.Noeud(190, 24), 219, 2);
    ChronometreValidation(state, racine, 15000);
}
BENCHMARK(BM_ValidationArbreMarque);

void BM_VerifieMarquesNoeudSansMarque(benchmark::State& state)
{
    Banc banc;
    SArbre* n = banc.Noeud(45, 0);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    bool (*volatile verification)(SArbre*, const typCadreNoeud*, uint8_t) = VerifieMarquesNoeud;
    for (auto _ : state) benchmark::DoNotOptimize(verification(n, &cadre, 1));
    state.counters["ns_objectif"] = 10;
}
BENCHMARK(BM_VerifieMarquesNoeudSansMarque);

}  // namespace

BENCHMARK_MAIN();
