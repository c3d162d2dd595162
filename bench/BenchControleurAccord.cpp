// The agreement controller searches on a tree of 25 words, with absolute
// goals (no peer exists): DonneControleurNoeud of a relative pronoun deep in
// the tree <= 1 us when it searches (its recorded referent cleared before
// each question), <= 10 ns when a referent is recorded (the pronoun's,
// flagged as disagreeing already, and a noun group's); the subject of the
// root verb is measured too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Mot.h"

namespace {

// A root verb with a subject; under the verb a chain of ten noun groups
// (a determiner and a noun each, every group under function 30 of the one
// above, the first under 80 with a left preposition of function 10); under
// the last group a relative clause, verb and relative pronoun subject: 25
// words over 24 tokens (the preposition shares the first determiner's). The links of the path from the root to the
// clause are kept.
struct Arbre {
    explicit Arbre(Tas& tas)
    {
        InstallePredicatsLexicauxGrammaire();
        // The words left to right: subject, verb, then a determiner and a
        // noun for each group, then the pronoun and the clause's verb.
        SArbre* sujet = Feuille(tas, 45, 0);
        SArbre* racine = Feuille(tas, 151, 1);
        SArbre* groupes[10];
        SArbre* determinants[10];
        for (int i = 0; i < 10; ++i) {
            determinants[i] = Feuille(tas, 53, 2 + 2 * i);
            groupes[i] = Feuille(tas, 45, 3 + 2 * i);
        }
        pronom = Feuille(tas, 138, 22);
        SArbre* relative = Feuille(tas, 151, 23);
        // Each node takes its right children before its left ones (every
        // child goes in front of the entries).
        relative->AjouteFilsEnTete(pronom, 270, &tas, 1, 0);
        for (int i = 9; i >= 0; --i) {
            groupes[i]->AjouteFilsEnTete(i == 9 ? relative : groupes[i + 1], 30, &tas, 2, 0);
            groupes[i]->AjouteFilsEnTete(determinants[i], 100, &tas, 1, 0);
        }
        groupes[0]->AjouteFilsEnTete(Feuille(tas, 5, 2), 10, &tas, 1, 0);
        racine->AjouteFilsEnTete(groupes[0], 80, &tas, 2, 0);
        racine->AjouteFilsEnTete(sujet, 270, &tas, 1, 0);
        liens.reserve(12);
        liens.push_back({nullptr, racine, 0, 0});
        for (int i = 0; i < 10; ++i)
            liens.push_back({&liens.back(), groupes[i], static_cast<uint16_t>(i == 0 ? 80 : 30), 0});
        liens.push_back({&liens.back(), relative, 30, 0});
    }
    const MaillonParcours* LienRelative() const { return &liens.back(); }
    const MaillonParcours* LienRacine() const { return &liens.front(); }
    // The link of the group at depth i (1 to 10).
    const MaillonParcours* LienGroupe(int i) const { return &liens[static_cast<std::size_t>(i)]; }

    std::vector<MaillonParcours> liens;
    SArbre* pronom = nullptr;
};

void BM_ControleurNoeudPremiereFois(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    Mot* verbe = arbre.LienRacine()->noeud->DonneNoyau();
    for (auto _ : etat) {
        // The referent (the root verb, of no gender) and its disagreement
        // flag cleared: the search and the disagreement test every time.
        arbre.pronom->MetsReferent(nullptr);
        verbe->MetsIndicateurs(0x400000, false);
        benchmark::DoNotOptimize(DonneControleurNoeud(arbre.pronom, arbre.LienRelative()));
    }
    if (DonneControleurNoeud(arbre.pronom, arbre.LienRelative()) == arbre.pronom) etat.SkipWithError("no referent");
}
BENCHMARK(BM_ControleurNoeudPremiereFois);

void BM_ControleurNoeudEnregistre(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    DonneControleurNoeud(arbre.pronom, arbre.LienRelative());
    for (auto _ : etat) benchmark::DoNotOptimize(DonneControleurNoeud(arbre.pronom, arbre.LienRelative()));
}
BENCHMARK(BM_ControleurNoeudEnregistre);

// A noun group in the middle of the chain, its referent (itself) recorded.
void BM_ControleurGroupeEnregistre(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    SArbre* groupe = arbre.LienGroupe(6)->noeud;
    DonneControleurNoeud(groupe, arbre.LienGroupe(5));
    for (auto _ : etat) benchmark::DoNotOptimize(DonneControleurNoeud(groupe, arbre.LienGroupe(5)));
}
BENCHMARK(BM_ControleurGroupeEnregistre);

void BM_SujetEffectifPremiereFois(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    SArbre* verbe = arbre.LienRacine()->noeud;
    SArbre* sujet = verbe->DonneFilsDeFonction(270);
    for (auto _ : etat) {
        verbe->MetsReferent(nullptr);
        sujet->MetsReferent(nullptr);
        benchmark::DoNotOptimize(DonneSujetEffectif(arbre.LienRacine()));
    }
}
BENCHMARK(BM_SujetEffectifPremiereFois);

}  // namespace

BENCHMARK_MAIN();
