// The conditions of the modifiers (functions 20-33), of the relative and
// subordinate complements, postal codes and pronouns (70-82) and of the
// detached complements, epithets and subordinate clauses (88-99) on fixture
// pairs like those of their tests, with an analyser current (the conditions
// write its candidate state). No peer: goal <= 500 ns a call for each
// condition; each benchmark runs its condition once on every pair of its
// list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"

namespace {

using namespace paires_conditions;

// A pair of fixture nodes; the children of the head given by function (a
// child at a token before the head goes on its left).
struct Cas {
    // This is the first node of the Paire and the one that receives the children in fils. Fields
    // left out of the braces keep the defaults of Tete, so an entry names just what sets its case
    // apart. The designators must follow the order in which Tete declares its members (categorie,
    // then lexie, traits, debut and so on in the lists below), because C++20 rejects them in
    // another order.
    Tete tete;
    // This is the second node of the Paire. Word order comes from debut and not from the place in
    // the braces: the first two pairs of Cond72PronomIndefini122 describe the same two nodes, once
    // with .debut = 1 on the dependant and once with .debut = 1 on the head.
    Tete dependant;
    // Each element gives the function number of the link, then the child. In {{19, {.categorie =
    // 35}}} the outer braces are the vector, the next ones the pair and the inner ones the node,
    // linked by function 19. The empty default lets an entry stop after the dependant, as most do.
    // Only the head gets these children; a dependant with a child of its own cannot be written as
    // a Cas.
    std::vector<std::pair<uint16_t, Tete>> fils = {};
};

// One row of the table below, which becomes one benchmark. The unnamed namespace keeps this type
// apart from the Mesuree of BenchConditionsVerbes.cpp, whose third member is a function and not a
// list.
struct Mesuree {
    // The name is a string literal, so the pointer stays valid for the whole run. It repeats by
    // hand the identifier given in the next field, and the compiler does not compare the two: a
    // row made by copying another needs both changed, or the time is reported under the wrong
    // condition.
    const char* nom;
    Condition condition;
    // The reported time is a mean over this list, so adding or removing a pair changes the figure
    // even when the condition stays the same. With three pairs, the goal of 500 ns a call allows
    // 1500 ns an iteration. One pair at 900 ns beside two at 100 ns gives a mean of about 367 ns,
    // so a slow path is easier to see in a short list.
    std::vector<Cas> cas;
};

// Builds one side of a case as a node of the bench b. Paires calls it twice for each case, once
// with tete true for the head and its children, once with tete false for the dependant, so the two
// sides share no node.
SArbre* Construit(Banc& b, const Cas& k, bool tete)
{
    // The dependant is returned before the loop over fils, which keeps the children off it.
    // Without this early return they would hang from both nodes of the pair.
    if (!tete) return b.N(k.dependant);
    // The head has to exist before its children, since Lie attaches each child to a node already
    // made. With an empty fils the loop does not run and this bare node is the result.
    SArbre* n = b.N(k.tete);
    // The children are attached in list order, and n takes the result of each Lie so that the next
    // child goes on that result. For Cond89ComplementDuNomObjet the head 151 first gets the 45 at
    // token 1 by function 74, then the 35 at token 2 by function 59, while the dependant stands at
    // token 3. Changing the order of fils changes the order of these calls.
    for (const auto& [fonction, t] : k.fils) n = b.Lie(n, b.N(t), fonction);
    return n;
}

// Turns the descriptions of one row into nodes, giving one Paire per Cas in the same order. An
// empty list gives an empty vector. Nothing is cached here, so a second call with the same cases
// goes through the whole construction again.
std::vector<Paire> Paires(const std::vector<Cas>& cas)
{
    // Held by reference because the pairs that leave this function point to nodes made through
    // this bench. A local copy of it would end with the call, while the nodes are still needed
    // during the measurement.
    Banc& b = DonneBanc();
    std::vector<Paire> paires;
    // The two calls sit in a braced list, which C++ evaluates from left to right: the head and its
    // children are made first, then the dependant. Written as arguments of an ordinary function
    // call, the order would be left to the compiler. The first member of the Paire must stay the
    // head, as in the lists of BenchConditionsVerbes.cpp.
    for (const Cas& k : cas) paires.push_back({Construit(b, k, true), Construit(b, k, false)});
    return paires;
}

// A single bit, 1 << 20, set in the marques of a dependant. It appears in the third pair of
// Cond21NomAdverbe31 and in the third pair of Cond23AdverbeDeAdjectif; the other rows that need
// marques write their own value in place.
constexpr uint64_t kMarque = 0x100000;

// Gives the table through a function so that it is built at the first call, which comes from the
// initialiser of kEnregistrees below. It holds descriptions and not nodes: those are made later by
// Paires, when a benchmark runs.
const std::vector<Mesuree>& Conditions()
{
    // The table must be static, because the registered benchmarks keep references to its rows
    // until the program ends. A row with one case still opens three braces, for the vector, the
    // Cas and its head, as in Cond33AdverbeAvantComplement166. Pairs of one row often differ by a
    // single field so that the condition meets two situations: Cond23NegationLexie277 sets lexie
    // 277 against 278, and Cond24VerbeNegationPostposee sets modes 16 against 1. In the third pair
    // of Cond30AdjectifIndefini the head is at token 2 and its child, linked by function 78, at
    // token 1.
    static const std::vector<Mesuree> conditions = {
        // ---- 20-33. ----
        {"Cond20PropositionIncidente",
         &Cond20PropositionIncidente,
         {{{.categorie = 151, .debut = 1, .categorieArbre = 503},
           {.categorie = 151, .debut = 2},
           {{19, {.categorie = 35}}}},
          {{.categorie = 151, .debut = 1, .categorieArbre = 501}, {.categorie = 151, .debut = 2}}}},
        {"Cond21NomAdverbe31",
         &Cond21NomAdverbe31,
         {{{.categorie = 45}, {.categorie = 31, .debut = 1}},
          {{.categorie = 45, .debut = 1}, {.categorie = 31, .debut = 2}, {{138, {.categorie = 35}}}},
          {{.categorie = 45}, {.categorie = 31, .debut = 1, .marques = kMarque}}}},
        {"Cond21NomAdverbeAntepose",
         &Cond21NomAdverbeAntepose,
         {{{.categorie = 45, .debut = 1}, {.categorie = 35, .lexie = 990}},
          {{.categorie = 45, .debut = 1}, {.categorie = 35, .lexie = 874}},
          {{.categorie = 45, .lexie = 658, .debut = 1}, {.categorie = 35, .lexie = 990}}}},
        {"Cond22MotRepete517",
         &Cond22MotRepete517,
         {{{.categorie = 51, .lexie = 40, .genre = 1, .nombre = 1},
           {.categorie = 51,
            .lexie = 40,
            .debut = 1,
            .genre = 1,
            .nombre = 1,
            .categorieArbre = 517,
            .marques = 0x8000000}},
          {{.categorie = 35, .lexie = 41}, {.categorie = 35, .lexie = 41, .debut = 1, .categorieArbre = 517}}}},
        {"Cond22NomRepete",
         &Cond22NomRepete,
         {{{.categorie = 45, .lexie = 40, .genre = 1}, {.categorie = 274, .lexie = 40, .debut = 1, .genre = 1}},
          {{.categorie = 45, .lexie = 40}, {.categorie = 274, .lexie = 41, .debut = 1}}}},
        {"Cond23AdjectifAdverbe",
         &Cond23AdjectifAdverbe,
         {{{.categorie = 51}, {.categorie = 35, .traits = {T(1013)}, .debut = 1}},
          {{.categorie = 51, .traits = {T(974)}}, {.categorie = 30, .debut = 1}},
          {{.categorie = 51}, {.categorie = 35, .debut = 1, .categorieArbre = 314}}}},
        {"Cond23AdjectifAdverbe31",
         &Cond23AdjectifAdverbe31,
         {{{.categorie = 51, .debut = 1}, {.categorie = 31}},
          {{.categorie = 51, .lexie = 1112, .debut = 1}, {.categorie = 31}}}},
        {"Cond23AdjectifNegation",
         &Cond23AdjectifNegation,
         {{{.categorie = 51, .traits = {T(374)}, .debut = 1}, {.categorie = 21, .lexie = 269}},
          {{.categorie = 51, .debut = 1}, {.categorie = 21, .lexie = 269}}}},
        {"Cond23AdverbeAvantComplement166",
         &Cond23AdverbeAvantComplement166,
         {{{.categorie = 45, .traits = {T(218)}, .debut = 1, .categorieArbre = 437}, {.categorie = 35}},
          {{.categorie = 45, .debut = 1, .categorieArbre = 437}, {.categorie = 35, .traits = {T(374)}}}}},
        {"Cond23AdverbeDeAdjectif",
         &Cond23AdverbeDeAdjectif,
         {{{.categorie = 51, .debut = 1}, {.categorie = 35, .traits = {T(374)}}},
          {{.categorie = 51, .debut = 1}, {.categorie = 35, .lexie = 597}},
          {{.categorie = 51, .debut = 1}, {.categorie = 35, .marques = kMarque}}}},
        {"Cond23AdverbeNegation",
         &Cond23AdverbeNegation,
         {{{.categorie = 35, .debut = 1}, {.categorie = 21, .lexie = 269}},
          {{.categorie = 35, .traits = {T(1044)}, .debut = 1}, {.categorie = 21, .lexie = 278}},
          {{.categorie = 35, .debut = 1}, {.categorie = 21, .lexie = 270}}}},
        {"Cond23NegationIncise405",
         &Cond23NegationIncise405,
         {{{.categorie = 45, .debut = 1, .categorieArbre = 405}, {.categorie = 21, .lexie = 269}},
          {{.categorie = 45, .debut = 1, .categorieArbre = 405}, {.categorie = 21, .lexie = 270}}}},
        {"Cond23NegationLexie277",
         &Cond23NegationLexie277,
         {{{.categorie = 35, .lexie = 277, .categorieArbre = 331}, {.categorie = 21, .lexie = 269, .debut = 1}},
          {{.categorie = 35, .lexie = 278, .categorieArbre = 331}, {.categorie = 21, .lexie = 269, .debut = 1}}}},
        {"Cond23PrepositionAdverbe",
         &Cond23PrepositionAdverbe,
         {{{.categorie = 4, .lexie = 451, .debut = 1}, {.categorie = 35, .traits = {T(1050)}}},
          {{.categorie = 4, .lexie = 555, .debut = 1}, {.categorie = 35, .traits = {T(1022)}}},
          {{.categorie = 4, .debut = 1}, {.categorie = 35}}}},
        {"Cond23PrepositionAdverbe813",
         &Cond23PrepositionAdverbe813,
         {{{.categorie = 12, .traits = {T(1251)}}, {.categorie = 35, .lexie = 813, .debut = 1}},
          {{.categorie = 12}, {.categorie = 35, .lexie = 813, .debut = 1}}}},
        {"Cond24ParticipeNegation",
         &Cond24ParticipeNegation,
         {{{.categorie = 205}, {.categorie = 21, .debut = 1}},
          {{.categorie = 205}, {.categorie = 21, .lexie = 876, .debut = 1}}}},
        {"Cond24VerbeNegation",
         &Cond24VerbeNegation,
         {{{.categorie = 151, .modes = 16}, {.categorie = 21, .traits = {T(1042)}, .debut = 1}},
          {{.categorie = 151, .modes = 1}, {.categorie = 21, .traits = {T(1041)}, .debut = 1}}}},
        {"Cond24VerbeNegationPostposee",
         &Cond24VerbeNegationPostposee,
         {{{.categorie = 151, .debut = 1, .modes = 16}, {.categorie = 21}},
          {{.categorie = 151, .debut = 1, .modes = 1}, {.categorie = 21}}}},
        {"Cond26AdverbeProposition",
         &Cond26AdverbeProposition,
         {{{.categorie = 35, .traits = {T(1030)}}, {.categorie = 151, .debut = 1, .categorieArbre = 469}},
          {{.categorie = 35, .lexie = 813, .traits = {T(1030)}},
           {.categorie = 151, .debut = 1, .categorieArbre = 343}}}},
        {"Cond27AdverbeAdverbe",
         &Cond27AdverbeAdverbe,
         {{{.categorie = 35, .lexie = 276, .traits = {T(1030)}}, {.categorie = 35, .lexie = 108, .debut = 1}},
          {{.categorie = 35, .lexie = 813, .traits = {T(1030)}}, {.categorie = 35, .lexie = 813, .debut = 1}}}},
        {"Cond27AdverbeDeGroupeNom",
         &Cond27AdverbeDeGroupeNom,
         {{{.categorie = 45, .categorieArbre = 511}, {.categorie = 36, .lexie = 108, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 511}, {.categorie = 35, .debut = 1}}}},
        {"Cond27AdverbeTrait1018",
         &Cond27AdverbeTrait1018,
         {{{.categorie = 35, .traits = {T(1018)}}, {.categorie = 35, .lexie = 813, .debut = 1}},
          {{.categorie = 35}, {.categorie = 36, .debut = 1}}}},
        {"Cond27GroupeNomAdverbe876",
         &Cond27GroupeNomAdverbe876,
         {{{.categorie = 45, .categorieArbre = 511}, {.categorie = 30, .lexie = 876, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 511}, {.categorie = 30, .debut = 1}}}},
        {"Cond27NegationFinale",
         &Cond27NegationFinale,
         {{{.categorie = 151, .debut = 2, .modes = 16}, {.categorie = 21, .lexie = 269, .debut = 1}},
          {{.categorie = 151, .debut = 2, .modes = 16}, {.categorie = 21, .debut = 1}}}},
        {"Cond28ConjonctionComparatif",
         &Cond28ConjonctionComparatif,
         {{{.categorie = 154}, {.categorie = 36, .debut = 1}},
          {{.categorie = 154}, {.categorie = 36, .lexie = 277, .debut = 1}}}},
        {"Cond28ConjonctionNegation",
         &Cond28ConjonctionNegation,
         {{{.categorie = 167}, {.categorie = 21, .debut = 1}},
          {{.categorie = 168}, {.categorie = 21, .lexie = 269, .debut = 1}}}},
        {"Cond29PronomAdverbe",
         &Cond29PronomAdverbe,
         {{{.categorie = 109}, {.categorie = 35, .lexie = 108, .debut = 1}},
          {{.categorie = 110}, {.categorie = 36, .lexie = 751, .debut = 1}},
          {{.categorie = 109}, {.categorie = 35, .debut = 1}}}},
        {"Cond29PronomAdverbe876",
         &Cond29PronomAdverbe876,
         {{{.categorie = 109}, {.categorie = 30, .lexie = 876, .debut = 1}},
          {{.categorie = 110}, {.categorie = 30, .debut = 1}}}},
        {"Cond30AdjectifIndefini",
         &Cond30AdjectifIndefini,
         {{{.categorie = 51, .debut = 1}, {.categorie = 63}},
          {{.categorie = 51, .lexie = 640, .debut = 1}, {.categorie = 63}},
          {{.categorie = 51, .lexie = 1154, .debut = 2}, {.categorie = 63}, {{78, {.categorie = 45, .debut = 1}}}}}},
        {"Cond30OrdinalAdjectifIndefini",
         &Cond30OrdinalAdjectifIndefini,
         {{{.categorie = 75, .traits = {T(1082)}, .debut = 1}, {.categorie = 63}},
          {{.categorie = 74, .debut = 1}, {.categorie = 63}}}},
        {"Cond31AdjectifIndefiniPlurielMasculin",
         &Cond31AdjectifIndefiniPlurielMasculin,
         {{{.categorie = 51, .debut = 1, .genre = 3, .nombre = 2}, {.categorie = 63, .genre = 1, .nombre = 2}},
          {{.categorie = 51, .debut = 1, .genre = 3, .nombre = 1}, {.categorie = 63, .genre = 1, .nombre = 2}}}},
        {"Cond33AdverbeAvantComplement166",
         &Cond33AdverbeAvantComplement166,
         {{{.categorie = 45, .debut = 1, .categorieArbre = 437}, {.categorie = 42}}}},
        // ---- 70-82. ----
        {"Cond70NomTrait1124",
         &Cond70NomTrait1124,
         {{{.categorie = 45, .categorieArbre = 218}, {.categorie = 45, .traits = {T(1124)}, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 218}, {.categorie = 45, .debut = 1}}}},
        {"Cond72PronomIndefini122",
         &Cond72PronomIndefini122,
         {{{.categorie = 151}, {.categorie = 129, .lexie = 122, .debut = 1}},
          {{.categorie = 151, .debut = 1}, {.categorie = 129, .lexie = 122}},
          {{.categorie = 151}, {.categorie = 129, .debut = 1}}}},
        {"Cond72VerbeDeterminant510",
         &Cond72VerbeDeterminant510,
         {{{.categorie = 151}, {.categorie = 53, .lexie = 510, .debut = 1}},
          {{.categorie = 151}, {.categorie = 53, .debut = 1}}}},
        {"Cond73AdjectifAdverbialEnTete",
         &Cond73AdjectifAdverbialEnTete,
         {{{.categorie = 45, .lexie = 558, .debut = 1}, {.categorie = 66}},
          {{.categorie = 51, .debut = 2, .categorieArbre = 633}, {.categorie = 66}}}},
        {"Cond75CodePostal",
         &Cond75CodePostal,
         {{{.categorie = 68, .sens = {S(0, 1811)}}, {.categorie = 93, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 212}, {.categorie = 93, .debut = 1}}}},
        {"Cond75NomPropreCodePostal",
         &Cond75NomPropreCodePostal,
         {{{.categorie = 68}, {.categorie = 93, .debut = 1}},
          {{.categorie = 45, .categorieArbre = 210}, {.categorie = 93, .debut = 1}}}},
        {"Cond75NombreAvantNomPropre",
         &Cond75NombreAvantNomPropre,
         {{{.categorie = 68, .debut = 1}, {.categorie = 71}},
          {{.categorie = 68, .traits = {T(1183)}, .debut = 1}, {.categorie = 71}}}},
        {"Cond79AnterioriteTrait1035",
         &Cond79AnterioriteTrait1035,
         {{{.categorie = 151, .debut = 1, .categorieArbre = 633}, {.categorie = 35, .traits = {T(1035)}}},
          {{.categorie = 151, .categorieArbre = 633}, {.categorie = 208, .debut = 1}}}},
        {"Cond80AdjectifRelative",
         &Cond80AdjectifRelative,
         {{{.categorie = 51, .traits = {T(990)}}, {.categorie = 151, .debut = 1, .categorieArbre = 492}},
          {{.categorie = 51}, {.categorie = 151, .debut = 1, .categorieArbre = 489}}}},
        {"Cond80AdverbeProposition",
         &Cond80AdverbeProposition,
         {{{.categorie = 35, .lexie = 468, .debut = 1},
           {.categorie = 151, .debut = 2, .modes = 2},
           {{18, {.categorie = 35, .lexie = 326}}}},
          {{.categorie = 35, .categorieArbre = 475}, {.categorie = 151, .debut = 1}}}},
        {"Cond80GroupePrepositionnelProposition",
         &Cond80GroupePrepositionnelProposition,
         {{{.categorie = 45, .debut = 1, .categorieArbre = 637},
           {.categorie = 151, .debut = 2},
           {{110, {.categorie = 53, .lexie = 307}}}},
          {{.categorie = 45, .categorieArbre = 636}, {.categorie = 151, .debut = 1}}}},
        {"Cond80PronomIndefiniRelative",
         &Cond80PronomIndefiniRelative,
         {{{.categorie = 129, .traits = {T(1441)}}, {.categorie = 151, .debut = 1, .categorieArbre = 489}},
          {{.categorie = 129}, {.categorie = 151, .debut = 1, .categorieArbre = 493}}}},
        {"Cond80PronomInterrogatif144Relative",
         &Cond80PronomInterrogatif144Relative,
         {{{.categorie = 144},
           {.categorie = 151, .lexie = 185, .traits = {T(2658)}, .debut = 1, .categorieArbre = 489}},
          {{.categorie = 144}, {.categorie = 151, .debut = 1, .categorieArbre = 493}}}},
        {"Cond80PronomInterrogatifRelative",
         &Cond80PronomInterrogatifRelative,
         {{{.categorie = 127}, {.categorie = 151, .debut = 1, .categorieArbre = 489}}}},
        {"Cond80Relative",
         &Cond80Relative,
         {{{.categorie = 45}, {.categorie = 151, .debut = 1, .categorieArbre = 492}},
          {{.categorie = 45, .debut = 1, .categorieArbre = 511},
           {.categorie = 151, .debut = 2, .categorieArbre = 489},
           {{110, {.categorie = 53, .lexie = 307}}}}}},
        {"Cond80RelativeSujet200",
         &Cond80RelativeSujet200,
         {{{.categorie = 45, .categorieArbre = 473},
           {.categorie = 151, .lexie = 185, .debut = 1, .categorieArbre = 489}},
          {{.categorie = 51, .categorieArbre = 364}, {.categorie = 151, .debut = 1, .categorieArbre = 489}}}},
        {"Cond81InfinitifApresPreposition",
         &Cond81InfinitifApresPreposition,
         {{{.categorie = 151, .modes = 16}, {.categorie = 151, .debut = 1, .categorieArbre = 633}}}},
        {"Cond81VerbeComplement636",
         &Cond81VerbeComplement636,
         {{{.categorie = 208, .lexie = 551}, {.categorie = 45, .debut = 1, .categorieArbre = 636}},
          {{.categorie = 151, .marques = 0x2}, {.categorie = 45, .debut = 1, .categorieArbre = 405}}}},
        {"Cond82AdjectifIndefiniComplement",
         &Cond82AdjectifIndefiniComplement,
         {{{.categorie = 63}, {.categorie = 45, .debut = 1, .categorieArbre = 634}}}},
        // ---- 88-99. ----
        {"Cond88ComplementDetacheAvant",
         &Cond88ComplementDetacheAvant,
         {{{.categorie = 151, .debut = 1}, {.categorie = 45, .categorieArbre = 405}}}},
        {"Cond88SujetTrait2532",
         &Cond88SujetTrait2532,
         {{{.categorie = 151, .debut = 1, .marques = 0x2},
           {.categorie = 45, .debut = 2, .categorieArbre = 424},
           {{270, {.categorie = 45, .traits = {T(2532)}}}}}}},
        {"Cond89ComplementDuNomObjet",
         &Cond89ComplementDuNomObjet,
         {{{.categorie = 151, .modes = 16},
           {.categorie = 45, .debut = 3, .categorieArbre = 451},
           {{74, {.categorie = 45, .traits = {T(2482)}, .debut = 1}}, {59, {.categorie = 35, .debut = 2}}}}}},
        {"Cond90ComplementDuComplement",
         &Cond90ComplementDuComplement,
         {{{.categorie = 151}, {.categorie = 45, .debut = 1, .categorieArbre = 403}}}},
        {"Cond94EpitheteDetacheeApresNom",
         &Cond94EpitheteDetacheeApresNom,
         {{{.categorie = 45, .categorieArbre = 511}, {.categorie = 51, .debut = 1, .categorieArbre = 589}}}},
        {"Cond94EpitheteDetacheeProposition",
         &Cond94EpitheteDetacheeProposition,
         {{{.categorie = 151, .modes = 16}, {.categorie = 51, .debut = 1, .categorieArbre = 589}},
          {{.categorie = 151, .modes = 1}, {.categorie = 51, .debut = 1, .categorieArbre = 589}}}},
        {"Cond94EpitheteDetacheeVerbe",
         &Cond94EpitheteDetacheeVerbe,
         {{{.categorie = 151, .debut = 1}, {.categorie = 51, .categorieArbre = 589}}}},
        {"Cond95AdjectifConjonction",
         &Cond95AdjectifConjonction,
         {{{.categorie = 51, .lexie = 863, .debut = 1, .nombre = 2}, {.categorie = 171}},
          {{.categorie = 51, .lexie = 973, .debut = 1}, {.categorie = 171}}}},
        {"Cond95AdverbeLexie907",
         &Cond95AdverbeLexie907,
         {{{.categorie = 35, .lexie = 907, .debut = 1}, {.categorie = 171, .lexie = 327}}}},
        {"Cond95Subordonnee",
         &Cond95Subordonnee,
         {{{.categorie = 151, .debut = 1, .modes = 32}, {.categorie = 174, .traits = {T(1060)}}},
          {{.categorie = 151, .debut = 1, .modes = 1}, {.categorie = 172}}}},
        {"Cond95SubordonneeIncise", &Cond95SubordonneeIncise, {{{.categorie = 151, .debut = 1}, {.categorie = 154}}}},
        {"Cond95SubordonneeLexie373",
         &Cond95SubordonneeLexie373,
         {{{.categorie = 151, .debut = 1}, {.categorie = 248, .lexie = 373}}}},
        {"Cond95SubordonneeVerbe",
         &Cond95SubordonneeVerbe,
         {{{.categorie = 151, .debut = 1}, {.categorie = 170, .lexie = 314}}}},
        {"Cond96AdverbeLexie2120",
         &Cond96AdverbeLexie2120,
         {{{.categorie = 35, .lexie = 326, .debut = 1}, {.categorie = 170}},
          {{.categorie = 35, .traits = {T(2120)}, .debut = 1}, {.categorie = 170}}}},
        {"Cond98SubordonneeDuNom",
         &Cond98SubordonneeDuNom,
         {{{.categorie = 45, .sens = {S(0, 1645)}, .debut = 1}, {.categorie = 174, .traits = {T(1060)}}},
          {{.categorie = 45, .debut = 1}, {.categorie = 174}}}},
        {"Cond99Coordonne",
         &Cond99Coordonne,
         {{{.categorie = 113, .lexie = 200, .genre = 1}, {.categorie = 113, .lexie = 200, .debut = 1, .genre = 2}},
          {{.categorie = 53, .lexie = 307, .nombre = 1}, {.categorie = 53, .lexie = 307, .debut = 1, .nombre = 2}}}},
    };
    // Returned by reference, never by value: the loop at registration takes the address of these
    // very rows, and a copy would be gone once that loop had finished.
    return conditions;
}

// One benchmark a condition, named after it.
const bool kEnregistrees = [] {
    // The loop variable has to be a reference, since the lambda captures it by reference. A plain
    // Mesuree here would be a copy that dies at the end of each turn, long before the benchmark
    // runs.
    for (const Mesuree& m : Conditions()) {
        // The string made for the name lives until the end of this statement, which is enough
        // because the library stores its own copy. The prefix gives names such as
        // BM_Cond95Subordonnee. The option --benchmark_filter searches for its pattern anywhere in
        // the name, so that one also selects BM_Cond95SubordonneeIncise; a final $ keeps it to the
        // one benchmark.
        benchmark::RegisterBenchmark((std::string("BM_") + m.nom).c_str(), [&m](benchmark::State& etat) {
            // Every turn of the loop registers the same lambda body, so there is one such vector
            // per thread for all the benchmarks, not one for each. It still holds the pairs of the
            // previous run on entry and must be refilled before it is used.
            static thread_local std::vector<Paire> paires;
            // The library may call this function several times for one benchmark while it looks
            // for a suitable number of iterations, and each call builds new nodes. They are
            // therefore not the ones an earlier run or another condition has worked on. The
            // construction comes before Mesure receives etat, so it stays out of the timed loop.
            paires = Paires(m.cas);
            // The iterations run inside Mesure: a Google Benchmark function must go through its
            // state loop, and this lambda has none of its own.
            Mesure(etat, m.condition, paires);
        });
    }
    // The value has no use in itself. It gives the constant an initialiser to run, and that
    // initialiser does the registration before main starts.
    return true;
}();

}  // namespace

// Expands to the main function that reads the command line and runs what has been registered. Each
// benchmark file of this kind has its own, so two of them cannot be linked into one program.
BENCHMARK_MAIN();
