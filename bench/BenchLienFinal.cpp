// The link check of every tree, without a peer: the walk of the third check
// of the validation alone (the other checks not installed) over a 25-word
// tree of three clauses, each a verb with its subject group of 2 words and
// an object group of 5 (goal: at most 10 µs a walk); and a word alone at
// the root with an approximation, accepted at the first step (goal: at most
// 20 ns).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/PassesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/LienFinal.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Banc()
    {
        InstallePredicats();
        InstalleServicesRegles();
        passes.verificationsPhrase[2] = ValideLienFinal;
        InstallePassesPhrase(&passes);
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = 20000u + i;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc()
    {
        InstallePassesPhrase(nullptr);
        OublieTableLexiesConnues();
    }
    Banc(const Banc&) = delete;
    Banc& operator=(const Banc&) = delete;

    SArbre* Noeud(uint16_t categorie, int debut, uint16_t modes = 0)
    {
        lexies.emplace_back(&tas, categorie, std::vector<TraitLexie>{}, std::vector<SememeLexie>{}, 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexies.back());
        m->MetsPoids(128);
        m->genre = 1;
        m->nombre = 1;
        m->personnes = 4;
        m->modes = modes;
        m->temps = modes != 0 ? 1 : 0;
        auto* n = new (&tas) SArbre(m, &tas);
        n->MetsPoids(128);
        return n;
    }
    SArbre* Groupe(int debut, int mots)
    {
        SArbre* nom = Noeud(45, debut + mots - 1);
        for (int i = mots - 2; i >= 0; --i) nom->AjouteFilsEnTete(Noeud(53, debut + i), 110, &tas, 1, 0);
        return nom;
    }
    // A verb, its subject of 2 words and an object of 5 (a noun group with
    // its complement group): 8 words from `debut`.
    SArbre* Proposition(int debut)
    {
        SArbre* v = Noeud(151, debut + 2, 1);
        SArbre* objet = Groupe(debut + 3, 3);
        objet->AjouteFilsEnTete(Groupe(debut + 6, 2), 85, &tas, 2, 0);
        v->AjouteFilsEnTete(objet, 74, &tas, 2, 0);
        v->AjouteFilsEnTete(Groupe(debut, 2), 270, &tas, 1, 0);
        return v;
    }

    PassesPhrase passes;
    Tas tas{1 << 18, 1 << 18};
    std::deque<LexieEssaiMot> lexies;
};

void BM_LienFinalSurVingtCinqMots(benchmark::State& state)
{
    Banc banc;
    SArbre* racine = banc.Proposition(0);
    racine->AjouteFilsEnTete(banc.Proposition(8), 52, &banc.tas, 2, 0);
    racine->AjouteFilsEnTete(banc.Proposition(16), 93, &banc.tas, 2, 0);
    racine->AjouteFilsEnTete(banc.Noeud(190, 24), 219, &banc.tas, 2, 0);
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
    Banc banc;
    SArbre* seul = banc.Noeud(45, 0);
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
