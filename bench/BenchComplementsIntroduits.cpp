// The conditions of the complements an adjective governs through its
// construction traits, of the real subject, the clause introducers, the
// adverbial particle and the determiner records, on fixture pairs like those
// of their tests, with an analyser current (the conditions write its
// candidate state). No peer: goal <= 500 ns a call of
// VerifieComplementIntroduit; each benchmark runs its test once on every
// pair of its list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CasConditionsBanc.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsIntroduits.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;
using namespace cas_conditions;

constexpr int32_t kPoids96 = 2708;

// The adjective at token 0; the complement of node category `categorie` at
// token 2, introduced at token 1 by a preposition of the lexeme (or a
// subordinating conjunction for lexeme 0).
Paire Complement(std::vector<TraitLexie> traits, uint16_t categorie, int introducteur, uint64_t marques = 0)
{
    Banc& b = DonneBanc();
    SArbre* adjectif = b.N({.categorie = 51, .traits = std::move(traits)});
    SArbre* complement = b.N({.categorie = 45, .debut = 2, .categorieArbre = categorie, .marques = marques});
    SArbre* mot = introducteur != 0 ? b.N({.categorie = 4, .lexie = introducteur, .debut = 1})
                                    : b.N({.categorie = 154, .debut = 1});
    return {adjectif, b.Lie(complement, mot, 227)};
}

std::vector<Paire> PairesComplements()
{
    return {
        Complement({T(2537, kPoids96)}, 418, 166),
        Complement({T(2467)}, 424, 398),
        Complement({T(2466)}, 434, 458),
        Complement({T(2536)}, 405, 166, 0x08000000),
        Complement({T(2551)}, 447, 166),
        Complement({T(2565), T(2564)}, 447, 284),
        Complement({}, 447, 0),
        Complement({T(2538)}, 418, 166),
    };
}

bool EnPur(SArbre* tete, SArbre* autre)
{
    return VerifieComplementIntroduit(tete, autre, false);
}

void BM_VerifieComplementIntroduit(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplements();
    Mesure(etat, &ConditionComplementIntroduit, paires);
}
BENCHMARK(BM_VerifieComplementIntroduit);

void BM_VerifieComplementIntroduitPur(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplements();
    Mesure(etat, &EnPur, paires);
}
BENCHMARK(BM_VerifieComplementIntroduitPur);

const std::vector<Mesuree>& Conditions()
{
    static const std::vector<Mesuree> conditions = {
        {"ConditionComplement83",
         &ConditionComplement83,
         {{{.categorie = 51, .traits = {T(2559)}}, {.categorie = 35, .lexie = 401, .debut = 1}},
          {{.categorie = 51}, {.categorie = 35, .traits = {T(1017)}, .debut = 1}},
          {{.categorie = 51}, {.categorie = 45, .debut = 1, .categorieArbre = 514}}}},
        {"ConditionComplement91Adjectival",
         &ConditionComplement91Adjectival,
         {{{.categorie = 51, .traits = {T(2537), T(434)}, .categorieArbre = 286},
           {.categorie = 45, .debut = 1, .categorieArbre = 407}},
          {{.categorie = 51, .categorieArbre = 286},
           {.categorie = 45, .lexie = 844, .debut = 1, .categorieArbre = 391}}}},
        {"ConditionSujetReel",
         &ConditionSujetReel,
         {{{.categorie = 151, .modes = 16, .marques = 0x2}, {.categorie = 45, .debut = 1, .categorieArbre = 426}},
          {{.categorie = 151, .lexie = 189, .modes = 16, .marques = 0x2}, {.categorie = 45, .debut = 1}},
          {{.categorie = 151, .modes = 1}, {.categorie = 45, .debut = 1, .categorieArbre = 426}}}},
        {"ConditionDeterminant110",
         &ConditionDeterminant110,
         {{{.categorie = 45, .traits = {T(1069)}, .debut = 1}, {.categorie = 53, .categorieArbre = 255}},
          {{.categorie = 45, .traits = {T(1189)}, .debut = 1, .nombre = 1}, {.categorie = 53, .traits = {T(1081)}}},
          {{.categorie = 45, .debut = 1}, {.categorie = 53}}}},
        {"ConditionParticule204",
         &ConditionParticule204,
         {{{.categorie = 45, .debut = 1, .categorieArbre = 511},
           {.categorie = 34, .lexie = 206, .debut = 2},
           {{110, {.categorie = 53, .traits = {T(1068)}}}}},
          {{.categorie = 45, .debut = 1, .categorieArbre = 511}, {.categorie = 34, .debut = 2}}}},
    };
    return conditions;
}

const bool kEnregistrees = Enregistre(Conditions());

}  // namespace

BENCHMARK_MAIN();
