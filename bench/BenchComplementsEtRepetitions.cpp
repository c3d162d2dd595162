// The adverb pleonasm check and the rule of a parenthesis on links of real
// sentences (the compiled lexicon's readings, the trees built by hand):
// «Il mange vite.», an adverb that forms no listed pair with its verb
// (goal: at most 100 ns); «Il en a douze ( 12 ).» (the parentheses apart: the
// tokens «(12)» make one reading), a number in letters
// repeated by the same figures between parentheses, and «Il paie douze
// dollars ( 12 $ ).», a sum repeated by the same figures (goal: at most
// 5 µs).

#include <benchmark/benchmark.h>

#include "bench/FeuillesPhraseReelle.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PleonasmesAdverbe.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/Mot.h"

namespace {

void BM_PleonasmeAdverbeSansPaire(benchmark::State& state)
{
    FeuillesPhraseReelle a("Il mange vite.");
    SArbre* verbe = a.Feuille("mange", 151);
    SArbre* adverbe = a.Feuille("vite", 35);
    if (verbe == nullptr || adverbe == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    const typCadreNoeud racine{nullptr, verbe, 0, 0};
    const typCadreNoeud lien{&racine, adverbe, 59, 0};
    for (auto _ : state) {
        VerifiePleonasmeAdverbe(verbe, &lien);
        benchmark::DoNotOptimize(adverbe->DonneNoyau());
    }
}
BENCHMARK(BM_PleonasmeAdverbeSansPaire);

void BM_ParentheseDeMemesChiffres(benchmark::State& state)
{
    FeuillesPhraseReelle a("Il en a douze ( 12 ).");
    SArbre* lettres = a.Feuille("douze", 69);
    SArbre* chiffres = a.Feuille("12", 71);
    SArbre* ouvrante = a.Feuille("(", 179);
    SArbre* fermante = a.Feuille(")", 179);
    if (lettres == nullptr || chiffres == nullptr || ouvrante == nullptr || fermante == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    // The parenthesised figures (category 268) under the lettered number,
    // the right child first.
    chiffres->AjouteFilsEnTete(fermante, 202, &a.tas, 2, 0);
    chiffres->AjouteFilsEnTete(ouvrante, 203, &a.tas, 1, 0);
    chiffres->MetsCategorie(268);
    const typCadreNoeud racine{nullptr, lettres, 0, 0};
    const typCadreNoeud haut{&racine, lettres, 74, 0};
    const typCadreNoeud lien{&haut, chiffres, 51, 0};
    for (auto _ : state) {
        VerifiePointFinalParenthese(&lien, lettres, chiffres, 0);
        benchmark::DoNotOptimize(chiffres->DonneNoyau());
    }
}
BENCHMARK(BM_ParentheseDeMemesChiffres);

void BM_ParentheseDeMemeMontant(benchmark::State& state)
{
    FeuillesPhraseReelle a("Il paie douze dollars ( 12 $ ).");
    SArbre* lettres = a.Feuille("douze", 69);
    SArbre* dollars = a.Feuille("dollars", 45);
    SArbre* chiffres = a.Feuille("12", 71);
    SArbre* unite = a.Feuille("$", 197);
    SArbre* ouvrante = a.Feuille("(", 179);
    SArbre* fermante = a.Feuille(")", 179);
    if (lettres == nullptr || dollars == nullptr || chiffres == nullptr || unite == nullptr || ouvrante == nullptr ||
        fermante == nullptr) {
        state.SkipWithError("no compiled lexicon or no reading of the sentence");
        return;
    }
    // «douze» under «dollars», «12» under «$» in the parenthesis (function
    // 184, the amount), the right child first.
    dollars->AjouteFilsEnTete(lettres, 184, &a.tas, 1, 0);
    unite->AjouteFilsEnTete(fermante, 202, &a.tas, 2, 0);
    unite->AjouteFilsEnTete(chiffres, 184, &a.tas, 1, 0);
    unite->AjouteFilsEnTete(ouvrante, 203, &a.tas, 1, 0);
    unite->MetsCategorie(268);
    const typCadreNoeud racine{nullptr, dollars, 0, 0};
    const typCadreNoeud lien{&racine, unite, 51, 0};
    // Whether the lexicon gives both units the meaning of a sum (1717),
    // without which the rule ends before comparing the values.
    state.counters["somme"] =
        dollars->DonneNoyau()->ATraitSemantique(1717) && unite->DonneNoyau()->ATraitSemantique(1717);
    for (auto _ : state) {
        VerifiePointFinalParenthese(&lien, dollars, unite, 0);
        benchmark::DoNotOptimize(chiffres->DonneNoyau());
    }
}
BENCHMARK(BM_ParentheseDeMemeMontant);

}  // namespace

BENCHMARK_MAIN();
