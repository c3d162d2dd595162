// The epithet conditions on real sentences: read by the lexical stage on the
// compiled lexicon and analysed with the generated rule table installed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

std::string Liste(const std::vector<std::string>& analyses)
{
    std::string t;
    for (const std::string& a : analyses) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, AnAdjectiveBeforeItsNounIsAnEpithet)
{
    base_regles_essai::BaseReglesInstallee base;
    struct Cas {
        const char* phrase;
        std::vector<std::string> attendues;
    };
    // «joli» has none of the placement traits in the compiled lexicon: the
    // epithet is weighed by 70 %. «Une joli maison» is tolerated (the
    // agreement rules flag it). «grand» has a noun reading, which refuses
    // the epithet: no complete analysis.
    const std::vector<Cas> cas = {
        {"Un joli chat", {"chat/511(un:110 joli:138) 89"}},
        {"Une joli maison", {"maison/511(une:110 joli:138) 89"}},
        {"Un grand chat", {}},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, k.attendues) << k.phrase << "\n" << Liste(analyses);
    }
}

}  // namespace
