// One-word sentences of real French analysed with the generated rule table:
// an imperative or an infinitive closed by its final sign becomes the root
// of a complete analysis (the verb under the new category 321, the sign
// under function 219); an interjection before a final sign does not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

std::string Liste(const std::vector<std::string>& analyses)
{
    std::string t;
    for (const std::string& a : analyses) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, AVerbAloneIsClosedByItsFinalSign)
{
    base_regles_essai::BaseReglesInstallee base;
    struct Cas {
        const char* phrase;
        std::vector<std::string> attendues;
    };
    // The infinitive without an introducer is weighed 80 % (128 to 102);
    // the imperatives are not weighed.
    const std::vector<Cas> cas = {
        {"Viens.", {"Viens/321(.:219) 128"}},
        {"Regardez !", {"Regardez/321(!:219) 128"}},
        {"Partir.", {"Partir/321(.:219) 102"}},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, k.attendues) << k.phrase << "\n" << Liste(analyses);
    }
}

TEST_F(AnalysesReelEssai, AnInterjectionBeforeTheFinalSignGetsNoAnalysis)
{
    // The emotion sign after an interjection is refused at the sentence's
    // end, and the verb-headed closing rules need a verb.
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> analyses = Analyses("Hélas !"_mr);
    EXPECT_TRUE(analyses.empty()) << Liste(analyses);
}

}  // namespace
