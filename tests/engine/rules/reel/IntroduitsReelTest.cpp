// The noun introduced by a preposition with the generated rule table on
// real sentences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

TEST_F(AnalysesReelEssai, ABareNounIsNotIntroducedByAPrepositionOfWordCategory4)
{
    // In the compiled lexicon «de», «à» and «avec» are of word category 4:
    // the noun introduced with no determiner (result 437) needs an
    // introducer of word category 14, of trait 1247 or 1127, or a
    // conjunction, so no node of the sentence has the bare noun under the
    // preposition.
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : {"avec amour", "de maison", "à cheval"_mr}) {
        const std::vector<std::string> noeuds = Noeuds(phrase);
        EXPECT_FALSE(noeuds.empty()) << phrase;
        std::string tous;
        for (const std::string& n : noeuds) tous += "  " + n + "\n";
        for (const std::string& n : noeuds) EXPECT_EQ(n.find("/437("), std::string::npos) << phrase << "\n" << tous;
    }
}

}  // namespace
