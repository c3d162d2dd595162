// The word tests of the rule conditions that look at the readings before or
// after the word: one-step rows, the tests written by hand, and the
// self-calling tests along runs of pronouns, adverbs and commas with the
// memo that keeps them linear.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/MemoLectures.h"
#include "engine/rules/predicates/TestsMotsVoisins.h"
#include "tests/engine/rules/predicates/mots/MotsReglesEssai.h"

namespace {

class MotsVoisins : public MotsReglesEssai {};

// «ne pas le manger»: negation words and pronouns before an infinitive.
TEST_F(MotsVoisins, InfinitiveAfterPronounsOrNegation)
{
    struct Cas {
        const char* quoi;
        uint16_t traitPas, modesFin, categorieFin;
        bool attendu;
    };
    const Cas cas[] = {
        {"ne pas le manger", 1042, 16, 151, true},
        {"ne pas le mange", 1042, 1, 151, false},
        {"pas without trait 1042", 0, 16, 151, false},
        {"an auxiliary infinitive", 1042, 16, 206, false},
    };
    for (const Cas& c : cas) {
        std::vector<TraitLexie> traits;
        if (c.traitPas != 0) traits.push_back(T(c.traitPas));
        const auto p = Phrase({
            {.debut = 0, .categorie = 20, .forme = "ne"},
            {.debut = 1, .categorie = 21, .forme = "pas", .traits = traits},
            {.debut = 2, .categorie = 146, .forme = "le"},
            {.debut = 3, .categorie = c.categorieFin, .forme = "manger", .modes = c.modesFin},
        });
        EXPECT_EQ(MotEstInfinitifApresPronomsOuNegation(p[0]), c.attendu) << c.quoi;
        EXPECT_EQ(MotEstInfinitifApresPronomsOuNegation(p[2]), c.modesFin == 16 && c.categorieFin == 151) << c.quoi;
        EXPECT_EQ(MotEstInfinitifApresPronomsOuNegation(p[3]), c.modesFin == 16 && c.categorieFin == 151) << c.quoi;
    }
    // A pronoun at the sentence's end has no next word.
    const auto fin = Phrase({{.debut = 0, .categorie = 146, .forme = "le"}});
    EXPECT_FALSE(MotEstInfinitifApresPronomsOuNegation(fin[0]));
}

// One reading of the next token that leads on is enough, whatever the
// order of the readings.
TEST_F(MotsVoisins, AnyReadingOfTheNextTokenMayLeadOn)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 146, .forme = "le"},
        {.debut = 1, .categorie = 45, .forme = "manger"},
        {.debut = 1, .categorie = 151, .forme = "manger", .modes = 16},
    });
    EXPECT_TRUE(MotEstInfinitifApresPronomsOuNegation(p[0]));
}

// «, , Paris»: the commas lead to the proper noun; the run stops at the
// first word that is not a comma.
TEST_F(MotsVoisins, CommasBeforeANounOrAProperNoun)
{
    const auto paris = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 184, .forme = ","},
        {.debut = 2, .categorie = 68, .forme = "Paris"},
    });
    EXPECT_TRUE(MotEstNom1183Ou1184OuNomPropreOuVirgules(paris[0]));
    EXPECT_TRUE(MotEstNom1183Ou1184OuNomPropreOuVirgules(paris[1]));
    const auto coupe = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 45, .forme = "chat"},
        {.debut = 2, .categorie = 184, .forme = ","},
        {.debut = 3, .categorie = 68, .forme = "Paris"},
    });
    EXPECT_FALSE(MotEstNom1183Ou1184OuNomPropreOuVirgules(coupe[0]));
    EXPECT_TRUE(MotEstNom1183Ou1184OuNomPropreOuVirgules(coupe[2]));
    const auto nom = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 45, .forme = "rue", .traits = {T(1184)}},
    });
    EXPECT_TRUE(MotEstNom1183Ou1184OuNomPropreOuVirgules(nom[0]));
    // A comma at the sentence's end.
    EXPECT_FALSE(MotEstNom1183Ou1184OuNomPropreOuVirgules(Seul({.categorie = 184, .forme = ","})));
}

// The end of a clause looks back over commas; a comma opening the sentence
// has no previous word.
TEST_F(MotsVoisins, EndOfAClause)
{
    struct Cas {
        uint16_t categorie;
        bool attendu;
    };
    const Cas cas[] = {{151, true}, {206, true}, {51, false}, {208, false},
                       {45, false}, {68, false}, {160, true}, {35, false}};
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "chat"},
            {.debut = 1, .categorie = c.categorie, .forme = "x"},
            {.debut = 2, .categorie = 184, .forme = ","},
            {.debut = 3, .categorie = 184, .forme = ","},
        });
        EXPECT_EQ(MotEstFinDeProposition(p[1]), c.attendu) << c.categorie;
        EXPECT_EQ(MotEstFinDeProposition(p[3]), c.attendu) << c.categorie;
    }
    const auto debut = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 151, .forme = "mange"},
    });
    EXPECT_FALSE(MotEstFinDeProposition(debut[0]));
    // Any other category at the sentence's start.
    EXPECT_TRUE(MotEstFinDeProposition(Seul({.categorie = 35, .forme = "ici"})));
}

// Adverbs of trait 1022 before an adjective.
TEST_F(MotsVoisins, AdjectiveAfterAdverbs1022)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tres", .traits = {T(1022)}},
        {.debut = 1, .categorie = 35, .forme = "tres", .traits = {T(1022)}},
        {.debut = 2, .categorie = 51, .forme = "grand"},
    });
    EXPECT_TRUE(MotEstAdjectifApresAdverbes1022(p[0]));
    const auto q = Phrase({
        {.debut = 0, .categorie = 35, .forme = "tres", .traits = {T(1022)}},
        {.debut = 1, .categorie = 35, .forme = "bien"},
        {.debut = 2, .categorie = 51, .forme = "grand"},
    });
    EXPECT_FALSE(MotEstAdjectifApresAdverbes1022(q[0]));
}

// Ten tokens of three pronoun readings each: every path fails at the end,
// yet each reading is decided once and the test is asked fewer than four
// times per reading.
TEST_F(MotsVoisins, ARunOfAmbiguousPronounsIsDecidedInLinearTime)
{
    for (const bool infinitif : {false, true}) {
        std::vector<LectureEcrite> l;
        for (int32_t j = 0; j < 10; ++j)
            for (uint16_t c : {146, 147, 148}) l.push_back({.debut = j, .categorie = c, .forme = "le"});
        l.push_back(
            {.debut = 10, .categorie = 151, .forme = "manger", .modes = static_cast<uint16_t>(infinitif ? 16 : 1)});
        const auto p = Phrase(l);
        MemoLectures memo;
        EXPECT_EQ(MotEstInfinitifApresPronomsOuNegationAvec(p[0], memo), infinitif);
        EXPECT_LT(memo.DonneNbAppels(), 4 * l.size()) << infinitif;
        EXPECT_EQ(MotEstInfinitifApresPronomsOuNegation(p[0]), infinitif);
    }
}

// The memo keeps the answers of tokens past its first cases too.
TEST_F(MotsVoisins, TheMemoKeepsTheAnswersOfEveryToken)
{
    MemoLectures memo;
    for (int32_t j = 0; j < 300; ++j) memo.Ecris(j, j % 2 == 0 ? MemoLectures::Etat::Vrai : MemoLectures::Etat::Faux);
    for (int32_t j = 0; j < 300; ++j)
        EXPECT_EQ(memo.Lit(j), j % 2 == 0 ? MemoLectures::Etat::Vrai : MemoLectures::Etat::Faux) << j;
    EXPECT_EQ(memo.Lit(300), MemoLectures::Etat::Inconnu);
    EXPECT_EQ(memo.Lit(-1), MemoLectures::Etat::Inconnu);
    memo.Ecris(-1, MemoLectures::Etat::Vrai);
    EXPECT_EQ(memo.Lit(-1), MemoLectures::Etat::Inconnu);
}

// Lexeme 446 looks for a definite determiner before it, then for a
// masculine singular word; 475 only for the latter.
TEST_F(MotsVoisins, LexemesOfQuantity)
{
    struct Cas {
        uint16_t lexie;
        LectureEcrite avant;
        bool attendu;
    };
    const LectureEcrite defini{.debut = 0, .categorie = 53, .forme = "le", .traits = {T(1066)}};
    const LectureEcrite masculin{
        .debut = 0, .categorie = 53, .forme = "un", .traits = {T(1064)}, .genre = 1, .nombre = 1};
    const LectureEcrite autre{.debut = 0, .categorie = 45, .forme = "chat"};
    const Cas cas[] = {
        {446, defini, true},   {446, masculin, true}, {446, autre, false},    {475, defini, false},
        {475, masculin, true}, {226, defini, true},   {226, masculin, false}, {999, defini, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({c.avant, {.debut = 1, .categorie = 45, .forme = "peu", .lexie = c.lexie}});
        EXPECT_EQ(MotEstLexieQuantitative(p[1]), c.attendu) << c.lexie << " " << c.avant.forme;
    }
    // At the sentence's start nothing comes before.
    EXPECT_FALSE(MotEstLexieQuantitative(Seul({.categorie = 45, .lexie = 446})));
}

TEST_F(MotsVoisins, CommaAfterTrait1204Or1367)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "x", .traits = {T(1367)}},
        {.debut = 1, .categorie = 184, .forme = ","},
    });
    EXPECT_TRUE(MotEstVirguleApresTrait1204Ou1367(p[1]));
    const auto q = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 45, .forme = "x", .traits = {T(1367)}},
    });
    EXPECT_FALSE(MotEstVirguleApresTrait1204Ou1367(q[0]));
}

// The determiner that the word asks for: the first match among trait 1029
// and the lexemes chooses the trait of the determiner after it.
TEST_F(MotsVoisins, Trait1039AndTheDeterminerItAsksFor)
{
    struct Cas {
        std::vector<TraitLexie> traits;
        uint16_t lexie, traitDeterminant;
        bool preposition, attendu;
    };
    const Cas cas[] = {
        {{T(1039)}, 111, 1087, true, true},          {{T(1039)}, 111, 1088, true, false},
        {{T(1039), T(1029)}, 111, 1083, true, true}, {{T(1039), T(1029)}, 111, 1087, true, false},
        {{T(1039)}, 346, 1084, true, true},          {{T(1039)}, 1170, 1085, true, true},
        {{T(1039)}, 278, 1299, true, true},          {{T(1039)}, 0, 1089, true, true},
        {{T(1039)}, 111, 1087, false, false},        {{}, 111, 1087, true, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "x", .lexie = c.lexie, .traits = c.traits},
            {.debut = 1, .categorie = 55, .forme = "d", .traits = {T(c.traitDeterminant)}},
            {.debut = 2, .categorie = static_cast<uint16_t>(c.preposition ? 6 : 4), .forme = "de"},
        });
        EXPECT_EQ(MotATrait1039SuiviDeDeterminantAttendu(p[0]), c.attendu) << c.lexie << " " << c.traitDeterminant;
    }
}

// The node given to the search: a noun sharing a gender bit and a number bit
// with it.
TEST_F(MotsVoisins, NounAgreeingWithTheSearchsNode)
{
    struct Cas {
        uint16_t categorie, genre, nombre;
        bool attendu;
    };
    const Cas cas[] = {
        {45, 1, 1, true}, {45, 3, 1, true}, {45, 2, 1, false}, {45, 1, 2, false}, {51, 1, 1, false},
    };
    for (const Cas& c : cas) {
        const auto p = Phrase({
            {.debut = 0, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1},
            {.debut = 1, .categorie = c.categorie, .forme = "x", .genre = c.genre, .nombre = c.nombre},
        });
        SArbre* noeud = new (&tas) SArbre(p[0], &tas);
        EXPECT_EQ(MotEstNomAccordeAvecNoeud(p[1], noeud), c.attendu) << c.genre << " " << c.nombre;
        EXPECT_FALSE(MotEstNomAccordeAvecNoeud(p[1], nullptr));
    }
}

TEST_F(MotsVoisins, QuantifyingWords)
{
    EXPECT_TRUE(MotEstQuantifiant(Seul({.categorie = 132})));
    EXPECT_TRUE(MotEstQuantifiant(Seul({.categorie = 129, .traits = {T(1090)}})));
    EXPECT_FALSE(MotEstQuantifiant(Seul({.categorie = 129})));
    EXPECT_TRUE(MotEstQuantifiant(Seul({.categorie = 51})));
    EXPECT_TRUE(MotEstQuantifiant(Seul({.categorie = 53, .lexie = 890})));
    // An adjective that may be read as a participle is no quantifier.
    const auto participe = Phrase({
        {.debut = 0, .categorie = 51, .forme = "x"},
        {.debut = 0, .categorie = 208, .forme = "x"},
    });
    EXPECT_FALSE(MotEstQuantifiant(participe[0]));
    for (const bool trait1166 : {true, false}) {
        std::vector<TraitLexie> traits;
        if (trait1166) traits.push_back(T(1166));
        const auto p = Phrase({
            {.debut = 0, .categorie = 53, .forme = "un", .traits = {T(1066)}, .nombre = 1},
            {.debut = 1, .categorie = 45, .forme = "tas", .traits = traits},
        });
        EXPECT_EQ(MotEstQuantifiant(p[0]), trait1166);
    }
}

TEST_F(MotsVoisins, OneStepNeighbours)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 71, .forme = "12"},
        {.debut = 1, .categorie = 45, .forme = "x", .lexie = 726},
        {.debut = 2, .categorie = 184, .forme = ","},
        {.debut = 3, .categorie = 93, .forme = "75001"},
    });
    EXPECT_TRUE(MotEstLexie726ApresNombre(p[1]));
    EXPECT_TRUE(MotEstCodePostalOuVirguleAvantCodePostal(p[2]));
    EXPECT_FALSE(MotEstNombreOuVirguleApresNombre(p[2]));
    EXPECT_TRUE(MotEstNombreOuVirguleApresNombre(p[0]));
    // «Nombre , x»: the comma after a number.
    const auto q = Phrase({
        {.debut = 0, .categorie = 71, .forme = "12"},
        {.debut = 1, .categorie = 184, .forme = ","},
        {.debut = 2, .categorie = 1, .forme = "x", .traits = {T(1026)}},
    });
    EXPECT_TRUE(MotEstNombreOuVirguleApresNombre(q[1]));
    EXPECT_TRUE(MotATrait1026Ou1027ApresVirgule(q[2]));
    // After a conjunction 157 itself after a comma.
    const auto r = Phrase({
        {.debut = 0, .categorie = 184, .forme = ","},
        {.debut = 1, .categorie = 157, .forme = "et"},
        {.debut = 2, .categorie = 1, .forme = "x", .traits = {T(1027)}},
    });
    EXPECT_TRUE(MotATrait1026Ou1027ApresVirgule(r[2]));
    const auto s = Phrase({
        {.debut = 0, .categorie = 157, .forme = "et"},
        {.debut = 1, .categorie = 1, .forme = "x", .traits = {T(1027)}},
    });
    EXPECT_FALSE(MotATrait1026Ou1027ApresVirgule(s[1]));
    // Lexeme 842 after a masculine singular word, directly or past lexeme 507.
    const auto t = Phrase({
        {.debut = 0, .categorie = 53, .forme = "un", .traits = {T(1064)}, .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "y", .lexie = 507, .genre = 1},
        {.debut = 2, .categorie = 45, .forme = "z", .lexie = 842},
    });
    EXPECT_TRUE(MotEstLexie842ApresMasculinSingulier(t[2]));
    // Determiners before a preposition: category 55 before a preposition 6,
    // another of several words; none with the state 208.
    const auto u = Phrase({
        {.debut = 0, .categorie = 55, .forme = "d"},
        {.debut = 1, .categorie = 6, .forme = "de"},
    });
    EXPECT_TRUE(MotEstDeterminantAvantPreposition(u[0]));
    EXPECT_FALSE(MotEstDeterminantAvantPreposition(u[1]));
}

}  // namespace
