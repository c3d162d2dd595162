// The word and node rows that the grammar rules hand to the searches, on
// the readings the lexical stage gives real words of the compiled lexicon.
// Skipped without it.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class PredicatsReglesReel : public essai_reel::PhraseReelEssai {
protected:
    // Some retained reading at the token passes the test.
    bool UneLecture(int jeton, bool (*test)(const Mot*)) const
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && test(m)) return true;
        return false;
    }
    // The noun reading at the token as a leaf.
    SArbre* FeuilleNom(int jeton)
    {
        for (Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == 45) return new (&tas) SArbre(m, &tas);
        return nullptr;
    }
    Tas tas{65536, 65536};
};

TEST_F(PredicatsReglesReel, ElisionDeterminersAndNumerals)
{
    Analyse("Les trois souris de la table sont sous un arbre.");
    EXPECT_TRUE(UneLecture(0, &MotEstDeterminantOuNumeralCardinal));
    EXPECT_TRUE(UneLecture(1, &MotEstDeterminantOuNumeralCardinal));
    EXPECT_FALSE(UneLecture(5, &MotEstDeterminantOuNumeralCardinal));
    EXPECT_TRUE(UneLecture(9, &MotPermetElision));
    EXPECT_FALSE(UneLecture(5, &MotPermetElision));
}

TEST_F(PredicatsReglesReel, TheNounThatMayBeSingular)
{
    Analyse("Les maisons et la souris.");
    SArbre* maisons = FeuilleNom(1);
    SArbre* souris = FeuilleNom(4);
    ASSERT_NE(maisons, nullptr);
    ASSERT_NE(souris, nullptr);
    EXPECT_FALSE(NoeudPeutEtreSingulier(maisons));
    EXPECT_EQ(souris->DonneNombre(), 3);
    EXPECT_TRUE(NoeudPeutEtreSingulier(souris));
}

TEST_F(PredicatsReglesReel, AYearInFigures)
{
    Analyse("Il part en 1968, vers Paris.");
    EXPECT_TRUE(UneLecture(3, &MotEstAnneeEnChiffres));
    EXPECT_FALSE(UneLecture(4, &MotEstAnneeEnChiffres));
    // A comma followed by another word than a year.
    EXPECT_FALSE(UneLecture(4, &MotEstAnneeOuVirguleAvantAnnee));
    Analyse("Il part en mai, 1968.");
    EXPECT_TRUE(UneLecture(4, &MotEstAnneeOuVirguleAvantAnnee));
    EXPECT_TRUE(UneLecture(5, &MotEstAnneeOuVirguleAvantAnnee));
}

}  // namespace
