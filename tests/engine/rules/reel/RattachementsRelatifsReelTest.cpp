// The relative pronoun before its verb on the leaves of a real sentence:
// the category the attachment predicate of 126 chooses for the relative
// node. Fails without the compiled lexicon.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

class RattachementsRelatifsReel : public essai_reel::FeuillesReelEssai {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(analex) << "no compiled lexicon";
        FeuillesReelEssai::SetUp();
    }
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
};

}  // namespace

// «La souris que tu manges dort.»: «que», read as the relative 126 before
// «manges», takes the object relation as a relative node of category 489,
// and no subject relation.
TEST_F(RattachementsRelatifsReel, TheRelativeQueBeforeItsVerb)
{
    Analyse("La souris que tu manges dort.");
    SArbre* que = Feuille(2, 126);
    SArbre* manges = Feuille(4, 151);
    ASSERT_NE(que, nullptr);
    ASSERT_NE(manges, nullptr);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    c->categorie = 0;
    EXPECT_TRUE(RattacheAGauche126(manges, que, 1));
    EXPECT_EQ(c->categorie, 489);
    c->Reinitialise();
    c->categorie = 0;
    EXPECT_FALSE(RattacheAGauche126(manges, que, 0));
    EXPECT_EQ(c->categorie, 0);
}
