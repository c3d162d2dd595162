// Whether a candidate antecedent designates a node, with an absolute goal
// (no peer exists): CandidatDesigneNoeud <= 200 ns. Measured on a noun
// group of a small clause (a verb, its subject and an object group with a
// determiner and a right complement), for a candidate of the previous
// sentence on the group's word that goes through the whole direct test with
// the group's link, for the quick form, and for a candidate of the same
// sentence that starts where the group starts.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/FeuillesBanc.h"
#include "engine/parse/Anaphore.h"
#include "engine/parse/Antecedent.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/anaphore/DesignationAnaphore.h"
#include "engine/predicates/mots/PredicatsLexicauxGrammaire.h"
#include "engine/words/Mot.h"

namespace {

// Subject (0), verb (1), determiner (2), noun (3), complement noun (4).
struct Arbre {
    explicit Arbre(Tas& tas)
    {
        InstallePredicatsLexicauxGrammaire();
        SArbre* sujet = Feuille(tas, 45, 0);
        verbe = Feuille(tas, 151, 1);
        groupe = Feuille(tas, 45, 3);
        groupe->AjouteFilsEnTete(Feuille(tas, 45, 4), 30, &tas, 2, 0);
        groupe->AjouteFilsEnTete(Feuille(tas, 53, 2), 110, &tas, 1, 0);
        groupe->MetsEtendue(2, 5);
        verbe->AjouteFilsEnTete(groupe, 74, &tas, 2, 0);
        verbe->AjouteFilsEnTete(sujet, 270, &tas, 1, 0);
        liens.reserve(2);
        liens.push_back({nullptr, verbe, 0, 0});
        liens.push_back({&liens.back(), groupe, 74, 0});
    }
    uint32_t NoMot() const { return groupe->DonneNoyau()->DonneIdentifiant(); }
    std::vector<MaillonParcours> liens;
    SArbre* verbe = nullptr;
    SArbre* groupe = nullptr;
};

// The previous sentence's mention of the group's word: every step of the
// direct test runs (numbers not compared, no attribute ending it early).
void BM_DesigneCandidatPrecedent(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    Anaphore c(0x800, 45, arbre.NoMot(), 1, 1, 4, nullptr, "le livre", nullptr, nullptr, 0);
    c.antecedent->debut = 7;
    c.antecedent->fin = 9;
    c.distance = 1;
    for (auto _ : etat) benchmark::DoNotOptimize(CandidatDesigneNoeud(&c, arbre.groupe, false, &arbre.liens.back()));
    if (!CandidatDesigneNoeud(&c, arbre.groupe, false, &arbre.liens.back())) etat.SkipWithError("not designated");
}
BENCHMARK(BM_DesigneCandidatPrecedent);

void BM_DesigneCandidatRapide(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    Anaphore c(0, 45, arbre.NoMot(), 1, 1, 4, nullptr, "le livre", nullptr, nullptr, 0);
    c.distance = 1;
    for (auto _ : etat) benchmark::DoNotOptimize(CandidatDesigneNoeud(&c, arbre.groupe, true, nullptr));
}
BENCHMARK(BM_DesigneCandidatRapide);

void BM_DesigneCandidatMemeDebut(benchmark::State& etat)
{
    Tas tas(65536, 65536);
    Arbre arbre(tas);
    Anaphore c(0, 45, 999, 1, 1, 4, nullptr, "le livre", nullptr, nullptr, 0);
    c.antecedent->debut = 2;
    c.antecedent->fin = 5;
    for (auto _ : etat) benchmark::DoNotOptimize(CandidatDesigneNoeud(&c, arbre.groupe, false, &arbre.liens.back()));
}
BENCHMARK(BM_DesigneCandidatMemeDebut);

}  // namespace

BENCHMARK_MAIN();
