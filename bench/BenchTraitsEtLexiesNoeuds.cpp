// The lexical-trait, known-lexeme, determiner and quantity tests of the rule
// conditions on fixture nodes. Without a peer: a test of the head word's
// traits or lexeme (goal: at most 10 ns per call) and a test that reads the
// determiner, the children or the readings around the node (goal: at most
// 60 ns per call); the items are the calls, each over a set of nodes that
// pass and fail.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// Known lexeme n is the lexeme number 20000 + n.
constexpr int32_t L(int n)
{
    return 20000 + n;
}

struct Banc {
    Banc()
    {
        std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
        for (int i = 1; i < kNbLexiesConnues; ++i) numeros[static_cast<std::size_t>(i)] = static_cast<uint32_t>(L(i));
        ChargeTableLexiesConnues(numeros);
        // Leaves: traits and lexemes that pass and fail the tests.
        feuilles = {
            Feuille(45, {T(1108), T(2537)}, 0, 0), Feuille(129, {T(990)}, 447, 0), Feuille(53, {T(1066)}, 0, 0, 2),
            Feuille(45, {T(1421)}, 0, 0),          Feuille(35, {T(1016)}, 287, 0), Feuille(113, {}, 200, 0),
            Feuille(51, {T(982), T(1080)}, 0, 0),  Feuille(45, {}, 0, 0),
        };
        // Determined nodes: a determiner (token 0) and a noun (token 1).
        const uint16_t lexies[] = {447, 696, 960, 1156, 45, 0};
        const std::vector<TraitLexie> traitsDeterminant[] = {{T(1066)}, {T(1064)}, {T(1068)}, {T(1072)}, {}, {T(1066)}};
        for (std::size_t i = 0; i < 6; ++i) {
            SArbre* d = Feuille(53, traitsDeterminant[i], 0, 0, static_cast<uint16_t>(1 + i % 2));
            SArbre* n = Feuille(45, {T(2514), T(2030)}, lexies[i], 1);
            n->MetsCategorie(i % 2 == 0 ? 511 : 407);
            determines.push_back(Lie(n, d, 110));
        }
        determines.push_back(Feuille(69, {}, 0, 1));
        determines.push_back(Feuille(71, {}, 0, 1));
        autre = Feuille(6, {}, 287, 2);
    }
    SArbre* Feuille(uint16_t categorie, std::vector<TraitLexie> traits, int lexie, int debut, uint16_t nombre = 0)
    {
        auto& l = lexies.emplace_back(&tas, categorie, std::move(traits), std::vector<SememeLexie>{},
                                      lexie != 0 ? L(lexie) : 7);
        auto* m = new (&tas) MasquesEssai<Mot>();
        m->Initialise(debut, debut + 1, "mot", "mot", 3, 0, &l);
        m->MetsPoids(128);
        m->nombre = nombre;
        auto* n = new (&tas) SArbre(m, &tas);
        return n;
    }
    SArbre* Lie(SArbre* tete, SArbre* dependant, uint16_t fonction)
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        c->categorie = tete->DonneCategorie();
        SArbre* n = new (&tas) SArbre(tete, dependant, fonction, 0, false, false, false, false, &tas);
        c->Reinitialise();
        return n;
    }
    Tas tas{1 << 22, 1 << 22};
    std::deque<LexieEssaiMot> lexies;
    std::vector<SArbre*> feuilles;
    std::vector<SArbre*> determines;
    SArbre* autre = nullptr;
};

Banc& DonneBanc()
{
    static Banc b;
    return b;
}

template <bool (*Test)(SArbre*)>
void SurFeuilles(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    for (auto _ : etat)
        for (SArbre* n : b.feuilles) benchmark::DoNotOptimize(Test(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.feuilles.size()));
}

template <bool (*Test)(SArbre*)>
void SurDetermines(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    for (auto _ : etat)
        for (SArbre* n : b.determines) benchmark::DoNotOptimize(Test(n));
    etat.SetItemsProcessed(etat.iterations() * static_cast<int64_t>(b.determines.size()));
}

bool Trait2537Hors287(SArbre* n)
{
    return EstTrait2537Hors287Ou781(n, false);
}
bool Lexie447Determine(SArbre* n)
{
    return NoyauEstLexie447DetermineTrait1066(n, 0);
}
bool Lexie696Numeral(SArbre* n)
{
    return NoyauEstLexie696AvecDeterminantNumeral(n, true, true, true, true);
}
bool NomTrait2514(SArbre* n)
{
    return EstNomTrait2514Determine(n, true, false);
}
bool Lexie287ApresQuantite(SArbre* n)
{
    return EstLexie287SansFilsApresQuantite(n, DonneBanc().autre);
}

// Tests of the head word.
BENCHMARK(SurFeuilles<&NoyauATrait1108>)->Name("NoyauATrait1108");
BENCHMARK(SurFeuilles<&EstTrait990_981_982>)->Name("EstTrait990_981_982");
BENCHMARK(SurFeuilles<&Trait2537Hors287>)->Name("EstTrait2537Hors287Ou781");
BENCHMARK(SurFeuilles<&EstDeterminantNumeral>)->Name("EstDeterminantNumeral");
BENCHMARK(SurFeuilles<&EstMot129OuNoeud511Trait1421SaufLexies447Et578>)
    ->Name("EstMot129OuNoeud511Trait1421SaufLexies447Et578");
BENCHMARK(SurFeuilles<&EstAdverbe35Trait1016SansFils>)->Name("EstAdverbe35Trait1016SansFils");
BENCHMARK(SurFeuilles<&NoyauATrait1202OuQualifie1127Ou1247>)->Name("NoyauATrait1202OuQualifie1127Ou1247");
// Tests of the determiner, the children and the neighbours.
BENCHMARK(SurDetermines<&Lexie447Determine>)->Name("NoyauEstLexie447DetermineTrait1066");
BENCHMARK(SurDetermines<&Lexie696Numeral>)->Name("NoyauEstLexie696AvecDeterminantNumeral");
BENCHMARK(SurDetermines<&EstQuantitePlurielle>)->Name("EstQuantitePlurielle");
BENCHMARK(SurDetermines<&NomTrait2514>)->Name("EstNomTrait2514Determine");
BENCHMARK(SurDetermines<&Lexie287ApresQuantite>)->Name("EstLexie287SansFilsApresQuantite");
BENCHMARK(SurDetermines<&EstLexie960DetermineTrait1066Sans>)->Name("EstLexie960DetermineTrait1066Sans");
BENCHMARK(SurDetermines<&EstTrait2058OuLexie1156Determine1072>)->Name("EstTrait2058OuLexie1156Determine1072");
BENCHMARK(SurDetermines<&EstNomQuantifiable>)->Name("EstNomQuantifiable");
BENCHMARK(SurDetermines<&EstTraitsDeterminant1066Admis>)->Name("EstTraitsDeterminant1066Admis");

}  // namespace

BENCHMARK_MAIN();
