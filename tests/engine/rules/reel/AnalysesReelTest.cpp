#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/parse/RegleBinaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

bool UneAnalyseContient(const std::vector<std::string>& analyses, const std::string& texte)
{
    for (const std::string& a : analyses)
        if (a.find(texte) != std::string::npos) return true;
    return false;
}

std::string Liste(const std::vector<std::string>& analyses)
{
    std::string t;
    for (const std::string& a : analyses) t += "  " + a + "\n";
    return t;
}

TEST_F(AnalysesReelEssai, TheGuardInstallsTheGeneratedTableAndPutsTheBuiltInOneBack)
{
    const RegleBinaire* avant = DonneReglesBinaires();
    {
        base_regles_essai::BaseReglesInstallee base;
        std::size_t nb = 0;
        EXPECT_EQ(DonneReglesBinaires(&nb), DonneReglesBinairesGenerees());
        EXPECT_EQ(nb, 1831u);
    }
    EXPECT_EQ(DonneReglesBinaires(), avant);
}

TEST_F(AnalysesReelEssai, TheCompleteAnalysesAsText)
{
    // The built-in table joins a determiner and its noun (110), an adjective
    // to its noun (41), a subject to its verb (270) and the full stop (219).
    struct Cas {
        const char* phrase;
        const char* attendue;
    };
    const std::vector<Cas> cas = {
        {"le chat", "chat/45(le:110) 128"},
        {"un chat noir", "chat/45(un:110 noir:41) 128"},
        {"Le chat dort.", "dort/321(chat/45(le:110):270 .:219) 128"},
    };
    for (const Cas& k : cas) {
        const std::vector<std::string> analyses = Analyses(k.phrase);
        EXPECT_EQ(analyses, std::vector<std::string>{k.attendue}) << k.phrase << "\n" << Liste(analyses);
    }
}

TEST_F(AnalysesReelEssai, APendingConditionRefusesItsRules)
{
    // The rules of the full stop (function 219) have conditions not written
    // yet: each refuses, so no analysis attaches the full stop, while the
    // written determiner conditions attach the determiner.
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : {"Le chat.", "Le chat dort."}) {
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_FALSE(UneAnalyseContient(analyses, ":219")) << phrase << "\n" << Liste(analyses);
    }
    EXPECT_TRUE(UneAnalyseContient(Analyses("le chat"), "(le:110)"));
}

// A numeral before a noun of a unit is that noun's quantity: the rule base
// makes it no postposed adjective of the word before («à huit» read as the
// letter «a» and «huit», «reste trois»), which it did while the lexicon gave
// «heures», «minutes», «kilomètres» no class (the units' senses and the
// classes of common nouns both give them 1703 now).
TEST_F(AnalysesReelEssai, ANumeralBeforeATimeOrAUnitStaysItsQuantity)
{
    base_regles_essai::BaseReglesInstallee base;
    const struct {
        const char* phrase;
        const char* refuse;  // the node the chart no longer holds
    } cas[] = {
        {"Le train part \x88 huit heures.", "3-5 a/45(huit:41)"},  // à
        {"Il reste trois minutes.", "1-3 reste/45(trois:41)"},
        {"Il a attendu pendant deux heures.", "3-5 pendant/45(deux:41)"},
        {"Le prix passe \x88 20 dollars.", "3-5 a/45(20:41)"},
        {"Nous avons march\x8E sur 20 kilom\x8Ftres.", "3-5 20/437(sur:223)"},  // marché, kilomètres
    };
    for (const auto& k : cas) {
        const std::vector<std::string> noeuds = Noeuds(k.phrase);
        EXPECT_FALSE(noeuds.empty()) << k.phrase;
        EXPECT_EQ(std::find(noeuds.begin(), noeuds.end(), std::string(k.refuse)), noeuds.end()) << k.phrase << "\n"
                                                                                                << Liste(noeuds);
    }
    // Before a noun of no such class (a thing) the numeral may still be
    // read so.
    const std::vector<std::string> autre = Noeuds("Il reste trois pommes.");
    EXPECT_NE(std::find(autre.begin(), autre.end(), std::string("1-3 reste/45(trois:41)")), autre.end())
        << Liste(autre);
}

}  // namespace
