// The coordination conditions with the generated rule table on a real
// sentence: which nodes the analyser builds around a conjunction.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

std::string Liste(const std::vector<std::string>& textes)
{
    std::string t;
    for (const std::string& a : textes) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, ANounTakesTheConjunctionThatFollowsIt)
{
    // «et» is read as a conjunction of category 157: the noun takes it
    // through the rules of nouns (#2569), which the element rule leaves
    // to them.
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> noeuds = Noeuds("Le chat et le chien");
    const auto trouve = [&](const std::string& texte) {
        for (const std::string& n : noeuds)
            if (n == texte) return true;
        return false;
    };
    EXPECT_TRUE(trouve("1-3 chat/563(chat:2 et:3)")) << Liste(noeuds);
    // The determined noun (511) takes it through the rule of any element
    // (#2564, looked up for any head).
    EXPECT_TRUE(trouve("0-3 chat/563(chat/511(Le:110):2 et:3)")) << Liste(noeuds);
    // Nothing takes the conjunction on its right: «et le» is no first half
    // of a correlative (the determiner may not be a strict conjunct).
    for (const std::string& n : noeuds) EXPECT_EQ(n.rfind("2-4 ", 0), std::string::npos) << Liste(noeuds);
}

}  // namespace
