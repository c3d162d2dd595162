// The general conjunct condition with the generated rule table on real
// sentences: two noun groups joined by a conjunction.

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

TEST_F(AnalysesReelEssai, TwoNounGroupsJoinedByAConjunction)
{
    base_regles_essai::BaseReglesInstallee base;
    // One complete analysis: the coordination of the two noun groups
    // (category 511 of the rule's result 1021), the conjunction under
    // function 3, each noun with its determiner; the two determiners are of
    // the same quantity and equivalent: no weight from them.
    const std::vector<std::string> analyses = Analyses("Le chat et le chien");
    EXPECT_EQ(analyses, std::vector<std::string>{"chien/511(chat/511(Le:110):2 et:3 chien/511(le:110):2) 128"})
        << Liste(analyses);
}

TEST_F(AnalysesReelEssai, ADeterminerIsNoConjunct)
{
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> noeuds = Noeuds("Le chat et le");
    bool coordonne = false;
    for (const std::string& n : noeuds) coordonne = coordonne || n.find(":2 et:3 le:2") != std::string::npos;
    EXPECT_FALSE(coordonne) << Liste(noeuds);
    for (const std::string& n : noeuds) EXPECT_NE(n.rfind("0-4 ", 0), 0u) << Liste(noeuds);
}

TEST_F(AnalysesReelEssai, ThePairAfterACommaOfOneNounTwice)
{
    // «A, B» of one lexeme and gender with the same determiner: 50 %, then
    // 85 % for a pair not ending on the categories that keep 95 %; the
    // general decision leaves the same determiners alone (of the same
    // quantity and equivalent), and conjuncts of one length the balance.
    // The enumeration reading (572) takes the general decision only.
    base_regles_essai::BaseReglesInstallee base;
    const std::vector<std::string> analyses = Analyses("Le chat, le chat");
    EXPECT_EQ(analyses, (std::vector<std::string>{"chat/511(chat/511(Le:110):2 ,:3 chat/511(le:110):2) 54",
                                                  "chat/572(chat/511(Le:110):2 ,:3 chat/511(le:110):2) 128"}))
        << Liste(analyses);
}

TEST_F(AnalysesReelEssai, VerbsAndProperNounsJoinedByAConjunction)
{
    base_regles_essai::BaseReglesInstallee base;
    EXPECT_EQ(Analyses("Viens et pars"), std::vector<std::string>{"pars/151(Viens:2 et:3 pars:2) 128"});
    EXPECT_EQ(Analyses("Pierre et Paul"), std::vector<std::string>{"Paul/68(Pierre:2 et:3 Paul:2) 128"});
}

}  // namespace
