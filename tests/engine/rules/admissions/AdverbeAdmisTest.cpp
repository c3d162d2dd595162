// The adverb reading that takes the place of an adjective alone after its
// noun.

#include <gtest/gtest.h>

#include "engine/rules/admissions/AdverbeAdmis.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class AdverbeAdmis : public PhrasesEssai {};

TEST_F(AdverbeAdmis, AnAdverbOfTheDictionaryIsAdmitted)
{
    // «fort», adjective and adverb («il parle fort»).
    const auto p = Phrase({
        {.debut = 0, .categorie = 51, .forme = "fort"},
        {.debut = 0, .categorie = 35, .forme = "fort"},
    });
    EXPECT_TRUE(AdverbeLuSansFaute(p[1]));
    // A gap of one (a letter's case or accent) is no guessed spelling.
    p[1]->MetsEcart(1);
    EXPECT_TRUE(AdverbeLuSansFaute(p[1]));
}

TEST_F(AdverbeAdmis, AGuessedAdverbOrAnotherWordIsRefused)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 51, .forme = "fort"},
        {.debut = 0, .categorie = 35, .forme = "fort"},
    });
    // The adverb only a guessed spelling gives.
    p[1]->MetsEcart(2);
    EXPECT_FALSE(AdverbeLuSansFaute(p[1]));
    // The adjective reading, no word.
    EXPECT_FALSE(AdverbeLuSansFaute(p[0]));
    EXPECT_FALSE(AdverbeLuSansFaute(nullptr));
}

}  // namespace
