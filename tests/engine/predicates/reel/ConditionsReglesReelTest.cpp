// The word tests of the rule conditions on the readings of the compiled
// lexicon: the comma, the full stop (no trait 1234 there), and the readings
// of «voyage» written the same way.

#include <gtest/gtest.h>

#include <vector>

#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/FormesMemeEcriture.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/Mot.h"
#include "tests/engine/words/reel/AnalexReel.h"

namespace {

class ConditionsReglesReel : public essai_reel::PhraseReelEssai {
protected:
    void SetUp() override
    {
        essai_reel::PhraseReelEssai::SetUp();
        InstallePredicats();
    }
    // The services go as they came: the later tests of the program read
    // the lexical stage without them.
    void TearDown() override
    {
        RetirePredicats();
        essai_reel::PhraseReelEssai::TearDown();
    }
    // Whether any reading that starts at the token passes the test.
    bool UneLecture(int jeton, bool (*test)(const Mot*)) const
    {
        for (Mot* m : Lectures(jeton))
            if (test(m)) return true;
        return false;
    }
};

TEST_F(ConditionsReglesReel, CommaAndFullStop)
{
    Analyse("Il dort, elle lit.");
    EXPECT_TRUE(UneLecture(2, &MotEstVirgule));
    for (int jeton : {0, 1, 3, 4, 5}) EXPECT_FALSE(UneLecture(jeton, &MotEstVirgule)) << jeton;
    EXPECT_FALSE(UneLecture(5, &MotEstSymbole1234)) << "the compiled lexicon gives the full stop no trait 1234";
}

TEST_F(ConditionsReglesReel, ReadingsOfVoyageWrittenTheSameWay)
{
    Analyse("Le voyage voyage.");
    std::vector<Mot*> voyage = Lectures(1);
    ASSERT_GE(voyage.size(), 2u) << "the noun and the verb";
    EXPECT_TRUE(MotsDeMemeFormeCompatibles(voyage[0], voyage[1], 0, 0, 1, 1));
    Analyse("Le voyage voyages.");
    const std::vector<Mot*> un = Lectures(1);
    const std::vector<Mot*> deux = Lectures(2);
    ASSERT_FALSE(un.empty());
    ASSERT_FALSE(deux.empty());
    EXPECT_FALSE(MotsDeMemeFormeCompatibles(un[0], deux[0], 0, 0, 1, 1));
}

}  // namespace
