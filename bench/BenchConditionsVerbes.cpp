// The conditions of the auxiliaries, parentheses and verb complements
// (functions 47 to 68) and of the apostrophes, appositions and
// juxtapositions (34 to 44) on fixture pairs like those of their tests,
// with an analyser current. No peer: goal <= 500 ns a call for each
// condition; each benchmark runs its condition once on every pair of its
// family's list per iteration and reports the time a pair (par_paire).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairesConditionsBanc.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/words/MotEssai.h"

namespace {

using namespace paires_conditions;

// An auxiliary (206) before its participle (205), with and without an
// object of function 285 and an auxiliary's auxiliary.
const std::vector<Paire>& PairesAuxiliaires()
{
    // The bench is fetched on each call, but b is used just once, while the static list below is
    // being initialised.
    Banc& b = DonneBanc();
    // In each pair the head comes first, here the participle at token 1, and the dependant second.
    // The third pair repeats the second and adds a child of nombre 2 under function 285, against
    // nombre 1 on the auxiliary. The last pair has no auxiliary at all but a 71 and a 35;
    // Cond50NumeroRepete also runs on this list.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 205, .traits = {T(2660)}, .debut = 1}), b.N({.categorie = 206, .lexie = 185, .modes = 1})},
        {b.N({.categorie = 205, .debut = 1}), b.N({.categorie = 206, .lexie = 110, .nombre = 1, .modes = 1})},
        {b.Lie(b.N({.categorie = 205, .debut = 1}), b.N({.categorie = 45, .nombre = 2}), 285),
         b.N({.categorie = 206, .lexie = 110, .debut = 0, .nombre = 1, .modes = 1})},
        {b.N({.categorie = 71}), b.N({.categorie = 35, .traits = {T(1019)}, .debut = 1})},
    };
    return paires;
}

// A verb (151) and a complement after or before it.
const std::vector<Paire>& PairesVerbes()
{
    Banc& b = DonneBanc();
    // The head is a 151 in all four pairs, while the dependant goes from 45 to 41, 35 and another
    // 151. In the third pair the verb at token 1 already has a 109 linked by function 270, and the
    // dependant stands at token 2.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 151, .nombre = 2, .modes = 1}),
         b.N({.categorie = 45, .debut = 1, .categorieArbre = 226, .marques = 0x200000})},
        {b.N({.categorie = 151, .modes = 16, .categorieArbre = 469}), b.N({.categorie = 41, .debut = 1})},
        {b.Lie(b.N({.categorie = 151, .debut = 1, .modes = 1}), b.N({.categorie = 109, .personnes = 4}), 270),
         b.N({.categorie = 35, .debut = 2, .categorieArbre = 66})},
        {b.N({.categorie = 151, .modes = 1, .marques = 0x100}),
         b.N({.categorie = 151, .debut = 1, .modes = 1, .categorieArbre = 506})},
    };
    return paires;
}

// A past participle (205) and its complement.
const std::vector<Paire>& PairesParticipes()
{
    Banc& b = DonneBanc();
    // The four heads are alike, a bare 205, so what changes from one pair to the next is the
    // dependant. The last dependant carries a child of its own, linked by function 41, which is
    // possible because these pairs are written directly with Lie.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 205}), b.N({.categorie = 35, .debut = 1, .categorieArbre = 66})},
        {b.N({.categorie = 205}), b.N({.categorie = 45, .debut = 1, .categorieArbre = 511})},
        {b.N({.categorie = 205}), b.N({.categorie = 36, .traits = {T(374)}, .debut = 1})},
        {b.N({.categorie = 205}), b.Lie(b.N({.categorie = 109, .debut = 1}), b.F(41, 2), 41)},
    };
    return paires;
}

// Two nominal nodes side by side.
const std::vector<Paire>& PairesNoms()
{
    Banc& b = DonneBanc();
    // The marques of the third dependant, 0x300000, set two bits at once, 0x100000 and 0x200000.
    // In the fourth pair the dependant has two traits, 1016 and 1011, and the head a child linked
    // by function 110.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 68, .sens = {S(0, 1677)}}), b.N({.categorie = 45, .sens = {S(0, 1677)}, .debut = 1})},
        {b.N({.categorie = 45, .lexie = 1087}), b.N({.categorie = 45, .sens = {S(0, 1674)}, .debut = 1})},
        {b.N({.categorie = 1, .categorieArbre = 272}), b.N({.categorie = 36, .debut = 1, .marques = 0x300000})},
        {b.Lie(b.N({.categorie = 45, .debut = 1, .categorieArbre = 511}), b.F(53, 0), 110),
         b.N({.categorie = 35, .traits = {T(1016), T(1011)}, .debut = 2})},
    };
    return paires;
}

// Numbers, identifiers and ordinals beside a noun or a pronoun.
const std::vector<Paire>& PairesNombres()
{
    Banc& b = DonneBanc();
    // In the third pair the dependant has categorie 69 but categorieArbre 71: the category of the
    // word and that of the tree are separate fields and may differ. The field valeur holds the
    // number itself, 1990 or 12.
    static const std::vector<Paire> paires = {
        {b.N({.categorie = 69, .valeur = 1990}), b.N({.categorie = 45, .traits = {T(2085)}, .debut = 1})},
        {b.N({.categorie = 45, .traits = {T(1185), T(1186)}}), b.N({.categorie = 71, .debut = 1, .valeur = 12})},
        {b.N({.categorie = 109, .lexie = 882}), b.N({.categorie = 69, .debut = 1, .categorieArbre = 71, .valeur = 12})},
        {b.N({.categorie = 68, .sens = {S(0, 1783)}}), b.N({.categorie = 75, .debut = 1})},
    };
    // The list is built once and then shared, so the conditions of this family all work on the
    // same nodes. Changing a pair here moves the figures of every row that names PairesNombres.
    return paires;
}

using Famille = const std::vector<Paire>& (*)();

// One row of the table: a condition and the list it is timed on. It holds nothing but what is
// needed to start a run, so it is cheap to copy into the lambda that runs it.
struct Mesuree {
    const char* nom;
    Condition condition;
    // A function and not a list, so that filling kConditions builds no node. Conditions that name
    // the same family get the same pairs, which makes their times comparable with each other.
    Famille famille;
};

// A condition is timed on its whole family, including pairs that were not written with it in mind,
// so its mean can mix early exits with full evaluations. To add one, give its name, its address
// and the family whose nodes resemble those it tests. The names carry no BM_ prefix here, and a
// filter such as Cond57VerbeComplement also selects Cond57VerbeComplement499.
const Mesuree kConditions[] = {
    {"Cond47AuxiliaireMarque5", &Cond47AuxiliaireMarque5, &PairesAuxiliaires},
    {"Cond47AuxiliaireMarque9", &Cond47AuxiliaireMarque9, &PairesAuxiliaires},
    {"Cond47AuxiliaireMarque10", &Cond47AuxiliaireMarque10, &PairesAuxiliaires},
    {"Cond48Auxiliaire207", &Cond48Auxiliaire207, &PairesAuxiliaires},
    {"Cond49AuxiliaireDeAuxiliaire", &Cond49AuxiliaireDeAuxiliaire, &PairesAuxiliaires},
    {"Cond50NumeroRepete", &Cond50NumeroRepete, &PairesAuxiliaires},
    {"Cond51Parenthese", &Cond51Parenthese, &PairesNoms},
    {"Cond51ParentheseEnDebut", &Cond51ParentheseEnDebut, &PairesNoms},
    {"Cond57VerbeFiniDelimite", &Cond57VerbeFiniDelimite, &PairesVerbes},
    {"Cond57VerbeFini428", &Cond57VerbeFini428, &PairesVerbes},
    {"Cond57VerbeFini273", &Cond57VerbeFini273, &PairesVerbes},
    {"Cond63VerbeFini588", &Cond63VerbeFini588, &PairesVerbes},
    {"Cond59VerbeAdverbe30", &Cond59VerbeAdverbe30, &PairesVerbes},
    {"Cond62AdjectifAdverbial", &Cond62AdjectifAdverbial, &PairesVerbes},
    {"Cond57VerbeFini420", &Cond57VerbeFini420, &PairesVerbes},
    {"Cond57VerbeProposition", &Cond57VerbeProposition, &PairesVerbes},
    {"Cond57VerbeComplement", &Cond57VerbeComplement, &PairesVerbes},
    {"Cond57VerbeComplement499", &Cond57VerbeComplement499, &PairesVerbes},
    {"Cond57VerbeIndicatifOuConditionnel", &Cond57VerbeIndicatifOuConditionnel, &PairesVerbes},
    {"Cond57VerbeDebutDroit", &Cond57VerbeDebutDroit, &PairesVerbes},
    {"Cond57VerbeDebutGauche", &Cond57VerbeDebutGauche, &PairesVerbes},
    {"Cond57Categorie226", &Cond57Categorie226, &PairesVerbes},
    {"Cond57Categorie318", &Cond57Categorie318, &PairesVerbes},
    {"Cond57Categorie318Introducteur284", &Cond57Categorie318Introducteur284, &PairesVerbes},
    {"Cond57Categorie222Fils26", &Cond57Categorie222Fils26, &PairesVerbes},
    {"Cond57PronomInterrogatifOuIndefini", &Cond57PronomInterrogatifOuIndefini, &PairesVerbes},
    {"Cond57AdverbeConcessif", &Cond57AdverbeConcessif, &PairesVerbes},
    {"Cond57RelatifSansCooccurrence", &Cond57RelatifSansCooccurrence, &PairesVerbes},
    {"Cond64RelatifSansCooccurrence", &Cond64RelatifSansCooccurrence, &PairesVerbes},
    {"Cond66VerbeInterrogatif", &Cond66VerbeInterrogatif, &PairesVerbes},
    {"Cond65AdverbeExclamatif", &Cond65AdverbeExclamatif, &PairesVerbes},
    {"Cond67PronomPostpose", &Cond67PronomPostpose, &PairesVerbes},
    {"Cond67PronomAntepose", &Cond67PronomAntepose, &PairesVerbes},
    {"Cond57ComplementDuParticipe", &Cond57ComplementDuParticipe, &PairesParticipes},
    {"Cond57ParticipeInfinitif513", &Cond57ParticipeInfinitif513, &PairesParticipes},
    {"Cond68Participe316", &Cond68Participe316, &PairesParticipes},
    {"Cond59ParticipeAdverbe", &Cond59ParticipeAdverbe, &PairesParticipes},
    {"Cond60AdverbeComparatif", &Cond60AdverbeComparatif, &PairesParticipes},
    {"Cond59Trait2658Adverbe42", &Cond59Trait2658Adverbe42, &PairesParticipes},
    {"Cond34RepriseSujetVerbe", &Cond34RepriseSujetVerbe, &PairesParticipes},
    {"Cond34RepriseSujetVerbeAvant", &Cond34RepriseSujetVerbeAvant, &PairesParticipes},
    {"Cond34RepriseSujetParticipe", &Cond34RepriseSujetParticipe, &PairesParticipes},
    {"Cond35Apostrophe514", &Cond35Apostrophe514, &PairesNoms},
    {"Cond35PronomApostrophe", &Cond35PronomApostrophe, &PairesNoms},
    {"Cond36IdentifiantsSansFils", &Cond36IdentifiantsSansFils, &PairesNoms},
    {"Cond37NomComplementMarque36", &Cond37NomComplementMarque36, &PairesNoms},
    {"Cond43NomSemantique1664", &Cond43NomSemantique1664, &PairesNoms},
    {"Cond36IdentifiantNomTrait1196", &Cond36IdentifiantNomTrait1196, &PairesNoms},
    {"Cond36NombreNomTrait2085", &Cond36NombreNomTrait2085, &PairesNombres},
    {"Cond36NomPropreNom", &Cond36NomPropreNom, &PairesNoms},
    {"Cond40NomTrait2079Nom", &Cond40NomTrait2079Nom, &PairesNoms},
    {"Cond36NomLexie1087Nom", &Cond36NomLexie1087Nom, &PairesNoms},
    {"Cond36NomLexie583Nom1711", &Cond36NomLexie583Nom1711, &PairesNoms},
    {"Cond36GroupeNomLexie792", &Cond36GroupeNomLexie792, &PairesNoms},
    {"Cond36GroupeNomDetermine", &Cond36GroupeNomDetermine, &PairesNoms},
    {"Cond36NomTrait1183Nom1185", &Cond36NomTrait1183Nom1185, &PairesNoms},
    {"Cond36GroupeNomPronomIndefini", &Cond36GroupeNomPronomIndefini, &PairesNoms},
    {"Cond40NomTrait1177GroupeNom", &Cond40NomTrait1177GroupeNom, &PairesNoms},
    {"Cond38NomAdverbe", &Cond38NomAdverbe, &PairesNoms},
    {"Cond38NomAvecVirguleAdverbe", &Cond38NomAvecVirguleAdverbe, &PairesNoms},
    {"Cond38GroupeNomAdverbe", &Cond38GroupeNomAdverbe, &PairesNoms},
    {"Cond38GroupeNomAdverbe1011", &Cond38GroupeNomAdverbe1011, &PairesNoms},
    {"Cond39HeureDependant308", &Cond39HeureDependant308, &PairesNoms},
    {"Cond39InterjectionOuNom305", &Cond39InterjectionOuNom305, &PairesNoms},
    {"Cond39ParticipeApposition308", &Cond39ParticipeApposition308, &PairesParticipes},
    {"Cond39PronomApposition", &Cond39PronomApposition, &PairesNoms},
    {"Cond39NomPropreApposition", &Cond39NomPropreApposition, &PairesNoms},
    {"Cond39ApposeeAuNomProche", &Cond39ApposeeAuNomProche, &PairesNoms},
    {"Cond41SymboleNombre", &Cond41SymboleNombre, &PairesNombres},
    {"Cond41NomNombreIdentifiant", &Cond41NomNombreIdentifiant, &PairesNombres},
    {"Cond41AdjectifAnnee", &Cond41AdjectifAnnee, &PairesNombres},
    {"Cond41NomSemantique1711Nombre", &Cond41NomSemantique1711Nombre, &PairesNombres},
    {"Cond41PronomNombre", &Cond41PronomNombre, &PairesNombres},
    {"Cond41NomNombre", &Cond41NomNombre, &PairesNombres},
    {"Cond41NomNombreSemantique", &Cond41NomNombreSemantique, &PairesNombres},
    {"Cond42NomPropreOrdinal", &Cond42NomPropreOrdinal, &PairesNombres},
    {"Cond44OrdinalNombre437", &Cond44OrdinalNombre437, &PairesNombres},
    {"Cond44NombreOrdinal", &Cond44NombreOrdinal, &PairesNombres},
};

// One benchmark per condition, registered before main runs; the pairs are
// built at the first run.
const bool kInscrites = [] {
    // The lambda captures m by value and so keeps its own copy of the row. The call m.famille() is
    // an argument, evaluated before Mesure starts: the first call for a family builds its list
    // outside the timed loop, and later calls return that same list.
    for (const Mesuree& m : kConditions)
        benchmark::RegisterBenchmark(m.nom, [m](benchmark::State& etat) { Mesure(etat, m.condition, m.famille()); });
    // The result only serves to initialise kInscrites, whose initialiser does the registration.
    return true;
}();

}  // namespace

// The main function is in the same file as kInscrites, so the registration is always linked in
// with it.
BENCHMARK_MAIN();
