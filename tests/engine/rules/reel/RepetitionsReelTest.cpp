// The same sentence analysed again in the same process gives the same chart
// and the same complete analyses: the analyser keeps nothing of a sentence
// for the next. A sentence that reaches the analysis budget («très» and
// «déçu» read from UTF-8 as Mac OS Roman, cut into twenty tokens) stops at
// the same point each time, the budget being counted in work. Skipped
// without the compiled lexicon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

// «Ne le lui dis pas, car il serait très déçu.» with each accented letter
// given as the two Mac OS Roman signs of its UTF-8 bytes.
constexpr const char* kPhraseMalCodee = "Ne le lui dis pas, car il serait tr\xC3\xA8s d\xC3\xA9\xC3\xA7u.";

TEST_F(AnalysesReelEssai, ASentenceAnalysedAgainGivesTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : {"Ne le lui dis pas, car il serait très déçu."_mr, "Le chat noir dort."_mr}) {
        const std::vector<std::string> noeuds = Noeuds(phrase, true);
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_FALSE(noeuds.empty()) << phrase;
        for (int fois = 0; fois < 2; ++fois) {
            EXPECT_EQ(Noeuds(phrase, true), noeuds) << phrase;
            EXPECT_EQ(Analyses(phrase), analyses) << phrase;
        }
    }
}

TEST_F(AnalysesReelEssai, ASentenceAtTheBudgetStopsAtTheSamePointEachTime)
{
    base_regles_essai::BaseReglesInstallee base;
    texteEnOctets = true;
    const std::vector<std::string> noeuds = Noeuds(kPhraseMalCodee);
    EXPECT_EQ(NbJetons(), 20);
    EXPECT_GT(noeuds.size(), 10000u);
    for (int fois = 0; fois < 2; ++fois) EXPECT_EQ(Noeuds(kPhraseMalCodee), noeuds);
}

}  // namespace
