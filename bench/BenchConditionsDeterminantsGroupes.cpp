// The determiner test of a noun group, the postposed epithet with the place
// of the epithet among the noun's complements, and the introducer test that
// chooses the introduced group's category, on fixture pairs like those of
// their tests, with an analyser current (the conditions write its candidate
// state). No peer: goals <= 800 ns a call of VerifieDeterminant, <= 3 us of
// VerifieEpithetePostposee (which ends in VerifiePlaceEpithete), <= 300 ns
// of VerifieIntroducteur; each benchmark runs its test once on every pair
// of its list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsDeterminantsGroupes.h"
#include "engine/rules/conditions/EpithetesPostposees.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// The head at token 1 after the determiner at token 0.
std::vector<Paire> PairesDeterminants()
{
    Banc& b = DonneBanc();
    const Tete le = {.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1};
    const Tete les = {.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 2};
    return {
        {b.N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}), b.N(le)},
        {b.N({.categorie = 208, .traits = {T(995)}, .debut = 1, .genre = 1, .nombre = 1}), b.N(le)},
        {b.N({.categorie = 208, .debut = 1, .genre = 1, .nombre = 2}), b.N(les)},
        {b.N({.categorie = 51, .debut = 1, .genre = 1, .nombre = 1}), b.N(le)},
        {b.N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 529}),
         b.N({.categorie = 53, .traits = {T(1072)}, .genre = 1, .nombre = 1})},
        {b.Lie(b.N({.categorie = 45, .debut = 2, .genre = 2, .nombre = 1}),
               b.N({.categorie = 35, .traits = {T(1017)}, .debut = 1}), 23),
         b.N(le)},
    };
}

// The noun at token 0 with its right complements, the new epithet after
// them.
std::vector<Paire> PairesEpithetes()
{
    Banc& b = DonneBanc();
    const Tete rouge = {.categorie = 51, .debut = 1, .genre = 3, .nombre = 1};
    auto nom = [&]() { return b.N({.categorie = 45, .genre = 2, .nombre = 1}); };
    SArbre* avecEpithete = b.Lie(nom(), b.N({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}), 137);
    SArbre* avec85 = b.Lie(nom(), b.N({.categorie = 45, .debut = 1, .categorieArbre = 391}), 85);
    SArbre* avec87 = b.Lie(b.Lie(nom(), b.N({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}), 137),
                           b.N({.categorie = 45, .debut = 2, .categorieArbre = 405}), 87);
    return {
        {nom(), b.N(rouge)},
        {b.N({.categorie = 45, .lexie = 658, .genre = 1, .nombre = 1}), b.N(rouge)},
        {avecEpithete, b.N({.categorie = 51, .debut = 2, .genre = 3, .nombre = 1})},
        {avec85, b.N({.categorie = 51, .debut = 2, .genre = 3, .nombre = 1})},
        {avec87, b.N({.categorie = 51, .debut = 3, .genre = 3, .nombre = 1})},
        {nom(), b.N({.categorie = 208, .traits = {T(996)}, .debut = 1, .genre = 2, .nombre = 1})},
    };
}

// The introduced head at token 1 after its introducer at token 0.
std::vector<Paire> PairesIntroducteurs()
{
    Banc& b = DonneBanc();
    auto nom = [&]() { return b.N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}); };
    return {
        {nom(), b.N({.categorie = 6})},
        {nom(), b.N({.categorie = 5})},
        {nom(), b.N({.categorie = 4, .lexie = 284})},
        {b.N({.categorie = 45, .lexie = 1112, .debut = 1}), b.N({.categorie = 6})},
        {nom(), b.N({.categorie = 4, .lexie = 1051})},
        {b.N({.categorie = 45, .debut = 1, .marques = 0x10000000}), b.N({.categorie = 6})},
    };
}

bool Postposee(SArbre* nom, SArbre* epithete)
{
    return VerifieEpithetePostposee(nom, epithete, false);
}

void BM_VerifieDeterminant(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesDeterminants();
    Mesure(etat, &VerifieDeterminant, paires);
}
BENCHMARK(BM_VerifieDeterminant);

void BM_VerifieEpithetePostposee(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesEpithetes();
    Mesure(etat, &Postposee, paires);
}
BENCHMARK(BM_VerifieEpithetePostposee);

void BM_VerifieIntroducteur(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesIntroducteurs();
    Mesure(etat, &VerifieIntroducteur, paires);
}
BENCHMARK(BM_VerifieIntroducteur);

}  // namespace

BENCHMARK_MAIN();
