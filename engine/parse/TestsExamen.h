#pragma once
// The linguistic tests that the review taggers ask of the grammar predicates
// and the anaphora code, which live in the layers above. Those layers install
// one answering function at start-up; until then every test fails (false), so
// the spans that rest on one appear only when it is installed.

#include <atomic>
#include <cstdint>

class SArbre;
struct typCadreNoeud;

enum class TestExamen : uint8_t {
    // Verb absent (codes 2 and 3).
    NoeudSansVerbe,       // the node of function 219 or 125
    ContexteVerbal,       // the context that has a verb after all
    SousArbreVerbal,      // a child whose subtree holds a verb
    FilsGauche138Verbal,  // the parent's left child of function 138
    SansVerbeFort,        // code 3 rather than 2
    // Dull verbs and the word indicators.
    ExceptionVerbeTerne,   // on the children of functions 52, 76, 270
    CategorieIndicateurs,  // the word's category admits indicators
    AdjectifSousParent,    // adjective with its parent (autre)
    NomPropreSansIndicateurs,
    NoeudPersonne,  // step 5: the node counts as a person
    ParentNomme1,   // step 5: pair tests (autre: the parent)
    ParentNomme2,
    ParentNomme3,
    NomSousParent,  // step 7: test on the parent (autre)
    // Clauses.
    NegationParFils245,  // 176 kept out by the child of function 245
    Passif,
    Passif57,  // the child of function 57 of a passive
    SujetImpersonnel,
    ImpersonnelExclu,
    // Connectors.
    Charniere407A,
    Charniere407B,
    ConnecteurNoeud,    // step 1 of the connector test
    ConnecteurTrait,    // step 3: the node stands for trait 1036
    ConnecteurSecond,   // the second node test
    AdverbeConnecteur,  // an adverb that stays a connector
    // Speakers and words.
    Locuteur,
    NomAbrege1,
    NomAbrege2,
    IdentifiantExclu,
    MotRareExclu,
    NoeudRareExclu,
    // Functions.
    MotPrecedentCirconstanciel,  // functions 58 and 64 (autre: the parent)
    MotSuivant374,               // functions 59 and 60
    // Groups and genders.
    AdverbeLogique,
    RomainExclu,
    SujetSansGenre,
    Nommage1,
    Nommage2,
    EstMotFormeNode,       // node shape of abbreviations (argument 2)
    AbreviationNomPropre,  // the further word test of proper-noun abbreviations
    MotGenre120,           // category 120 shows its gender
    // Persons and pragmatics.
    PersonneMot,  // p of the person test (argument: not final)
    PersonneNoeud1,
    PersonneNoeud2,
    PersonneNomPropre,
    PersonneNomPropre2,
    PersonneNoeud,  // step 4: the node may be a person
    Lieu,           // the place test
    LieuNoeud,      // a place node under 53, 55, 58, 64
    NomPropreNonPersonne,
    AdverbeLieu,    // the adverbial-place test
    AdverbeDeLieu,  // the place-adverb test
    Quantite7,      // code 7
    Temps1,         // time nodes
    Temps2,
    Temps3,
    NombreTemporel,
    NombreTemporel2,
    QuiExclu,
    QuiAutre,    // 17 in place of 4
    QuiFils137,  // the child of function 137 that ends the span (0.6)
    Forme84A,    // words of category 84: 16
    Forme84B,    // words of category 84: 15
    // Time expressions and quantities.
    ExpressionsTemporellesExclues,  // read with the setting value 2
    ExpressionTemporelle,
    ExpressionTemporelle2,
    ExpressionTemporelleCas,
    ExpressionTemporelleFils137,
    AdverbeTemporel,
    ExpressionTemporelleFlag,
    ExpressionTemporelle405,
    Quantite,  // the general test of the how-much step 6
    QuantiteExclue,
    QuantiteMot,
    // Semantic weight.
    PositifExclu,
    NegatifExclu460,
    FortAdjectif,
    FortMajuscule,
    FortParent,
    FaibleFils,
    FaiblePrecedent,
    GroupeQuantifieFort,
    NombreBordDroit,
    FaibleVagueExclu,  // a vague word (trait 973) that is no weak word
    // How much.
    QuantiteNom,           // step 3.1: the node test of a weak noun
    QuantiteFaibleExclue,  // step 3.2: a weak word that is no quantity
    QuantiteNonNombre,     // step 6.2: the further cases (autre: the parent)
    QuantiteCategorie100,  // step 6.3: the node test with the category-100 word test
    NombreTemporelParent,  // under function 41 (autre: the parent)
    NombreTemporelParent2,
    NombreTemporelParent3,
    NombreTemporelSuivant,  // the retained word after the number
};

// The answer of test `test` on node `noeud` in its walk frame (null when the
// caller has none); `autre` and `argument` as each test says.
using FonctionTestExamen = bool (*)(TestExamen test, SArbre* noeud, const typCadreNoeud* cadre, SArbre* autre,
                                    int argument);

// Installs the tests (atomic; null: every test fails).
void InstalleTestsExamen(FonctionTestExamen fonction);

namespace detail_tests_examen {
extern std::atomic<FonctionTestExamen> gTests;
}  // namespace detail_tests_examen

// Inline: the taggers ask these tests on every node, and until the layers
// above install theirs the answer is one load away.
inline bool TesteExamen(TestExamen test, SArbre* noeud, const typCadreNoeud* cadre = nullptr, SArbre* autre = nullptr,
                        int argument = 0)
{
    const FonctionTestExamen f = detail_tests_examen::gTests.load(std::memory_order_acquire);
    return f != nullptr && noeud != nullptr && f(test, noeud, cadre, autre, argument);
}
