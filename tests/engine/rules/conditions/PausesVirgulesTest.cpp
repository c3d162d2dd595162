// The comma pauses after and before a head (functions 294 and 295) on
// fixture nodes, with the candidate state of a current analyser.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PausesVirgules.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

// Exercises the comma conditions on small hand-built trees: a head node is paired with a comma
// leaf, and each check reads the boolean result and, where it matters, the weight or category left
// on the current candidate. That candidate is shared state, so a check that depends on it first
// calls Frais() to start from weight 128. Most heads go through ConditionPauseAvant or
// ConditionPauseApres, while VerifiePauseVirgule is called directly for the rule on conjunctions.
class PausesVirgules : public CandidatEssai {
protected:
    SArbre* Virgule(int debut) { return F(184, debut); }
    // A head of lexeme 1128 (node category 511) after a determiner of trait
    // 1066, singular, of the gender.
    SArbre* Lexie1128(uint16_t genre)
    {
        // The noun itself stays masculine singular, so the determiner's gender is the one thing
        // that varies between calls and decides the outcome.
        SArbre* nom = N({.categorie = 45, .lexie = 1128, .debut = 1, .genre = 1, .nombre = 1, .categorieArbre = 511});
        return Avec(nom, N({.categorie = 53, .traits = {T(1066)}, .genre = genre, .nombre = 1}), 110, 1);
    }
};

TEST_F(PausesVirgules, TheHeadsByTheirCategoryAndWord)
{
    struct Cas {
        const char* quoi;
        Tete tete;
        bool avant, apres;  // ConditionPauseAvant, ConditionPauseApres
        int poidsAvant, poidsApres;
    };
    // Weights are percentages of 128 with the fraction dropped: 75 % gives 96, and 90 % gives
    // 115.2, kept as 115. Refused rows expect 128, since a refusal must leave the weight
    // untouched.
    const std::vector<Cas> cas = {
        {"category 169", {.categorie = 169}, false, false, 128, 128},
        {"a word of category 168", {.categorie = 168}, true, false, 128, 128},
        {"a node 163 of class 599", {.categorie = 45, .categorieArbre = 163}, true, false, 128, 128},
        {"121 not of lexeme 117", {.categorie = 121}, false, false, 128, 128},
        {"121 of lexeme 117", {.categorie = 121, .lexie = 117}, true, true, 128, 128},
        {"120 not of lexeme 119 or 499", {.categorie = 120}, false, false, 128, 128},
        {"120 of lexeme 499", {.categorie = 120, .lexie = 499}, true, true, 128, 128},
        {"a node 155 takes the comma before it at 75 %", {.categorie = 155}, true, true, 96, 128},
        {"a conjunction 157 of class 591 after it at 90 %", {.categorie = 157}, true, true, 128, 115},
        {"a node 156 of class 591 after it at full weight", {.categorie = 156}, true, true, 128, 128},
        {"an adverb 35", {.categorie = 35}, true, true, 128, 128},
        {"a proper noun without its place traits", {.categorie = 68}, false, false, 128, 128},
        {"a proper noun of sense 1811 with no word after it",
         {.categorie = 68, .sens = {S(0, 1811)}},
         false,
         false,
         128,
         128},
    };
    for (const Cas& k : cas) {
        SArbre* tete = N(k.tete);
        Frais();
        EXPECT_EQ(ConditionPauseAvant(tete, Virgule(0)), k.avant) << k.quoi;
        EXPECT_EQ(Poids(), k.poidsAvant) << k.quoi;
        // A fresh candidate is needed between the two directions: for node 155, the 96 left by the
        // first call would otherwise carry over into the second, which expects 128.
        Frais();
        EXPECT_EQ(ConditionPauseApres(tete, Virgule(1)), k.apres) << k.quoi;
        EXPECT_EQ(Poids(), k.poidsApres) << k.quoi;
    }
}

TEST_F(PausesVirgules, AConjunctionOfClass591TakesTheCommaAfterItAlone)
{
    // The flag is true for a comma after the head and false for one before it.
    SArbre* mais = N({.categorie = 167, .debut = 1});
    EXPECT_TRUE(VerifiePauseVirgule(mais, true));
    SArbre* avecFils = Reel(N({.categorie = 167, .debut = 1}), F(35, 2), 18);
    EXPECT_FALSE(VerifiePauseVirgule(avecFils, true));
    // Before it, the dependant does not matter.
    EXPECT_TRUE(VerifiePauseVirgule(avecFils, false));
}

TEST_F(PausesVirgules, Lexeme1128AfterAMasculineSingularDeterminerBecomesCategory289)
{
    CandidatArbre* c = Frais();
    // Category 34 is a starting value distinct from 289, so the check can tell a rewritten
    // category from an untouched one.
    c->categorie = 34;
    EXPECT_TRUE(ConditionPauseApres(Lexie1128(1), Virgule(2)));
    EXPECT_EQ(Candidat()->categorie, 289);
    EXPECT_EQ(Poids(), 128);
    // A feminine determiner, another lexeme: refused.
    c = Frais();
    c->categorie = 34;
    EXPECT_FALSE(ConditionPauseApres(Lexie1128(2), Virgule(2)));
    EXPECT_FALSE(ConditionPauseApres(N({.categorie = 45, .lexie = 1127, .categorieArbre = 511}), Virgule(1)));
    EXPECT_FALSE(ConditionPauseApres(F(511), Virgule(1)));
    // One check covers the three refusals above, which share a candidate: a category written by
    // any of them would replace 34.
    EXPECT_EQ(Candidat()->categorie, 34);
}

TEST_F(PausesVirgules, AHeadOfCategory209TakesTheCommaAfterItAtTheEndOnly)
{
    // With three tokens, the comma at 2 is the last and the comma at 1 still has a token after it;
    // the head stays at 0 in both calls.
    Phrase(3);
    SArbre* tete = F(209, 0);
    EXPECT_TRUE(ConditionPauseApres(tete, Virgule(2)));
    EXPECT_FALSE(ConditionPauseApres(tete, Virgule(1)));
}

TEST_F(PausesVirgules, ADateBeforeItsCommaNeedsTheNextWord)
{
    // Category 312 looks one word ahead for a dash or a five-digit number:
    // without a next word (the end of the sentence, or no lexical stage) the
    // test is false.
    EXPECT_FALSE(ConditionPauseAvant(F(312, 1), Virgule(0)));
    EXPECT_FALSE(ConditionPauseAvant(nullptr, Virgule(0)));
    EXPECT_FALSE(ConditionPauseApres(nullptr, Virgule(0)));
    // An adverb 35 is accepted in the table above, so this refusal comes from the null comma.
    EXPECT_FALSE(ConditionPauseApres(F(35), nullptr));
}

}  // namespace
