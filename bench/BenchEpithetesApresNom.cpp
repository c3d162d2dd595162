// The screening of an epithet after its noun, the epithet-or-attribute test
// and the modifier after a number (function 174) on fixture pairs, with an
// analyser current (the tests write its candidate state). No peer: goals a
// pair, EpitheteApresNomEstExclue through all its steps <= 2 us,
// VerifieEpitheteApresNom <= 1.5 us, VerifieModifieur174 <= 500 ns; the
// others are measured beside them. Each benchmark runs its test once on
// every pair of its list per iteration and reports the time a pair
// (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsPartages.h"
#include "engine/rules/conditions/EpithetesApresNom.h"
#include "engine/rules/conditions/ModifieursAutourDuNoyau.h"

namespace {

using namespace paires_conditions;

TraitLexie T(uint16_t code)
{
    return TraitLexie{0, code, 0, 255};
}

// Nouns before adjectives that no step excludes (every step is tried), a
// noun with a complement 85 and an epithet, a coordination-free noun of
// trait 1205 before an adjective, and one before a participle.
std::vector<Paire> PairesEpithetes()
{
    Banc& b = DonneBanc();
    return {
        {b.N({.categorie = 45, .genre = 1, .nombre = 1}), b.N({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1})},
        {b.Lie(b.Lie(b.N({.categorie = 45, .genre = 2, .nombre = 1}), b.F(45, 1), 85), b.F(51, 2), 137),
         b.N({.categorie = 51, .debut = 3, .genre = 2, .nombre = 1})},
        {b.N({.categorie = 45, .traits = {T(1205)}, .genre = 1, .nombre = 2}),
         b.N({.categorie = 51, .traits = {T(998)}, .debut = 1, .genre = 1, .nombre = 2})},
        {b.N({.categorie = 45, .lexie = 696, .genre = 1, .nombre = 1}),
         b.N({.categorie = 208, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 208})},
    };
}

// Numbers and pronouns before modifiers: accepted, refused by a mark, and a
// quantity group right after a number.
std::vector<Paire> PairesModifieur174()
{
    Banc& b = DonneBanc();
    return {
        {b.N({.categorie = 69, .valeur = 3}), b.N({.categorie = 35, .debut = 1})},
        {b.N({.categorie = 69, .valeur = 3}), b.N({.categorie = 35, .debut = 1, .marques = 0x100000})},
        {b.N({.categorie = 71, .categorieArbre = 71, .valeur = 3}),
         b.N({.categorie = 45, .debut = 1, .categorieArbre = 511})},
        {b.N({.categorie = 133, .traits = {T(1090)}}), b.N({.categorie = 36, .debut = 1})},
    };
}

// Verbs before attributes and adverbs, one of trait 2658.
std::vector<Paire> PairesAttributs()
{
    Banc& b = DonneBanc();
    return {
        {b.N({.categorie = 151, .modes = 1}), b.N({.categorie = 51, .debut = 1})},
        {b.N({.categorie = 151, .traits = {T(2658)}, .modes = 1}), b.N({.categorie = 35, .debut = 1})},
        {b.Lie(b.N({.categorie = 151, .modes = 1}), b.F(45, 1), 74), b.N({.categorie = 51, .debut = 2})},
    };
}

void BM_EpitheteApresNomEstExclue(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesEpithetes();
    Mesure(
        etat, +[](SArbre* n, SArbre* e) { return EpitheteApresNomEstExclue(n, e, false); }, paires);
}
BENCHMARK(BM_EpitheteApresNomEstExclue);

void BM_EpitheteEstExclue(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesEpithetes();
    Mesure(
        etat, +[](SArbre* n, SArbre* e) { return EpitheteEstExclue(n, e, false); }, paires);
}
BENCHMARK(BM_EpitheteEstExclue);

void BM_VerifieEpitheteApresNom(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesEpithetes();
    Mesure(etat, &VerifieEpitheteApresNom, paires);
}
BENCHMARK(BM_VerifieEpitheteApresNom);

void BM_VerifieModifieur174(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesModifieur174();
    Mesure(etat, &VerifieModifieur174, paires);
}
BENCHMARK(BM_VerifieModifieur174);

void BM_VerifieEpitheteOuAttribut(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAttributs();
    Mesure(
        etat, +[](SArbre* h, SArbre* o) { return VerifieEpitheteOuAttribut(h, o, true, true); }, paires);
}
BENCHMARK(BM_VerifieEpitheteOuAttribut);

}  // namespace

BENCHMARK_MAIN();
