// The conditions of the loose coordination and numbers in words, of the
// functions 162 to 188 and of the complements of words that are not verbs,
// on fixture pairs like those of their tests, with an analyser current (the
// conditions write its candidate state). No peer: goal <= 500 ns a call for
// each condition; each benchmark runs its condition once on every pair of
// its family per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using namespace paires_conditions;

// ---- The pair families. ----

// Numbers in words: additions, multipliers, amounts, complements of numbers.
std::vector<Paire> PairesNombres()
{
    Banc& b = DonneBanc();
    // The first member is the head, whatever the order in the text: in the third pair 100 starts
    // at token 1 and its multiplier 2 comes before it. The fourth is built like French 99: 20
    // already holds 4 under function 186, which makes 4 x 20 = 80, and 19 follows at token 2. The
    // fifth sets a noun with trait 346 and sense 1717 before 15, and the last puts 12 before 11
    // with two different tree categories.
    return {
        {b.N({.categorie = 69, .valeur = 100}), b.N({.categorie = 69, .debut = 1, .valeur = 2})},
        {b.N({.categorie = 69, .valeur = 10}), b.N({.categorie = 69, .debut = 1, .valeur = 8})},
        {b.N({.categorie = 69, .debut = 1, .valeur = 100}), b.N({.categorie = 69, .valeur = 2})},
        {b.Lie(b.N({.categorie = 69, .debut = 1, .valeur = 20}), b.N({.categorie = 69, .valeur = 4}), 186),
         b.N({.categorie = 69, .debut = 2, .valeur = 19})},
        {b.N({.categorie = 45, .lexie = 505, .traits = {T(346)}, .sens = {S(0, 1717)}}),
         b.N({.categorie = 71, .debut = 1, .categorieArbre = 583, .valeur = 15})},
        {b.N({.categorie = 71, .categorieArbre = 391, .valeur = 12}),
         b.N({.categorie = 71, .debut = 1, .categorieArbre = 437, .valeur = 11})},
    };
}

// A verb and the pronoun or clause beside it.
std::vector<Paire> PairesVerbes()
{
    Banc& b = DonneBanc();
    // In the first three pairs the verb starts at token 1 and its partner precedes it; in the last
    // the head comes first and the partner is at token 1. The verbs also differ in what they
    // carry: modes 1, modes 16 with lexie 110, or tree category 469 with no modes given.
    return {
        {b.N({.categorie = 151, .debut = 1, .modes = 1}), b.N({.categorie = 108})},
        {b.N({.categorie = 151, .lexie = 110, .debut = 1, .modes = 16}), b.N({.categorie = 146})},
        {b.N({.categorie = 151, .debut = 1, .categorieArbre = 469}), b.N({.categorie = 139, .categorieArbre = 401})},
        {b.N({.categorie = 205, .traits = {T(2671)}}), b.N({.categorie = 20, .debut = 1})},
    };
}

// Nouns, pronouns, determiners, adverbs and interjections with a dependant.
std::vector<Paire> PairesGroupes()
{
    Banc& b = DonneBanc();
    // These six pairs serve many unrelated conditions, so each differs from the next in several
    // fields. In the first, both nodes carry traits 1177 and 1127, which lets a test for common
    // traits find a match. In the fourth, the head at token 1 already has the number 20 under
    // function 110, and the second noun follows at token 2. A change to one pair shifts the times
    // of every condition measured on this family.
    return {
        {b.N({.categorie = 51, .traits = {T(1177), T(1127)}, .genre = 1, .categorieArbre = 511}),
         b.N({.categorie = 45,
              .traits = {T(1177), T(1127)},
              .debut = 1,
              .genre = 3,
              .categorieArbre = 293,
              .marques = 0x10000000})},
        {b.N({.categorie = 53, .traits = {T(1084)}}),
         b.N({.categorie = 35, .lexie = 269, .traits = {T(1039)}, .debut = 1})},
        {b.N({.categorie = 1, .traits = {T(2539), T(2070)}}),
         b.N({.categorie = 35, .traits = {T(2071)}, .debut = 1, .categorieArbre = 401})},
        {b.Lie(b.N({.categorie = 45, .lexie = 696, .debut = 1, .categorieArbre = 511}),
               b.N({.categorie = 69, .valeur = 20}), 110),
         b.N({.categorie = 45, .lexie = 407, .debut = 2, .categorieArbre = 511})},
        {b.N({.categorie = 129, .lexie = 447}), b.N({.categorie = 45, .debut = 1, .categorieArbre = 420})},
        {b.N({.categorie = 45, .debut = 0, .categorieArbre = 550}),
         b.N({.categorie = 45, .debut = 1, .categorieArbre = 437})},
    };
}

// One row of the table: a condition and the family it is measured on. The row holds plain
// pointers, so filling the table builds no node; that waits until the benchmark runs.
struct Entree {
    // Becomes the benchmark's name after the prefix BM_. It is typed by hand beside the function's
    // address, and the compiler does not check that the two agree.
    const char* nom;
    Condition condition;
    // A builder rather than a finished list. It takes no argument, so a family that needs
    // parameters must be wrapped in a function of its own before it can appear here.
    std::vector<Paire> (*paires)();
};

// Adding a row is enough to have a condition measured, since the loop below registers whatever the
// table holds. The time reported is an average over the whole family, including pairs that a
// condition may turn down at its first test, so figures compare best between rows of the same
// family. The array must keep static storage, because the registered benchmarks hold addresses of
// its rows.
const Entree kEntrees[] = {
    {"Cond12SecondElementCoordonne", &Cond12SecondElementCoordonne, &PairesGroupes},
    {"Cond12SecondElementApres167", &Cond12SecondElementApres167, &PairesGroupes},
    {"Cond12ComplementsMemeIntroducteur", &Cond12ComplementsMemeIntroducteur, &PairesGroupes},
    {"Cond12Groupe340EnFin", &Cond12Groupe340EnFin, &PairesGroupes},
    {"Cond12MemeMotAutreGenre", &Cond12MemeMotAutreGenre, &PairesGroupes},
    {"Cond12IndefiniRepete", &Cond12IndefiniRepete, &PairesGroupes},
    {"Cond14NombreAjoute", &Cond14NombreAjoute, &PairesNombres},
    {"Cond186NombreCompose", &Cond186NombreCompose, &PairesNombres},
    {"Cond162Complement400", &Cond162Complement400, &PairesVerbes},
    {"Cond162PronomInterrogatifComplement", &Cond162PronomInterrogatifComplement, &PairesVerbes},
    {"Cond163PronomPersonnelApres", &Cond163PronomPersonnelApres, &PairesVerbes},
    {"Cond164Complement416", &Cond164Complement416, &PairesVerbes},
    {"Cond164PronomInterrogatifObjet", &Cond164PronomInterrogatifObjet, &PairesVerbes},
    {"Cond164PronomRelatif138", &Cond164PronomRelatif138, &PairesVerbes},
    {"Cond165PronomPersonnelObjetAvant", &Cond165PronomPersonnelObjetAvant, &PairesVerbes},
    {"Cond165PronomEnAvant", &Cond165PronomEnAvant, &PairesVerbes},
    {"Cond166IncisePonctuee", &Cond166IncisePonctuee, &PairesVerbes},
    {"Cond166InciseVerbeFini", &Cond166InciseVerbeFini, &PairesVerbes},
    {"Cond167NomCaracterise", &Cond167NomCaracterise, &PairesGroupes},
    {"Cond168Preposition7", &Cond168Preposition7, &PairesGroupes},
    {"Cond170GroupeApresPronom", &Cond170GroupeApresPronom, &PairesGroupes},
    {"Cond171PronomIndefiniApresConjonction", &Cond171PronomIndefiniApresConjonction, &PairesGroupes},
    {"Cond172NomPropreLieu", &Cond172NomPropreLieu, &PairesGroupes},
    {"Cond173PronomReciproque", &Cond173PronomReciproque, &PairesGroupes},
    {"Cond175Distributif", &Cond175Distributif, &PairesGroupes},
    {"Cond176ApostropheApres", &Cond176ApostropheApres, &PairesGroupes},
    {"Cond176ApostropheAvant", &Cond176ApostropheAvant, &PairesGroupes},
    {"Cond177PronomCaracterise", &Cond177PronomCaracterise, &PairesGroupes},
    {"Cond178InterjectionNumeral", &Cond178InterjectionNumeral, &PairesGroupes},
    {"Cond178NomAdverbeEmotif", &Cond178NomAdverbeEmotif, &PairesGroupes},
    {"Cond178InterjectionAdverbe", &Cond178InterjectionAdverbe, &PairesGroupes},
    {"Cond179CardinalSuivi", &Cond179CardinalSuivi, &PairesNombres},
    {"Cond180MisEnRelief", &Cond180MisEnRelief, &PairesVerbes},
    {"Cond182DeterminantEnTete", &Cond182DeterminantEnTete, &PairesGroupes},
    {"Cond182Determinant61", &Cond182Determinant61, &PairesGroupes},
    {"Cond182Adjectif242", &Cond182Adjectif242, &PairesGroupes},
    {"Cond182ComparatifNom", &Cond182ComparatifNom, &PairesGroupes},
    {"Cond182AdverbePreposition", &Cond182AdverbePreposition, &PairesGroupes},
    {"Cond182AdverbeNom825", &Cond182AdverbeNom825, &PairesGroupes},
    {"Cond182AdverbeDeterminant", &Cond182AdverbeDeterminant, &PairesGroupes},
    {"Cond182PrepositionLexie458", &Cond182PrepositionLexie458, &PairesGroupes},
    {"Cond183Virgule295", &Cond183Virgule295, &PairesVerbes},
    {"Cond184MontantNom", &Cond184MontantNom, &PairesNombres},
    {"Cond184MontantNombre", &Cond184MontantNombre, &PairesNombres},
    {"Cond187NegationVerbe", &Cond187NegationVerbe, &PairesVerbes},
    {"Cond188NegationPronom", &Cond188NegationPronom, &PairesVerbes},
    {"Cond91PronomIndefini507", &Cond91PronomIndefini507, &PairesGroupes},
    {"Cond91Nombre231", &Cond91Nombre231, &PairesNombres},
    {"Cond91PhraseEntiere", &Cond91PhraseEntiere, &PairesGroupes},
    {"Cond91Noeud514EnFin", &Cond91Noeud514EnFin, &PairesGroupes},
    {"Cond91InfinitifApresNoeud370", &Cond91InfinitifApresNoeud370, &PairesVerbes},
    {"Cond91NomTrait346Semantique1717", &Cond91NomTrait346Semantique1717, &PairesNombres},
    {"Cond91RepetitionIntroduite", &Cond91RepetitionIntroduite, &PairesGroupes},
    {"Cond91Nom307", &Cond91Nom307, &PairesGroupes},
    {"Cond91Adverbe500Ou501", &Cond91Adverbe500Ou501, &PairesGroupes},
    {"Cond91Adverbe1142", &Cond91Adverbe1142, &PairesGroupes},
    {"Cond91Lexie640SansFils", &Cond91Lexie640SansFils, &PairesGroupes},
    {"Cond91Adverbe1160", &Cond91Adverbe1160, &PairesGroupes},
    {"Cond91Nombre348", &Cond91Nombre348, &PairesNombres},
    {"Cond92Lexie287ApresQuantite", &Cond92Lexie287ApresQuantite, &PairesNombres},
    {"Cond91NomComplement95", &Cond91NomComplement95, &PairesGroupes},
    {"Cond91PronomDemonstratif502", &Cond91PronomDemonstratif502, &PairesGroupes},
    {"Cond91NomLexie844Determine", &Cond91NomLexie844Determine, &PairesGroupes},
    {"Cond91ComplementLexie8", &Cond91ComplementLexie8, &PairesGroupes},
    {"Cond91NomDetermineCardinal", &Cond91NomDetermineCardinal, &PairesGroupes},
    {"Cond91NombreSuivi", &Cond91NombreSuivi, &PairesNombres},
    {"Cond91Conjonction781", &Cond91Conjonction781, &PairesGroupes},
    {"Cond91Quantite", &Cond91Quantite, &PairesGroupes},
    {"Cond91InterjectionComplement", &Cond91InterjectionComplement, &PairesGroupes},
    {"Cond91ParticipeLexie613", &Cond91ParticipeLexie613, &PairesGroupes},
    {"Cond91PronomComplement420", &Cond91PronomComplement420, &PairesGroupes},
    {"Cond91ComplementAdverbial620", &Cond91ComplementAdverbial620, &PairesGroupes},
    {"Cond91QuantiteEnPhrase", &Cond91QuantiteEnPhrase, &PairesGroupes},
    {"Cond91NombreComplement", &Cond91NombreComplement, &PairesNombres},
};

// A loop cannot stand at namespace scope, so it runs inside the initialiser of this constant,
// before main starts. The table has to be defined above it in the same file: the loop reads the
// rows as soon as it runs.
const bool kEnregistres = [] {
    // The reference matters: &e is then the address of the table's row, still valid when the
    // benchmark runs long after the loop has ended. A copy made by the loop would be gone by then.
    // The name is a temporary string, which is enough because the library keeps its own copy. The
    // lambda captures nothing and receives its row as the extra argument of the registration. It
    // calls the builder anew at each entry, before Mesure starts, and the resulting list lives
    // until Mesure returns.
    for (const Entree& e : kEntrees)
        benchmark::RegisterBenchmark(
            (std::string("BM_") + e.nom).c_str(),
            [](benchmark::State& etat, const Entree* entree) { Mesure(etat, entree->condition, entree->paires()); },
            &e);
    // The value carries no result of the registration; it gives the constant something to be
    // initialised with.
    return true;
}();

}  // namespace

// By the time main runs, the table's benchmarks are registered, so the library's command-line
// filter applies to them as to those declared by macro: a filter of BM_Cond91 keeps the rows whose
// names contain it.
BENCHMARK_MAIN();
