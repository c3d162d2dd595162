// The comma pauses by node category on the leaves of real sentences: the
// readings the lexical stage gives on the compiled lexicon. Skipped without
// it.

#include <gtest/gtest.h>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/FeuillesReel.h"

namespace {

using PausesCategoriesReel = essai_reel::FeuillesReelEssai;

TEST_F(PausesCategoriesReel, NounAndVerbLeavesAdmitAPauseTheDeterminerDoesNot)
{
    Analyse("Le chat mange.");
    SArbre* le = Feuille(0, 53);
    SArbre* chat = Feuille(1, 45);
    SArbre* mange = Feuille(2, 151);
    ASSERT_NE(le, nullptr);
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(mange, nullptr);
    EXPECT_TRUE(AdmetPauseSelonCategorie(chat));
    EXPECT_TRUE(AdmetPauseSelonCategorie(mange));
    EXPECT_FALSE(AdmetPauseSelonCategorie(le));
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(chat));
    EXPECT_FALSE(AdmetPauseSelonCategorieStricte(le));
    EXPECT_FALSE(EstNoeudRefusantPause(chat));
}

TEST_F(PausesCategoriesReel, Category38AtTheStartWithAReadingOfLexeme950)
{
    // «Pire» reads as a noun and as the adjective of known lexeme 950: a
    // node of category 38 on the noun at the sentence start takes the
    // introducer test (it has none) rather than a refusal.
    Analyse("Pire, il ment.");
    SArbre* pire = Feuille(0, 45);
    ASSERT_NE(pire, nullptr);
    pire->MetsCategorie(38);
    EXPECT_FALSE(EstNoeudRefusantPause(pire));
    // Elsewhere in the sentence: refused.
    Analyse("Il est pire, il ment.");
    SArbre* milieu = Feuille(2, 45);
    ASSERT_NE(milieu, nullptr);
    milieu->MetsCategorie(38);
    EXPECT_TRUE(EstNoeudRefusantPause(milieu));
}

}  // namespace
