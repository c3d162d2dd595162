// The last selection rules of a position on sentences of the lexicon the
// build compiled, run by the checks of every position: «plus» ending the
// sentence keeps no comparative reading, «plus de» before a number keeps
// them lighter. Skipped without the compiled lexicon.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/reel/VerificationReel.h"

namespace {

class SelectionPlusReel : public essai_reel::VerificationReelEssai {
protected:
    // The weight of the retained reading of the category at the token, -1
    // without one.
    int Poids(int jeton, uint16_t categorie) const
    {
        for (const Mot* m : Lectures(jeton))
            if (m->EstRetenu() && m->DonneCategorie() == categorie) return m->DonnePoids();
        return -1;
    }
    int Retenues(int jeton) const
    {
        int n = 0;
        for (const Mot* m : Lectures(jeton)) n += m->EstRetenu() ? 1 : 0;
        return n;
    }
};

// This lexicon gives «plus» no comparative reading (category 101): ending
// the sentence it keeps its readings at full weight, but for the simple past
// of «plaire» (known lexeme 954), set aside away from an auxiliary.
TEST_F(SelectionPlusReel, PlusEndingTheSentenceKeepsItsReadings)
{
    Analyse("Il en veut plus.");
    ASSERT_EQ(NbJetons(), 5);
    EXPECT_EQ(Retenues(3), 3);
    EXPECT_EQ(Poids(3, 151), -1);
    for (const Mot* m : Lectures(3)) {
        if (!m->EstRetenu()) continue;
        EXPECT_FALSE(MotEstPlusMoinsOuComparatif101(m)) << m->DonneCategorie();
        EXPECT_EQ(m->DonnePoids(), 128) << m->DonneCategorie();
    }
}

// «plus de» before a noun: the readings of «plus» that are neither known
// lexeme 279 nor 278 keep 85 % of their weight; before a number
// (no comparative reading to lighten) they keep it all.
TEST_F(SelectionPlusReel, PlusDeBeforeANounIsLighter)
{
    Analyse("Il en veut plus de pain.");
    ASSERT_EQ(NbJetons(), 7);
    EXPECT_EQ(Poids(3, 45), 108);
    EXPECT_EQ(Poids(3, 35), 108);
    // The simple past of «plaire» is set aside away from an auxiliary.
    EXPECT_EQ(Poids(3, 151), -1);
    EXPECT_EQ(Retenues(3), 3);
    Analyse("Il en veut plus de 3.");
    EXPECT_EQ(Poids(3, 45), 128);
}

}  // namespace
