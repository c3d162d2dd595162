// Numbers in words on the compiled lexicon, analysed with the generated rule
// table: the number words of that lexicon carry no value (no valued
// traits), so both values are 0 and neither the addition nor the
// multiplication of the two numbers is built.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// Some node of the chart has a child of the function («:14)» or «:14 »).
bool AFonction(const std::vector<std::string>& noeuds, int fonction)
{
    const std::string f = ":" + std::to_string(fonction);
    for (const std::string& n : noeuds)
        for (size_t i = n.find(f); i != std::string::npos; i = n.find(f, i + 1)) {
            const size_t apres = i + f.size();
            if (apres == n.size() || n[apres] == ')' || n[apres] == ' ') return true;
        }
    return false;
}

std::string Liste(const std::vector<std::string>& noeuds)
{
    std::string t;
    for (const std::string& n : noeuds) t += "  " + n + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, NumbersWithoutValuesAreNeitherAddedNorMultiplied)
{
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> centDeux = Noeuds("cent deux");
    EXPECT_FALSE(AFonction(centDeux, 14)) << Liste(centDeux);
    const std::vector<std::string> deuxCents = Noeuds("deux cents");
    EXPECT_FALSE(AFonction(deuxCents, 186)) << Liste(deuxCents);
}

}  // namespace
