// The number, address and pause conditions on the readings of real
// sentences (the lexicon the build compiled): a number that starts the
// sentence quantifies nothing, and the compiled lexicon gives «rue» no trait
// 1183, so it is no street name for an address.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsQuantifiantsPauses.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

using QuantifiantsPausesReel = essai_reel::FeuillesReelEssai;

TEST_F(QuantifiantsPausesReel, TroisAtTheStartOfTheSentenceDoesNotQuantifyChats)
{
    InitialiseClassesCategories();
    Analyse("Trois chats dorment.");
    ASSERT_GE(NbJetons(), 3);
    SArbre* trois = Feuille(0, 69);
    SArbre* chats = Feuille(1, 45);
    ASSERT_NE(trois, nullptr);
    ASSERT_NE(chats, nullptr);
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(AccepteQuantifiant(chats, trois));
    DonneCandidatCourant()->Reinitialise();
    EXPECT_FALSE(AccepteQuantifiantVerifie(chats, trois));
}

TEST_F(QuantifiantsPausesReel, RueIsNoStreetNameWithoutTrait1183)
{
    InitialiseClassesCategories();
    Analyse("La rue est calme.");
    ASSERT_GE(NbJetons(), 4);
    SArbre* rue = Feuille(1, 45);
    ASSERT_NE(rue, nullptr);
    EXPECT_FALSE(rue->DonneNoyau()->ATrait(1183));
    EXPECT_EQ(rue->DonneCategorie(), 45);
    EXPECT_FALSE(EstNomDeVoieOuDeVille(rue));
}

}  // namespace
