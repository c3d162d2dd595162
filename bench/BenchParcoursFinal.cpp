// The final walk over a 20-node tree whose nodes concern none of its
// builders (ArbreVingtNoeudsBanc.h), and over the same tree with a fifth
// noun group (25 nodes), with the word diagnostics installed and with them
// neutral (DiagnosticsMotNeutres: the walk and the rules' own tests); the
// gate of a dependant's agreement on an epithet's link.
// Goals: <= 50 us for the 20-node walk; <= 10 us for the 25-node walk with
// neutral diagnostics; <= 100 ns for the gate.

#include <benchmark/benchmark.h>

#include "bench/ArbreVingtNoeudsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/parse/typLien.h"
#include "engine/rules/LiensDernierParcours.h"
#include "engine/rules/ReglesPhrase.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"

namespace {

void BM_ParcoursFinalSurVingtNoeuds(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    const typCadreNoeud cadre{nullptr, f.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudDernierePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(f.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
}
BENCHMARK(BM_ParcoursFinalSurVingtNoeuds)->Unit(benchmark::kMicrosecond);

// A fifth noun group (a determiner, an adjective, the noun, its complement
// noun and the complement's determiner) under the verb.
SArbre* AjouteGroupe(ArbreVingtNoeudsBanc& f)
{
    const int debut = 21;
    SArbre* nom = f.Noeud(f.nomLexie, "maison", debut + 2, 0);
    SArbre* complement = f.Noeud(f.nomLexie, "ville", debut + 4, 0);
    complement->AjouteFilsEnTete(f.Noeud(f.determinantLexie, "la", debut + 3, 0), 110, &f.tas, 1, 0);
    nom->AjouteFilsEnTete(complement, 85, &f.tas, 2, 0);
    SArbre* adjectif = f.Noeud(f.adjectifLexie, "grande", debut + 1, 0);
    nom->AjouteFilsEnTete(adjectif, 138, &f.tas, 1, 0);
    nom->AjouteFilsEnTete(f.Noeud(f.determinantLexie, "la", debut, 0), 110, &f.tas, 1, 0);
    f.racine->AjouteFilsEnTete(nom, 74, &f.tas, 2, 0);
    return nom;
}

void BM_ParcoursFinalSurVingtCinqNoeuds(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    AjouteGroupe(f);
    DiagnosticsMotNeutres neutres;
    if (state.range(0) != 0) InstalleServicesDiagnosticsMot(&neutres);
    const typCadreNoeud cadre{nullptr, f.racine, 0, 0};
    const auto rappel = [](SArbre* n, const typCadreNoeud* c) { VerifieNoeudDernierePasse(n, c, true); };
    int visites = 0;
    for (auto _ : state) visites = ArbreVingtNoeudsBanc::Parcourt(f.racine, &cadre, rappel);
    state.counters["noeuds"] = visites;
    if (state.range(0) != 0) InstalleDiagnosticsMot();
}
// Argument 0: the word diagnostics installed; 1: neutral.
BENCHMARK(BM_ParcoursFinalSurVingtCinqNoeuds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DoitVerifierAccordDuLien(benchmark::State& state)
{
    ArbreVingtNoeudsBanc f;
    SArbre* nom = AjouteGroupe(f);
    SArbre* adjectif = nom->DonneFilsDeFonction(138);
    const typLien haut{nullptr, nom, 74, 0};
    const typLien lien{&haut, adjectif, 138, 0};
    for (auto _ : state) benchmark::DoNotOptimize(DoitVerifierAccordDuLien(adjectif, &lien, true));
}
BENCHMARK(BM_DoitVerifierAccordDuLien);

}  // namespace

BENCHMARK_MAIN();
