// The rule base's questions that the later conditions call, goals (absolute:
// no peer exists) <= 5 ns for a word test and <= 50 ns for a node test with
// one child search, on fixture readings and nodes: the word rows on a noun
// (the longest miss of MotPeutOuvrirGroupeNominal) and a determiner, the
// node tests on a noun with a determiner and a complement.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/words/MotEssai.h"

namespace {

struct Banc {
    Mot* Lecture(LexieEssaiMot& lexie, int debut, uint16_t genre = 1, uint16_t nombre = 1)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->genre = genre;
        m->nombre = nombre;
        return m;
    }
    SArbre* Noeud(LexieEssaiMot& lexie, int debut) { return new (&tas) SArbre(Lecture(lexie, debut), &tas); }
    Tas tas{1 << 20, 1 << 20};
};

// One word test per run: the argument picks it.
void BM_TestDeMot(benchmark::State& etat)
{
    Banc b;
    LexieEssaiMot nom(&b.tas, 45, {TraitLexie{0, 996}});
    LexieEssaiMot determinant(&b.tas, 53, {TraitLexie{0, 1066}});
    const Mot* n = b.Lecture(nom, 1);
    const Mot* d = b.Lecture(determinant, 0);
    bool (*const tests[])(const Mot*) = {&MotPeutOuvrirGroupeNominal, &MotEstDeterminantMasculinSingulier1066,
                                         &MotDeterminantSingulier1064Ou1066, &MotEstNom45OuTrait1185};
    const Mot* const mots[] = {n, d, d, n};
    const auto i = static_cast<size_t>(etat.range(0));
    for (auto _ : etat) benchmark::DoNotOptimize(tests[i](mots[i]));
}
BENCHMARK(BM_TestDeMot)->DenseRange(0, 3);

void BM_TestsDeNoeuds(benchmark::State& etat)
{
    Banc b;
    LexieEssaiMot nom(&b.tas, 45);
    LexieEssaiMot determinant(&b.tas, 53);
    SArbre* noeud = b.Noeud(nom, 1);
    noeud->AjouteFilsEnTete(b.Noeud(nom, 2), 85, &b.tas, 2, 0);
    noeud->AjouteFilsEnTete(b.Noeud(determinant, 0), 110, &b.tas, 1, 0);
    SArbre* autre = b.Noeud(nom, 3);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(NomDetermineEnNombre(noeud));
        benchmark::DoNotOptimize(AFilsGauche110DeCategorie101(noeud));
        benchmark::DoNotOptimize(AFils25Lexie387Ou382OuFils169(noeud, autre));
        benchmark::DoNotOptimize(EstGroupeNominalNu(noeud));
    }
    etat.SetItemsProcessed(etat.iterations() * 4);
}
BENCHMARK(BM_TestsDeNoeuds);

}  // namespace

BENCHMARK_MAIN();
