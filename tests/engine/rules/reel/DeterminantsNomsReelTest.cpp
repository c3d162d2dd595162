// The determiner and epithet conditions of nouns on real sentences: read by
// the lexical stage on the compiled lexicon and analysed with the generated
// rule table installed (the conditions not written yet refuse their rules).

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

TEST_F(AnalysesReelEssai, ANounPhraseGetsACompleteAnalysisWithItsDeterminant)
{
    base_regles_essai::BaseReglesInstallee base;
    struct Cas {
        const char* phrase;
        const char* attendue;
    };
    // The noun group of category 511, the determiner under function 110,
    // the weight left as it was. A determiner that disagrees with a noun
    // that has no other reading is kept: the agreement rules flag it.
    const std::vector<Cas> cas = {
        {"Le chat", "chat/511(Le:110) 128"},   {"Le maison", "maison/511(Le:110) 128"},
        {"Les chat", "chat/511(Les:110) 128"}, {"des chats", "chats/511(des:110) 128"},
        {"mon chat", "chat/511(mon:110) 128"}, {"cette maison", "maison/511(cette:110) 128"},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, std::vector<std::string>{k.attendue}) << k.phrase << "\n" << Liste(analyses);
    }
    // «la», also a noun (the note), may take «maison» in apposition: an
    // untyped pair of plain nouns, at 30 %, well below the noun group.
    const std::vector<std::string> analyses = Analyses("la maison");
    EXPECT_EQ(analyses, (std::vector<std::string>{"la/45(maison:36) 38", "maison/511(la:110) 128"})) << Liste(analyses);
}

TEST_F(AnalysesReelEssai, AProperNounAfterAnArticleIsWeighed)
{
    // «le Paris»: the proper noun takes the article at 70 %, beside the
    // reading of the lower-case noun.
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> analyses = Analyses("le Paris");
    bool trouvee = false;
    for (const std::string& a : analyses) trouvee = trouvee || a == "Paris/511(le:110) 89";
    EXPECT_TRUE(trouvee) << Liste(analyses);
}

TEST_F(AnalysesReelEssai, AnAdjectiveBeforeItsNounIsAnEpithet)
{
    base_regles_essai::BaseReglesInstallee base;
    struct Cas {
        const char* phrase;
        std::vector<std::string> attendues;
    };
    // «joli» and «grand» carry the placement trait of our data (997): the
    // epithet before the noun is taken at full weight, even for «grand»,
    // which also reads as a noun (without the trait that reading refused
    // the epithet and left «grand» the noun with «chat» in apposition).
    // «Une joli maison» is tolerated (the agreement rules flag it).
    const std::vector<Cas> cas = {
        {"Un joli chat", {"chat/511(Un:110 joli:138) 128"}},
        {"Une joli maison", {"maison/511(Une:110 joli:138) 128"}},
        {"Un grand chat", {"chat/511(Un:110 grand:138) 128"}},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, k.attendues) << k.phrase << "\n" << Liste(analyses);
    }
}

}  // namespace
