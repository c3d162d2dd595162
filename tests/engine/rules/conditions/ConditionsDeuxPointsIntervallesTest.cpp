// The conditions of the colons after a verb, of the approximate ranges of
// numbers, of the adjective before its noun and of the leading enumerators,
// on fixture pairs.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsDeuxPointsIntervalles : public CandidatEssai {
protected:
    // A number in digits (word category 71) or in words (69) at a token,
    // its written form giving its length.
    SArbre* Nombre(int64_t valeur, int debut, uint16_t categorie = 71, uint16_t categorieArbre = 0)
    {
        formes.push_back(std::to_string(valeur));
        return N({.categorie = categorie,
                  .debut = debut,
                  .categorieArbre = categorieArbre,
                  .forme = formes.back().c_str(),
                  .valeur = valeur});
    }
    // Stable storage of the written forms (a deque keeps them in place).
    std::deque<std::string> formes;
};

TEST_F(ConditionsDeuxPointsIntervalles, RangesOfNumbersInDigits)
{
    Phrase(3);
    struct Cas {
        int64_t e, g;
        bool attendu;
        uint8_t poids;
    };
    const std::vector<Cas> cas = {
        {2, 3, true, 128},
        {20, 30, true, 128},
        {10, 12, true, 128},
        {10, 15, true, 128},
        {100, 200, true, 128},
        {10, 11, true, 96},
        {2, 4, false, 128},
        {11, 13, false, 128},
        {12, 15, false, 128},
        {9, 10, false, 128},
        {99, 100, false, 128},
        {3, 3, false, 128},
        {5, 2, false, 128},
        {0, 10, false, 128},                    // not rising; 0 ends no loop
        {SArbre::kSansValeur, 20, false, 128},  // a value too large to hold
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond127IntervalleApproximatif(Nombre(k.g, 2, 71, 583), Nombre(k.e, 0, 71, 583)), k.attendu)
            << k.e << " " << k.g;
        if (k.attendu) {
            EXPECT_EQ(Poids(), k.poids) << k.e << " " << k.g;
        }
    }
}

TEST_F(ConditionsDeuxPointsIntervalles, RangesOfNumeralsInWords)
{
    // Numerals in words: the right end above 16 is refused, and the left
    // one must be of category 514 (or of the marked kind).
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond127IntervalleApproximatif(Nombre(3, 2, 69, 583), Nombre(2, 0, 69, 514)));
    EXPECT_TRUE(Cond127IntervalleApproximatif(Nombre(15, 2, 69, 583), Nombre(10, 0, 69, 514)));
    EXPECT_FALSE(Cond127IntervalleApproximatif(Nombre(30, 2, 69, 583), Nombre(20, 0, 69, 514)));
    EXPECT_FALSE(Cond127IntervalleApproximatif(Nombre(3, 2, 69, 583), Nombre(2, 0, 69, 583)));
    // Words of two categories make no range.
    EXPECT_FALSE(Cond127IntervalleApproximatif(Nombre(3, 2, 69, 583), Nombre(2, 0, 71, 514)));
}

TEST_F(ConditionsDeuxPointsIntervalles, AColonAfterAnImperativeGivesTheFirstWordMark32)
{
    Phrase(3);
    // An imperative without cooccurrence flag 1: the new node takes mark 32.
    Frais();
    EXPECT_TRUE(Cond125VerbeDeuxPoints(N({.categorie = 151, .modes = 8}), F(185, 1)));
    EXPECT_EQ(Candidat()->marquesAAjouter & 32u, 32u);
    EXPECT_EQ(Poids(), 128);
    // The head cannot take it: it carries mark 0x40, which mark 32 does not
    // go with.
    Frais();
    EXPECT_FALSE(Cond125VerbeDeuxPoints(N({.categorie = 151, .modes = 8, .marques = 0x40}), F(185, 1)));
    // An indicative without the flag is refused; a colon ending the
    // sentence is refused.
    Frais();
    EXPECT_FALSE(Cond125VerbeDeuxPoints(N({.categorie = 151, .modes = 1}), F(185, 1)));
    Phrase(2);
    Frais();
    EXPECT_FALSE(Cond125VerbeDeuxPoints(N({.categorie = 151, .modes = 8}), F(185, 1)));
}

TEST_F(ConditionsDeuxPointsIntervalles, AnAdjectiveBeforeItsNounNeedsADeterminerBeforeIt)
{
    Phrase(3);
    // «grand homme» with nothing before the adjective.
    Frais();
    EXPECT_FALSE(Cond132AdjectifAvantNom(N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}),
                                         N({.categorie = 51, .debut = 0, .categorieArbre = 263})));
    // The adjective must end where the noun starts.
    Frais();
    EXPECT_FALSE(Cond132AdjectifAvantNom(N({.categorie = 45, .debut = 2, .genre = 1, .nombre = 1}),
                                         N({.categorie = 51, .debut = 0, .categorieArbre = 263})));
    // Lexeme 620 is accepted without a determiner; before a proper noun it
    // is weighed 75 %.
    Frais();
    EXPECT_TRUE(Cond132AdjectifAvantNom(N({.categorie = 68, .debut = 1}),
                                        N({.categorie = 51, .lexie = 620, .debut = 0, .categorieArbre = 263})));
    EXPECT_EQ(Poids(), 96);
}

TEST_F(ConditionsDeuxPointsIntervalles, ALeadingEnumeratorStartsAtTheFirstToken)
{
    Phrase(4);
    // A symbol of category 197 before a noun: accepted at token 0 only.
    Frais();
    EXPECT_TRUE(Cond135Enumerateur(N({.categorie = 45, .debut = 1}), F(197, 0)));
    for (int debut : {1, 2}) {
        Frais();
        EXPECT_FALSE(Cond135Enumerateur(N({.categorie = 45, .debut = debut + 1}), F(197, debut))) << debut;
    }
    // A head of category 184 (a comma) is refused.
    Frais();
    EXPECT_FALSE(Cond135Enumerateur(F(184, 1), F(197, 0)));
}

// The enumerator of every category the steps look at, at the first token or
// later, before a noun or a noun of sense 1674: the answer and the weight
// are the ones every step in order gave (a dependant that does not open the
// sentence is refused at once, but a number, whose steps weigh, goes
// through them).
TEST_F(ConditionsDeuxPointsIntervalles, ALeadingEnumeratorKeepsItsAnswerAndWeightForEveryCategoryAndStart)
{
    Phrase(5);
    // One row per start (0, 1, 2); in each, the dependant's categories in
    // order, the answer and the weight.
    const char* attendus[] = {"1/128 0/128 1/128 1/96 1/128 1/128 1/128 0/128 0/128 1/128 1/128 1/128 ",
                              "0/128 0/128 0/128 0/96 0/128 0/128 0/128 0/128 0/128 0/128 0/128 0/128 ",
                              "0/128 0/128 0/128 0/96 0/128 0/128 0/128 0/128 0/128 0/128 0/128 0/128 "};
    std::vector<std::string> obtenus;
    for (int debut : {0, 1, 2}) {
        std::string ligne;
        for (uint16_t categorie : {197, 45, 48, 71, 69, 85, 89, 176, 180, 189, 184, 51}) {
            Frais();
            const bool accepte = Cond135Enumerateur(N({.categorie = 45, .debut = debut + 1}), F(categorie, debut));
            ligne += std::to_string(accepte) + "/" + std::to_string(Poids()) + " ";
        }
        obtenus.push_back(ligne);
    }
    ASSERT_EQ(obtenus.size(), std::size(attendus));
    for (std::size_t i = 0; i < obtenus.size(); ++i) EXPECT_EQ(obtenus[i], attendus[i]) << i;
}

}  // namespace

namespace {

TEST_F(ConditionsDeuxPointsIntervalles, AnIncidentalClauseAfterAFiniteVerb)
{
    Phrase(4);
    // A verb in the infinitive takes no incidental clause.
    Frais();
    EXPECT_FALSE(Cond134Incidente(N({.categorie = 151, .debut = 1, .modes = 16}),
                                  N({.categorie = 151, .debut = 2, .categorieArbre = 264})));
    // A reported verb (283) at the sentence's start is refused.
    Frais();
    EXPECT_FALSE(Cond134Incidente(N({.categorie = 151, .debut = 1, .modes = 1}),
                                  N({.categorie = 151, .debut = 0, .categorieArbre = 283})));
    // Inside the sentence: weighed 85 %, then the clause must stand between
    // commas (none here).
    Frais();
    EXPECT_FALSE(Cond134Incidente(N({.categorie = 151, .debut = 1, .modes = 1}),
                                  N({.categorie = 151, .debut = 2, .categorieArbre = 264})));
    EXPECT_EQ(Poids(), 108);
}

}  // namespace
