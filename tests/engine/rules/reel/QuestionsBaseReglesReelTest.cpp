// The word questions the later conditions ask of the rule base, on the
// readings the lexical stage gives real sentences with the lexicon the
// build compiled: the subject pronouns and the conjunctions after an
// incise, the words that open a noun group, a colon before a number and the
// five-character numbers.

#include <gtest/gtest.h>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class QuestionsBaseReglesReel : public essai_reel::PhraseReelEssai {
protected:
    // Whether the retained readings of the token of that category pass the
    // test (1 when one does, 0 when none does); -1 without such a reading.
    int Passe(int jeton, uint16_t categorie, bool (*test)(const Mot*)) const
    {
        int resultat = -1;
        for (Mot* m : Lectures(jeton)) {
            if (!m->EstRetenu() || m->DonneCategorie() != categorie) continue;
            if (test(m)) return 1;
            resultat = 0;
        }
        return resultat;
    }
};

// After an incise (MotPeutSuivreIncise, MotEstConjonctionHorsLexies): the
// subject pronouns of the known lexemes 202, 79, 200, 252 and 212 and the
// conjunction «lorsque» may not follow; a noun and the conjunctions «que»
// (170) and «si» (171) may.
TEST_F(QuestionsBaseReglesReel, WhatMayFollowAnIncise)
{
    struct Cas {
        const char* phrase;
        int jeton;
        uint16_t categorie;
        int attendu;
    };
    const Cas cas[] = {
        {"je viens.", 0, 113, 0},
        {"tu viens.", 0, 113, 0},
        {"il vient.", 0, 113, 0},
        {"elle vient.", 0, 113, 0},
        {"on vient.", 0, 113, 0},
        {"Si l'on vient.", 1, 113, 0},
        {"lorsque tu viens.", 0, 154, 0},
        {"Le chat dort.", 1, 45, 1},
        {"Je dis que tu viens.", 2, 170, 1},
        {"Je viens si tu veux.", 2, 171, 1},
    };
    for (const Cas& c : cas) {
        Analyse(c.phrase);
        EXPECT_EQ(Passe(c.jeton, c.categorie, &MotEstConjonctionHorsLexies), c.attendu) << c.phrase;
    }
}

// A determiner opens a noun group; an adverb does not.
TEST_F(QuestionsBaseReglesReel, WhatMayOpenANounGroup)
{
    Analyse("Le chat est très grand."_mr);
    EXPECT_EQ(Passe(0, 53, &MotPeutOuvrirGroupeNominal), 1);
    EXPECT_EQ(Passe(3, 35, &MotPeutOuvrirGroupeNominal), 0);
}

// MotEstCategorie185SuiviDeNombre (MotEstDeuxPointsAvantNombre): the colon
// before a number, not before a word.
TEST_F(QuestionsBaseReglesReel, AColonBeforeANumber)
{
    Analyse("Résultat : 12."_mr);
    EXPECT_EQ(Passe(1, 185, &MotEstDeuxPointsAvantNombre), 1);
    Analyse("Résultat : nul."_mr);
    EXPECT_EQ(Passe(1, 185, &MotEstDeuxPointsAvantNombre), 0);
}

// EstNombreCinqCaracteres (MotEstNombreA5Chiffres): «75001» read as a
// number (71), not «7500».
TEST_F(QuestionsBaseReglesReel, FiveCharacterNumbers)
{
    Analyse("Le code est 75001.");
    EXPECT_EQ(Passe(3, 71, &MotEstNombreA5Chiffres), 1);
    Analyse("Le code est 7500.");
    EXPECT_EQ(Passe(3, 71, &MotEstNombreA5Chiffres), 0);
}

}  // namespace
