// The conditions of the noun apposition (function 36), of the prepositions
// that introduce a group (223, 227) and of the clause on an adverb's right,
// the correlative clause and the adverbial complement (248, 238, 28), on
// fixture pairs like those of their tests, with an analyser current (the
// conditions write its candidate state). No peer runs these conditions:
// goal <= 1 us a pair for each; each benchmark runs its condition once on
// every pair of its list per iteration and reports the time a pair
// (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// Two nouns: plain, of the same kind of title (trait 372), the second of
// trait 1137 as a group 511 with a cardinal determiner.
std::vector<Paire> PairesApposition()
{
    Banc& b = DonneBanc();
    SArbre* groupe = b.N({.categorie = 45, .traits = {T(1137)}, .debut = 2, .categorieArbre = 511});
    groupe = b.Lie(groupe, b.N({.categorie = 71, .debut = 1}), 110);
    return {{b.F(45, 0), b.F(45, 1)},
            {b.N({.categorie = 45, .traits = {T(372)}, .genre = 1}),
             b.N({.categorie = 45, .traits = {T(372)}, .debut = 1, .genre = 2})},
            {b.F(45, 0), groupe},
            {b.N({.categorie = 45, .lexie = 404}), b.N({.categorie = 45, .traits = {T(372)}, .debut = 1})}};
}

// A preposition at token 0 and the group it introduces at token 1.
std::vector<Paire> PairesPrepositions(uint16_t categoriePreposition)
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 45, .debut = 1, .nombre = 1, .categorieArbre = 511}), b.F(categoriePreposition, 0)},
            {b.N({.categorie = 45, .debut = 1, .nombre = 2, .categorieArbre = 511}),
             b.N({.categorie = categoriePreposition, .lexie = 642})},
            {b.N({.categorie = 71, .debut = 1, .categorieArbre = 90}),
             b.N({.categorie = categoriePreposition, .traits = {T(375)}})},
            {b.N({.categorie = 68, .debut = 1}), b.N({.categorie = categoriePreposition, .lexie = 284})},
            {b.N({.categorie = 132, .traits = {T(2212)}, .debut = 1}), b.F(categoriePreposition, 0)}};
}

std::vector<Paire> PairesCorrelatives()
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 35, .marques = 0x40000}), b.N({.categorie = 170, .debut = 1, .categorieArbre = 464})},
            {b.N({.categorie = 151, .marques = 0x20000}), b.N({.categorie = 170, .debut = 1, .categorieArbre = 464})},
            {b.F(51, 0), b.N({.categorie = 170, .debut = 1, .categorieArbre = 464})}};
}

std::vector<Paire> PairesComplements()
{
    Banc& b = DonneBanc();
    return {{b.F(167, 0), b.N({.categorie = 35, .traits = {T(1008)}, .debut = 1})},
            {b.F(166, 0), b.F(35, 1)},
            {b.F(165, 0), b.F(35, 1)},
            {b.F(157, 0), b.N({.categorie = 45, .debut = 1, .categorieArbre = 437})},
            {b.N({.categorie = 35, .traits = {T(1051)}}), b.N({.categorie = 170, .debut = 1, .categorieArbre = 454})}};
}

void BM_ConditionApposition36(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesApposition();
    Mesure(etat, &ConditionApposition36, paires);
}
BENCHMARK(BM_ConditionApposition36);

void BM_ConditionIntroducteur223(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesPrepositions(4);
    Mesure(etat, &ConditionIntroducteur223, paires);
}
BENCHMARK(BM_ConditionIntroducteur223);

void BM_ConditionIntroducteur223Quantite(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesPrepositions(4);
    Mesure(etat, &ConditionIntroducteur223Quantite, paires);
}
BENCHMARK(BM_ConditionIntroducteur223Quantite);

void BM_ConditionIntroducteur223Locution(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesPrepositions(43);
    Mesure(etat, &ConditionIntroducteur223Locution, paires);
}
BENCHMARK(BM_ConditionIntroducteur223Locution);

void BM_ConditionIntroducteur227(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesPrepositions(6);
    Mesure(etat, &ConditionIntroducteur227, paires);
}
BENCHMARK(BM_ConditionIntroducteur227);

void BM_ConditionCorrelative238(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives();
    Mesure(etat, &ConditionCorrelative238, paires);
}
BENCHMARK(BM_ConditionCorrelative238);

void BM_ConditionComplementAdverbial28(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplements();
    Mesure(etat, &ConditionComplementAdverbial28, paires);
}
BENCHMARK(BM_ConditionComplementAdverbial28);

void BM_ConditionComplement248(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplements();
    Mesure(etat, &ConditionComplement248, paires);
}
BENCHMARK(BM_ConditionComplement248);

}  // namespace

BENCHMARK_MAIN();
