// The quantity-group analysis on real sentences read by the lexical stage on
// the compiled lexicon: the readings that open its entry gate, and the same
// chart and analyses with the analysis installed as without it, with the
// small built-in rule table and with the generated one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/predicates/mots/VoisinsEtVariantes.h"
#include "engine/rules/conditions/AnalyseQuantite.h"
#include "engine/words/Mot.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

constexpr const char* kPhrases[] = {
    "La plupart des gens sont venus.",
    "Un kilo de pommes coûte cher."_mr,
    "Deux des enfants sont venus.",
};

class QuantitesReel : public AnalysesReelEssai {
protected:
    // The lexical tests, by which a reading computes whether it is a
    // measure word.
    static void SetUpTestSuite()
    {
        InstallePredicats();
        AnalysesReelEssai::SetUpTestSuite();
    }
    void TearDown() override
    {
        InstalleAnalyseQuantite();
        AnalysesReelEssai::TearDown();
    }

    // The chart and the complete analyses of the sentence, without the
    // analysis and with it.
    void CompareAvecEtSans(const char* phrase)
    {
        InstalleAnalyseGroupeDeQuantite(nullptr);
        const std::vector<std::string> noeudsSans = Noeuds(phrase);
        const std::vector<std::string> analysesSans = Analyses(phrase);
        InstalleAnalyseQuantite();
        EXPECT_EQ(Noeuds(phrase), noeudsSans) << phrase;
        EXPECT_EQ(Analyses(phrase), analysesSans) << phrase;
        EXPECT_FALSE(noeudsSans.empty()) << phrase;
    }
};

TEST_F(QuantitesReel, TheGateOpensOnTheNumeralsOnly)
{
    std::string ouvertes;
    for (const char* phrase : kPhrases) {
        Analyse(phrase);
        for (int j = 0; j < NbJetons(); ++j)
            for (Mot* m : Lectures(j))
                if (MotEstDeMesure(m))
                    ouvertes += std::string(m->DonneForme()) + "/" + std::to_string(m->DonneCategorie()) + " ";
    }
    // The numerals only: «plupart», «kilo» and «enfants» are no measure
    // words on the compiled lexicon (no semantic trait, no known lexeme).
    EXPECT_EQ(ouvertes, "Un/69 Deux/69 ");
}

TEST_F(QuantitesReel, TheSentencesGetTheSameChartWithTheAnalysisAsWithout)
{
    for (const char* phrase : kPhrases) CompareAvecEtSans(phrase);
}

TEST_F(QuantitesReel, TheSentencesGetTheSameChartWithTheAnalysisAsWithoutOnTheRuleBase)
{
    base_regles_essai::BaseReglesInstallee base;
    for (const char* phrase : kPhrases) CompareAvecEtSans(phrase);
}

}  // namespace
