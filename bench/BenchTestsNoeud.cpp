// Head-word tests of a node, with absolute goals (no peer exists): a
// known-lexeme test on the head word <= 5 ns, a child test over 8 children
// <= 20 ns, NoyauPeutAvoirSemantique11031HorsExclusions on a head word of
// a few senses <= 300 ns, a child-set test that reads all of 8 children
// <= 25 ns, a determiner test (DeterminantCompatibleAvecNoyauDeNombre, the
// longest of its table, and DeterminantPlurielOuValeur32, a generated one)
// <= 20 ns, the subject-verb agreement relation AccordSujetVerbeCompatible
// <= 30 ns. A relation of two nodes (NoyauEtComplementCompatiblesEnNombre)
// is measured beside them, without a goal of its own.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDependantsEtDeterminants.h"
#include "engine/predicates/NoeudsFilsTroisiemeSerie.h"
#include "engine/predicates/NoeudsVerbauxEtAccords.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/RelationsDeuxNoeuds.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

constexpr int32_t kLexie189 = 9189, kLexie117 = 9117, kLexie519 = 9519;

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        numeros[189] = kLexie189;
        numeros[117] = kLexie117;
        numeros[519] = kLexie519;
        ChargeTableLexiesConnues(numeros);
    }
    ~Banc() { OublieTableLexiesConnues(); }
    SArbre* Noeud(LexieEssaiMot& lexie, int debut)
    {
        Mot* m = NouveauMot(tas, lexie, "mot", 0, debut, debut + 1);
        m->MetsPoids(128);
        return new (&tas) SArbre(m, &tas);
    }
    // A node on a reading whose person, number and mood masks are given (the
    // tense is the present).
    SArbre* NoeudAvecMasques(LexieEssaiMot& lexie, int debut, uint16_t personnes, uint16_t nombre, uint16_t modes)
    {
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &lexie);
        m->MetsPoids(128);
        m->personnes = personnes;
        m->nombre = nombre;
        m->modes = modes;
        m->temps = 1;
        return new (&tas) SArbre(m, &tas);
    }
    Tas tas{1 << 20, 1 << 20};
};

void BM_TestDeLexieDuNoyau(benchmark::State& etat)
{
    Banc b;
    LexieEssaiMot lexie(&b.tas, 45, {}, {}, kLexie189);
    LexieEssaiMot autre(&b.tas, 45, {}, {}, 7);
    SArbre* oui = b.Noeud(lexie, 0);
    SArbre* non = b.Noeud(autre, 1);
    for (auto _ : etat) {
        benchmark::DoNotOptimize(NoyauEstLexie189Ou1027(oui));
        benchmark::DoNotOptimize(NoyauEstLexie189Ou1027(non));
    }
    etat.SetItemsProcessed(etat.iterations() * 2);
}
BENCHMARK(BM_TestDeLexieDuNoyau);

void BM_TestDeFilsSurHuitFils(benchmark::State& etat)
{
    // Known lexeme 117 with eight right children; the function asked (248)
    // is that of the entry the search of right children (from the last
    // entry back) reaches last: the first of the array.
    Banc b;
    LexieEssaiMot lexie(&b.tas, 45, {}, {}, kLexie117);
    LexieEssaiMot fils(&b.tas, 45);
    SArbre* tete = b.Noeud(lexie, 0);
    for (int i = 0; i < 8; ++i)
        tete->AjouteFilsEnTete(b.Noeud(fils, 8 - i), static_cast<uint16_t>(i == 7 ? 248 : 60 + i), &b.tas, 2, 0);
    if (tete->DonneNbFils() != 8 || tete->DonneEntrees()[0].maFonction != 248 ||
        !NoyauEstLexie117AvecFilsDroit248(tete))
        etat.SkipWithError("the child test fails on its fixture");
    for (auto _ : etat) benchmark::DoNotOptimize(NoyauEstLexie117AvecFilsDroit248(tete));
}
BENCHMARK(BM_TestDeFilsSurHuitFils);

void BM_EnsembleDeFilsSurHuitFils(benchmark::State& etat)
{
    // Known lexeme 519 with eight children of functions 137 and 138 and a
    // comma pause: every child is read before the answer (true).
    Banc b;
    LexieEssaiMot lexie(&b.tas, 45, {}, {}, kLexie519);
    LexieEssaiMot fils(&b.tas, 45);
    SArbre* tete = b.Noeud(lexie, 0);
    for (int i = 0; i < 8; ++i)
        tete->AjouteFilsEnTete(b.Noeud(fils, 1 + i), static_cast<uint16_t>(i == 4 ? 294 : 137 + i % 2), &b.tas, 2, 0);
    if (!EstLexie519AvecFils137Ou138(tete)) etat.SkipWithError("the child-set test fails");
    for (auto _ : etat) benchmark::DoNotOptimize(EstLexie519AvecFils137Ou138(tete));
}
BENCHMARK(BM_EnsembleDeFilsSurHuitFils);

void BM_DeterminantCompatibleAvecLeNoyau(benchmark::State& etat)
{
    // A noun of trait 2040 after a determiner of trait 1064: the chain of
    // trait cases down to the determiner's traits (true).
    Banc b;
    LexieEssaiMot nom(&b.tas, 45, {T(2040)});
    LexieEssaiMot determinant(&b.tas, 53, {T(1064)});
    SArbre* tete = b.Noeud(nom, 1);
    tete->AjouteFilsEnTete(b.Noeud(determinant, 0), 110, &b.tas, 1, 0);
    if (!DeterminantCompatibleAvecNoyauDeNombre(tete)) etat.SkipWithError("the determiner test fails");
    for (auto _ : etat) benchmark::DoNotOptimize(DeterminantCompatibleAvecNoyauDeNombre(tete));
}
BENCHMARK(BM_DeterminantCompatibleAvecLeNoyau);

void BM_DeterminantPlurielOuValeur32(benchmark::State& etat)
{
    // A noun after a plural determiner of trait 1066: a generated determiner
    // test, the child search then the determiner's first trait and its
    // number (true).
    Banc b;
    LexieEssaiMot nom(&b.tas, 45);
    LexieEssaiMot determinant(&b.tas, 53, {T(1066)});
    SArbre* tete = b.Noeud(nom, 1);
    tete->AjouteFilsEnTete(b.NoeudAvecMasques(determinant, 0, 4, 2, 0), 110, &b.tas, 1, 0);
    if (!DeterminantPlurielOuValeur32(tete)) etat.SkipWithError("the plural determiner test fails");
    for (auto _ : etat) benchmark::DoNotOptimize(DeterminantPlurielOuValeur32(tete));
}
BENCHMARK(BM_DeterminantPlurielOuValeur32);

void BM_NombreDuNoyauEtDuComplement(benchmark::State& etat)
{
    // A noun against a clause of node category 405 whose head word has 1511
    // in a sense and no right child: the senses, the fraction test and the
    // head word's trait 1195 are read (true).
    Banc b;
    LexieEssaiMot nom(&b.tas, 45);
    LexieEssaiMot proposition(&b.tas, 151, {}, {S(0, 1700), S(0, 1511)});
    SArbre* noeud = b.Noeud(nom, 0);
    SArbre* autre = b.Noeud(proposition, 1);
    autre->MetsCategorie(405);
    if (!NoyauEtComplementCompatiblesEnNombre(noeud, autre)) etat.SkipWithError("the number test fails");
    for (auto _ : etat) benchmark::DoNotOptimize(NoyauEtComplementCompatiblesEnNombre(noeud, autre));
}
BENCHMARK(BM_NombreDuNoyauEtDuComplement);

void BM_Semantique11031HorsExclusions(benchmark::State& etat)
{
    // 11031 (1930 qualified by 582) and three senses outside the exclusions:
    // every exclusion is tested.
    Banc b;
    LexieEssaiMot lexie(&b.tas, 45, {}, {S(582, 1930), S(0, 1700), S(0, 1701), S(581, 1702)});
    SArbre* noeud = b.Noeud(lexie, 0);
    for (auto _ : etat) benchmark::DoNotOptimize(NoyauPeutAvoirSemantique11031HorsExclusions(noeud, false));
}
BENCHMARK(BM_Semantique11031HorsExclusions);

void BM_AccordSujetVerbeCompatible(benchmark::State& etat)
{
    // A first person plural verb against a third person singular other:
    // without a subject every step down to the last is read (true); with a
    // pronoun subject of the third person singular, the first step (true).
    Banc b;
    LexieEssaiMot verbe(&b.tas, 151);
    LexieEssaiMot pronom(&b.tas, 108);
    SArbre* v = b.NoeudAvecMasques(verbe, 1, 1, 2, 1);
    SArbre* autre = b.NoeudAvecMasques(pronom, 2, 4, 1, 0);
    SArbre* sujet = b.NoeudAvecMasques(pronom, 0, 4, 1, 0);
    if (!AccordSujetVerbeCompatible(nullptr, v, autre) || !AccordSujetVerbeCompatible(sujet, v, autre))
        etat.SkipWithError("the agreement relation does not answer as set up");
    for (auto _ : etat) {
        benchmark::DoNotOptimize(AccordSujetVerbeCompatible(nullptr, v, autre));
        benchmark::DoNotOptimize(AccordSujetVerbeCompatible(sujet, v, autre));
    }
    etat.SetItemsProcessed(etat.iterations() * 2);
}
BENCHMARK(BM_AccordSujetVerbeCompatible);

}  // namespace

BENCHMARK_MAIN();
