// The rules whose condition refuses every rule (the conditions not written
// yet) are refused without their check: the same chart, node for node with
// its weight, and the same complete analyses as when every such rule goes
// through its check.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/parse/IndexReglesParPaire.h"
#include "engine/parse/TableReglesBinaires.h"
#include "engine/rules/regles/ReglesBinairesGenerees.h"
#include "tests/engine/rules/reel/AnalysesReel.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

void InstalleTable(bool avecRefus)
{
    InstalleReglesBinaires(DonneReglesBinairesGenerees(), avecRefus ? DonneConditionsEnAttente() : nullptr);
    ConstruisListesReglesParPaire();
}

TEST_F(AnalysesReelEssai, RulesOfARefusingConditionSkippedGiveTheSameChart)
{
    base_regles_essai::BaseReglesInstallee base;
    // Sentences whose pairs meet rules of the conditions not written yet:
    // appositions of a title or a name, amounts, complements of a noun,
    // ranges, hours, participles, inverted pronouns, incidents.
    const std::vector<const char*> phrases = {
        "Le président Lincoln a signé la loi."_mr,
        "Le médecin Martin soigne les trois enfants."_mr,
        "Il a payé vingt euros le kilo."_mr,
        "Le chat de ma voisine dort sur le canapé du salon."_mr,
        "Le train part de Paris à huit heures et arrive vers midi."_mr,
        "Les prix varient de trois à cinq euros selon la saison."_mr,
        "Arrivé à dix heures, il est reparti à midi."_mr,
        "Celui-ci est le premier des deux livres que je préfère."_mr,
        "Viendras-tu demain, toi, avec ta sœur et son ami Pierre ?"_mr,
        "Il faut, dit-il enfin, en finir avec cela.",
        "Le deuxième jour, ils ont vendu cent vingt maisons."_mr,
        "Les vingt premiers coureurs de la course de Lyon sont partis.",
    };
    ASSERT_NE(DonneListesReglesParPaire(), nullptr);
    EXPECT_GT(DonneListesReglesParPaire()->DonneNbReglesRefusees(), 0u);
    for (const char* phrase : phrases) {
        SCOPED_TRACE(phrase);
        InstalleTable(false);
        EXPECT_EQ(DonneListesReglesParPaire()->DonneReglesRefusees(DonneReglesBinaires()), nullptr);
        const uint64_t avant = DonneNbReglesSansIssue();
        const std::vector<std::string> noeuds = Noeuds(phrase, true);
        const std::vector<std::string> analyses = Analyses(phrase);
        EXPECT_EQ(DonneNbReglesSansIssue(), avant);
        InstalleTable(true);
        EXPECT_EQ(Noeuds(phrase, true), noeuds);
        EXPECT_EQ(Analyses(phrase), analyses);
        EXPECT_FALSE(noeuds.empty());
    }
    // Some of the sentences' rules were refused so.
    EXPECT_GT(DonneNbReglesSansIssue(), 0u);
}

}  // namespace
