// The conditions of the modifiers, correlatives, comparisons and minutes of
// an hour on fixture pairs like those of their tests, with an analyser
// current (the conditions write its candidate state). No peer: goal <= 300
// ns a call for each condition; each benchmark runs its condition once on
// every pair of its list per iteration and reports the time a pair
// (par_paire).

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "bench/PairesConditionsBanc.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/TableLexiesConnues.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using namespace paires_conditions;

// ---- The pairs of each condition. ----

std::vector<Paire> PairesAdverbe331Nombre()
{
    Banc& b = DonneBanc();
    // The number comes first in its pair although it starts at token 1, while the partner gives no
    // debut. The first two pairs change the partner's category, 36 then 21, under the same tree
    // category 331; the third has lexie 277 and leaves the tree category out. New fields must
    // follow the declaration order, as C++ requires of designated initialisers.
    return {
        {b.N({.categorie = 69, .debut = 1, .valeur = 5}), b.N({.categorie = 36, .categorieArbre = 331})},
        {b.N({.categorie = 69, .debut = 1, .valeur = 5}), b.N({.categorie = 21, .categorieArbre = 331})},
        {b.N({.categorie = 69, .lexie = 1137, .debut = 1, .valeur = 5}), b.N({.categorie = 35, .lexie = 277})},
    };
}

std::vector<Paire> PairesAdverbeDeterminant()
{
    Banc& b = DonneBanc();
    // The first and last pairs differ in one field, nombre 1 against 2. The middle one identifies
    // the determiner by lexie 432 instead of trait 1064, and the adverb by trait 1016 instead of
    // tree category 331.
    return {
        {b.N({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 1}),
         b.N({.categorie = 36, .categorieArbre = 331})},
        {b.N({.categorie = 53, .lexie = 432, .debut = 1}), b.N({.categorie = 36, .traits = {T(1016)}})},
        {b.N({.categorie = 53, .traits = {T(1064)}, .debut = 1, .nombre = 2}),
         b.N({.categorie = 36, .categorieArbre = 331})},
    };
}

// Builds one list shape for four benchmarks: the category goes into the three pairs, the lexie
// into the first and third, the traits into the first alone. A condition that needs one of the
// traits therefore meets it in a single pair.
std::vector<Paire> PairesAdverbesNomsNombres(uint16_t categorie, int lexie, std::vector<TraitLexie> traits)
{
    Banc& b = DonneBanc();
    // The value goes 3, then 1, then unset. The partner carries trait 1016 in the first two pairs
    // and lacks it in the third, so that pair changes two things at once.
    return {
        {b.N({.categorie = categorie, .lexie = lexie, .traits = traits, .debut = 1, .valeur = 3}),
         b.N({.categorie = 35, .traits = {T(1016)}})},
        {b.N({.categorie = categorie, .debut = 1, .valeur = 1}), b.N({.categorie = 35, .traits = {T(1016)}})},
        {b.N({.categorie = categorie, .lexie = lexie, .debut = 1}), b.N({.categorie = 35})},
    };
}

std::vector<Paire> PairesApproximation()
{
    Banc& b = DonneBanc();
    // Values 2 and 0 stand before the same partner. The third pair returns to 2 but hangs a node
    // of category 45 from the number under function 44, so the head is no longer a bare leaf.
    return {
        {b.N({.categorie = 69, .debut = 1, .valeur = 2}), b.F(31)},
        {b.N({.categorie = 69, .debut = 1, .valeur = 0}), b.F(31)},
        {b.Lie(b.N({.categorie = 69, .debut = 1, .valeur = 2}), b.F(45, 2), 44), b.F(31)},
    };
}

std::vector<Paire> PairesQuartier()
{
    Banc& b = DonneBanc();
    // Both pairs end in a plain node at token 1; trait 1415 on the first node is what separates
    // them.
    return {
        {b.N({.categorie = 45, .debut = 0}), b.N({.categorie = 45, .debut = 1})},
        {b.N({.categorie = 45, .traits = {T(1415)}}), b.N({.categorie = 45, .debut = 1})},
    };
}

std::vector<Paire> PairesAdjectifIndefini334()
{
    Banc& b = DonneBanc();
    // The first two pairs differ in nombre alone, 1 against 2. In the third the head has a child
    // at token 1 under function 139, which moves the partner on to token 2.
    return {
        {b.N({.categorie = 45, .lexie = 502, .genre = 1, .nombre = 1}), b.F(63, 1)},
        {b.N({.categorie = 45, .lexie = 502, .genre = 1, .nombre = 2}), b.F(63, 1)},
        {b.Lie(b.F(45), b.F(45, 1), 139), b.F(63, 2)},
    };
}

std::vector<Paire> PairesInterrogation()
{
    Banc& b = DonneBanc();
    // Sense 1511 goes with a partner at token 2, its absence with a partner at token 1, so the two
    // pairs differ in distance as well as in meaning.
    return {
        {b.N({.categorie = 116, .sens = {S(0, 1511)}}), b.N({.categorie = 45, .debut = 2})},
        {b.N({.categorie = 116}), b.N({.categorie = 45, .debut = 1})},
    };
}

std::vector<Paire> PairesRestriction()
{
    Banc& b = DonneBanc();
    // The head and the right node are the same in both pairs; the child already attached changes,
    // 206 under function 48 or 35 under function 23.
    return {
        {b.Lie(b.F(205, 1), b.F(206), 48), b.F(32, 2)},
        {b.Lie(b.F(205, 1), b.F(35), 23), b.F(32, 2)},
    };
}

std::vector<Paire> PairesMinutes()
{
    Banc& b = DonneBanc();
    // A number at token 0 hangs under function 110 from a head at token 1, which leaves token 2
    // for the minutes. The lambda makes a new tree at each call, so the four pairs share no head
    // whose state a condition could alter for the next.
    auto heure = [&b] { return b.Lie(b.N({.categorie = 45, .debut = 1, .categorieArbre = 90}), b.F(69, 0), 110); };
    // Value 45 comes bare and then with tree category 547. Value 60 is one past the last minute of
    // an hour, 59, and the last pair has lexie 660 of category 51 with no value at all.
    return {
        {heure(), b.N({.categorie = 69, .debut = 2, .valeur = 45})},
        {heure(), b.N({.categorie = 69, .debut = 2, .categorieArbre = 547, .valeur = 45})},
        {heure(), b.N({.categorie = 69, .debut = 2, .valeur = 60})},
        {heure(), b.N({.categorie = 51, .lexie = 660, .debut = 2})},
    };
}

// Heads with their left child 216 and an epithet at their right edge, with
// and without a comparative adverb node there.
std::vector<Paire> PairesCorrelatives(uint16_t categorie, uint16_t modes)
{
    Banc& b = DonneBanc();
    auto tete = [&b, categorie, modes](bool adverbe, uint64_t marques) {
        // The inner call attaches the left child at token 0 and its result is the head of the
        // outer call, which adds the right child at token 2. The flag picks that child's category,
        // 36 or 51, and leaves its place and function 137 alone.
        SArbre* n = b.Lie(b.Lie(b.N({.categorie = categorie, .debut = 1, .modes = modes}), b.F(37, 0), 216),
                          b.F(adverbe ? 36 : 51, 2), 137);
        // The marks go on the finished head, not on its children, and each call has its own tree,
        // so a mark set for one pair does not reach another.
        n->MetsMarques(marques);
        return n;
    };
    // Pairs one and two differ in the right child, one and three in mark 0x20000. The fourth has
    // mark 0x40000 instead, and its right node is of category 45 with tree category 469 and a mark
    // of its own, 0x10000.
    return {
        {tete(false, 0x20000), b.F(469, 3)},
        {tete(true, 0x20000), b.F(469, 3)},
        {tete(false, 0), b.F(469, 3)},
        {tete(false, 0x40000), b.N({.categorie = 45, .debut = 3, .categorieArbre = 469, .marques = 0x10000})},
    };
}

std::vector<Paire> PairesRestrictionVerbe()
{
    Banc& b = DonneBanc();
    // The last two pairs place the partner at token 2, but only the second has a child at token 1
    // to fill the gap; in the third that token belongs to neither node.
    return {
        {b.N({.categorie = 151, .modes = 16}), b.F(32, 1)},
        {b.Lie(b.N({.categorie = 151, .modes = 1}), b.F(45, 1), 270), b.F(32, 2)},
        {b.N({.categorie = 151, .modes = 1}), b.F(32, 2)},
    };
}

void BM_Cond232Adverbe331Nombre(benchmark::State& etat)
{
    // The library may call this function several times while it settles the iteration count. The
    // static list is built on the first call and reused, and its construction stays outside the
    // measured loop.
    static const std::vector<Paire> paires = PairesAdverbe331Nombre();
    Mesure(etat, &Cond232Adverbe331Nombre, paires);
}
BENCHMARK(BM_Cond232Adverbe331Nombre);

void BM_Cond232AdverbeDeterminant(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAdverbeDeterminant();
    Mesure(etat, &Cond232AdverbeDeterminant, paires);
}
BENCHMARK(BM_Cond232AdverbeDeterminant);

void BM_Cond232AdverbeNom(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAdverbesNomsNombres(45, 832, {});
    Mesure(etat, &Cond232AdverbeNom, paires);
}
BENCHMARK(BM_Cond232AdverbeNom);

void BM_Cond232AdverbePronomIndefini(benchmark::State& etat)
{
    // Trait 1090 reaches the first pair alone; the other two show the condition the same category
    // without it.
    static const std::vector<Paire> paires = PairesAdverbesNomsNombres(133, 0, {T(1090)});
    Mesure(etat, &Cond232AdverbePronomIndefini, paires);
}
BENCHMARK(BM_Cond232AdverbePronomIndefini);

void BM_Cond232AdverbeNombre(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAdverbesNomsNombres(69, 0, {});
    Mesure(etat, &Cond232AdverbeNombre, paires);
}
BENCHMARK(BM_Cond232AdverbeNombre);

void BM_Cond232AdverbeGroupeNominal(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAdverbesNomsNombres(511, 0, {T(1419)});
    Mesure(etat, &Cond232AdverbeGroupeNominal, paires);
}
BENCHMARK(BM_Cond232AdverbeGroupeNominal);

void BM_Cond234AdjectifIndefini334(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesAdjectifIndefini334();
    Mesure(etat, &Cond234AdjectifIndefini334, paires);
}
BENCHMARK(BM_Cond234AdjectifIndefini334);

void BM_Cond240Quartier(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesQuartier();
    Mesure(etat, &Cond240Quartier, paires);
}
BENCHMARK(BM_Cond240Quartier);

void BM_Cond241Approximation(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesApproximation();
    Mesure(etat, &Cond241Approximation, paires);
}
BENCHMARK(BM_Cond241Approximation);

void BM_Cond245RestrictionParticipe(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesRestriction();
    Mesure(etat, &Cond245RestrictionParticipe, paires);
}
BENCHMARK(BM_Cond245RestrictionParticipe);

void BM_Cond246Interrogation(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesInterrogation();
    Mesure(etat, &Cond246Interrogation, paires);
}
BENCHMARK(BM_Cond246Interrogation);

void BM_Cond161Minutes(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesMinutes();
    Mesure(etat, &Cond161Minutes, paires);
}
BENCHMARK(BM_Cond161Minutes);

void BM_Cond238Correlative469(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives(45, 0);
    Mesure(etat, &Cond238Correlative469, paires);
}
BENCHMARK(BM_Cond238Correlative469);

void BM_Cond238NomCorrelative(benchmark::State& etat)
{
    // Same arguments as for the benchmark before, yet a separate static list: what one condition
    // writes on its nodes is not seen by the other.
    static const std::vector<Paire> paires = PairesCorrelatives(45, 0);
    Mesure(etat, &Cond238NomCorrelative, paires);
}
BENCHMARK(BM_Cond238NomCorrelative);

void BM_Cond238VerbeCorrelative(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives(151, 16);
    Mesure(etat, &Cond238VerbeCorrelative, paires);
}
BENCHMARK(BM_Cond238VerbeCorrelative);

void BM_Cond238AdjectifCorrelative(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives(51, 0);
    Mesure(etat, &Cond238AdjectifCorrelative, paires);
}
BENCHMARK(BM_Cond238AdjectifCorrelative);

void BM_Cond242VerbeComparatif(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives(151, 16);
    Mesure(etat, &Cond242VerbeComparatif, paires);
}
BENCHMARK(BM_Cond242VerbeComparatif);

void BM_Cond242Comparatif(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesCorrelatives(51, 0);
    Mesure(etat, &Cond242Comparatif, paires);
}
BENCHMARK(BM_Cond242Comparatif);

void BM_Cond245Restriction(benchmark::State& etat)
{
    static const std::vector<Paire> paires = PairesRestrictionVerbe();
    Mesure(etat, &Cond245Restriction, paires);
}
BENCHMARK(BM_Cond245Restriction);

void BM_Cond238Correlative581(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    // The left nodes are described alike but built separately. The right one, at token 3
    // throughout, is in turn a tree category 469, a verb with modes 1 and a node of lexie 752.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 151, .categorieArbre = 561}), b.N({.categorie = 45, .debut = 3, .categorieArbre = 469})},
        {b.N({.categorie = 151, .categorieArbre = 561}), b.N({.categorie = 151, .debut = 3, .modes = 1})},
        {b.N({.categorie = 151, .categorieArbre = 561}), b.N({.categorie = 21, .lexie = 752, .debut = 3})},
    };
    Mesure(etat, &Cond238Correlative581, paires);
}
BENCHMARK(BM_Cond238Correlative581);

void BM_Cond243RelativeFautive(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    // The third pair is the first without mark 0x80000. The second keeps the mark but changes both
    // modes, 1 to 16, and the partner's category, 126 to 128.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 151, .modes = 1, .marques = 0x80000}), b.F(126, 1)},
        {b.N({.categorie = 151, .modes = 16, .marques = 0x80000}), b.F(128, 1)},
        {b.N({.categorie = 151, .modes = 1}), b.F(126, 1)},
    };
    Mesure(etat, &Cond243RelativeFautive, paires);
}
BENCHMARK(BM_Cond243RelativeFautive);

void BM_Cond234AdjectifIndefini(benchmark::State& etat)
{
    Banc& b = DonneBanc();
    // The partner stands before the head, token 0 against token 1. The second pair adds a child at
    // token 2 under function 248, so the head also has something on its right.
    static const std::vector<Paire> paires = {
        {b.F(45, 1), b.F(63, 0)},
        {b.Lie(b.F(45, 1), b.F(469, 2), 248), b.F(63, 0)},
    };
    Mesure(etat, &Cond234AdjectifIndefini, paires);
}
BENCHMARK(BM_Cond234AdjectifIndefini);

}  // namespace

BENCHMARK_MAIN();
