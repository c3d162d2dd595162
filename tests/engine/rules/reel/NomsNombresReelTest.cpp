// A noun and a number in digits on a real sentence, read by the lexical
// stage on the compiled lexicon and analysed with the generated rule table
// installed: «article 12» is no identifier node (category 312), since the
// compiled lexicon gives «article» neither trait 1125 nor trait 1186.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

TEST_F(AnalysesReelEssai, ANounAndADigitNumberGetNoIdentifierNode)
{
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> noeuds = Noeuds("article 12");
    std::string liste;
    for (const std::string& n : noeuds) liste += "  " + n + "\n";
    ASSERT_FALSE(noeuds.empty());
    for (const std::string& n : noeuds) EXPECT_EQ(n.find("/312("), std::string::npos) << liste;
}

}  // namespace
