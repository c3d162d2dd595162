// The conditions of the appositions, noun complements, adverbial
// complements of function 57, comma pauses, apostrophes and the subject
// taken up by a pronoun, on fixture pairs like those of their tests, with an
// analyser current (the conditions write its candidate state). No peer runs
// these conditions: goal <= 1 us a pair for each condition, <= 100 ns for
// the comma-pause test of a head (VerifiePauseVirgule); each benchmark runs
// its test once on every pair of its list per iteration and reports the time
// a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ApostrophesEtReprises.h"
#include "engine/rules/conditions/ComplementsIntroduits57.h"
#include "engine/rules/conditions/ConditionsAppositions.h"
#include "engine/rules/conditions/PausesVirgules.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// A group of node category `categorie` at token 2 introduced at token 1 by
// a preposition of the lexeme.
SArbre* Introduit(uint16_t categorie, int introducteur, uint16_t motCategorie = 45)
{
    // The group's own word stands at token 2 and its introducer at token 1, so token 0 is left for
    // the head of the pair. Introduit(437, 284, 131) gives a word of category 131 whose node has
    // category 437, under a preposition of lexeme 284.
    Banc& b = DonneBanc();
    SArbre* groupe = b.N({.categorie = motCategorie, .debut = 2, .categorieArbre = categorie});
    // The preposition is linked as a left child under function 223, and the linked node is what
    // the pair receives, not the bare word.
    return b.Lie(groupe, b.N({.categorie = 5, .lexie = introducteur, .debut = 1}), 223);
}

// The caller chooses the side of the comma through the positions: a head at token 1 with
// debutVirgule 0 has the comma before it, a head at token 0 with debutVirgule 1 has it after.
Paire Virgule(const Tete& tete, int debutVirgule)
{
    Banc& b = DonneBanc();
    return {b.N(tete), b.F(184, debutVirgule)};
}

// The one pair here whose head has a child: the determiner at token 0 is linked to the noun at
// token 1 under function 110, and the comma follows at token 2.
Paire Lexie1128()
{
    Banc& b = DonneBanc();
    SArbre* nom = b.N({.categorie = 45, .lexie = 1128, .debut = 1, .categorieArbre = 511});
    SArbre* det = b.N({.categorie = 53, .traits = {T(1066)}, .genre = 1, .nombre = 1});
    return {b.Lie(nom, det, 110), b.F(184, 2)};
}

// The list mixes both sides: the comma is before the head in the first, third and fourth pairs,
// and after it in the second and the last. The tests for either side run on all five, so their
// times cover heads whose comma is on the other side too.
std::vector<Paire> PairesPauses()
{
    return {Virgule({.categorie = 155, .debut = 1}, 0), Virgule({.categorie = 167}, 1),
            Virgule({.categorie = 121, .lexie = 117, .debut = 1}, 0), Virgule({.categorie = 68, .debut = 1}, 0),
            Lexie1128()};
}

// VerifiePauseVirgule takes a head and a side, not a pair. This function and the next fix the side
// and drop the second node to fit the signature that Mesure calls; false stands for the side
// before the head, true for the side after.
bool PauseAvant(SArbre* tete, SArbre* /*autre*/)
{
    return VerifiePauseVirgule(tete, false);
}
bool PauseApres(SArbre* tete, SArbre* /*autre*/)
{
    return VerifiePauseVirgule(tete, true);
}

void BM_VerifiePauseVirgule(benchmark::State& etat)
{
    // The library may call a benchmark function several times to settle its iteration count. Being
    // static, the list is built on the first call only, and the runs for both arguments share it.
    static const std::vector<Paire> paires = PairesPauses();
    Mesure(etat, etat.range(0) != 0 ? &PauseApres : &PauseAvant, paires);
}
// Argument 0 times the test before the head, argument 1 the test after it.
BENCHMARK(BM_VerifiePauseVirgule)->Arg(0)->Arg(1);

void BM_ConditionPauseAvant(benchmark::State& etat)
{
    // Each benchmark function holds its own static list, so the nodes built here are not those
    // that the other comma benchmarks run on.
    static const std::vector<Paire> paires = PairesPauses();
    Mesure(etat, &ConditionPauseAvant, paires);
}
BENCHMARK(BM_ConditionPauseAvant);

void BM_ConditionPauseApres(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesPauses();
    Mesure(etat, &ConditionPauseApres, paires);
}
BENCHMARK(BM_ConditionPauseApres);

// The verb is at token 0 and the introduced group covers tokens 1 and 2. The pairs vary the node
// category of the group (404 or 437), the lexeme of the preposition and, in the second, the
// category of the word.
std::vector<Paire> PairesIntroduits57()
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 151, .modes = 1}), Introduit(404, 263)},
            {b.N({.categorie = 151, .modes = 1}), Introduit(437, 284, 131)},
            {b.N({.categorie = 151, .modes = 1}), Introduit(437, 451)}};
}

void BM_ConditionComplementIntroduit57(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesIntroduits57();
    Mesure(etat, &ConditionComplementIntroduit57, paires);
}
BENCHMARK(BM_ConditionComplementIntroduit57);

// The last two pairs have the same complement and differ only in trait 1202 on the noun, so a
// change in how that trait is handled shows up between them.
std::vector<Paire> PairesComplementsDuNom()
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 45, .traits = {T(2553)}}), Introduit(437, 642)},
            {b.N({.categorie = 45}), Introduit(437, 263)},
            {b.N({.categorie = 45, .traits = {T(1202)}}), Introduit(437, 263)}};
}

void BM_ConditionComplementDuNom(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplementsDuNom();
    Mesure(etat, &ConditionComplementDuNom, paires);
}
BENCHMARK(BM_ConditionComplementDuNom);

// Uses the same kind of list as BM_ConditionComplementDuNom, which makes the two times comparable.
void BM_ConditionComplementDuNomCategorise(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesComplementsDuNom();
    Mesure(etat, &ConditionComplementDuNomCategorise, paires);
}
BENCHMARK(BM_ConditionComplementDuNomCategorise);

// The positions differ on purpose: in the first pair the dependant precedes the verb, in the
// second token 1 is left free between the two nodes, and in the third they are adjacent.
std::vector<Paire> PairesApostrophes()
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 151, .debut = 1, .modes = 1}),
             b.N({.categorie = 45, .sens = {S(0, 1645)}, .categorieArbre = 391})},
            {b.N({.categorie = 151, .modes = 8}), b.N({.categorie = 68, .debut = 2, .categorieArbre = 514})},
            {b.N({.categorie = 1}), b.N({.categorie = 45, .debut = 1, .categorieArbre = 511})}};
}

void BM_ConditionApostrophe(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesApostrophes();
    Mesure(etat, &ConditionApostrophe, paires);
}
BENCHMARK(BM_ConditionApostrophe);

std::vector<Paire> PairesReprises()
{
    Banc& b = DonneBanc();
    // This verb already has a pronoun of lexeme 79 at token 0 as its left child, under function
    // 270. The second and third pairs share the node and differ only in the lexeme of the pronoun
    // at token 2, 79 or 200; the first pair uses a verb with no child.
    SArbre* verbe = b.Lie(b.N({.categorie = 151, .debut = 1, .modes = 1}), b.N({.categorie = 113, .lexie = 79}), 270);
    return {{b.N({.categorie = 151, .lexie = 191, .modes = 1}), b.N({.categorie = 113, .lexie = 79, .debut = 1})},
            {verbe, b.N({.categorie = 113, .lexie = 79, .debut = 2})},
            {verbe, b.N({.categorie = 113, .lexie = 200, .debut = 2})}};
}

void BM_ConditionRepriseDuSujet(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesReprises();
    Mesure(etat, &ConditionRepriseDuSujet, paires);
}
BENCHMARK(BM_ConditionRepriseDuSujet);

// Four benchmarks below build their lists from this function, so changing a pair moves all their
// times. Token 1 is free between head and dependant in the first two pairs; in the third the nodes
// are adjacent.
std::vector<Paire> PairesAppositions()
{
    Banc& b = DonneBanc();
    return {{b.N({.categorie = 45, .categorieArbre = 511}),
             b.N({.categorie = 45, .lexie = 600, .debut = 2, .categorieArbre = 514})},
            {b.N({.categorie = 68}), b.N({.categorie = 45, .traits = {T(372)}, .debut = 2, .categorieArbre = 303})},
            {b.N({.categorie = 45, .traits = {T(1130)}, .categorieArbre = 511}),
             b.N({.categorie = 45, .sens = {S(0, 1511)}, .debut = 1, .categorieArbre = 511, .marques = 0x200000})}};
}

void BM_AccepteApposition(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAppositions();
    Mesure(etat, &AccepteApposition, paires);
}
BENCHMARK(BM_AccepteApposition);

void BM_ExclutApostropheNominale(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAppositions();
    Mesure(etat, &ExclutApostropheNominale, paires);
}
BENCHMARK(BM_ExclutApostropheNominale);

void BM_ConditionApostropheNominale(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAppositions();
    Mesure(etat, &ConditionApostropheNominale, paires);
}
BENCHMARK(BM_ConditionApostropheNominale);

void BM_AccepteApposition122(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAppositions();
    Mesure(etat, &AccepteApposition122, paires);
}
BENCHMARK(BM_AccepteApposition122);

}  // namespace

// The macro defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
