#include "settings/TableInfoDetections.h"

#include <gtest/gtest.h>

namespace {

TEST(TableInfoDetections, NumerosDeTypes)
{
    EXPECT_EQ(TableInfoDetections.size(), 506u);
    EXPECT_EQ(DonneNoTypeDetection(0), 0);
    const struct {
        int ligne;
        std::uint16_t type;
    } cas[] = {{25, 212}, {90, 1}, {105, 270}, {168, 50}, {231, 302}, {246, 305}, {290, 33}, {499, 273}};
    for (const auto& c : cas) {
        EXPECT_EQ(DonneNoTypeDetection(c.ligne), c.type) << c.ligne;
        EXPECT_EQ(TableInfoDetections[static_cast<std::size_t>(c.ligne)].monNoType, c.type) << c.ligne;
    }
}

TEST(TableInfoDetections, SortesDesLignes)
{
    for (int ligne : {340, 341, 342, 343, 344, 346, 362, 363}) EXPECT_EQ(DonneSorteDetection(ligne), 2) << ligne;
    for (int ligne : {0, 25, 339, 345, 361, 364, 505}) EXPECT_EQ(DonneSorteDetection(ligne), 0) << ligne;
    EXPECT_EQ(DonneSorteDetection(-1), 0);
    EXPECT_EQ(DonneSorteDetection(506), 0);
}

TEST(TableInfoDetections, ClassesEtColonnes)
{
    // Rows 1 to 13 are the message variants, classes 1 to 13.
    for (int ligne = 1; ligne <= 13; ++ligne) EXPECT_EQ(DonneClasseDetection(ligne), ligne) << ligne;
    for (int ligne : {0, 14, 322, 376, 505, -1, 506}) EXPECT_EQ(DonneClasseDetection(ligne), 0) << ligne;
    // No other column is given a value.
    for (const InfoTypeDetection& info : TableInfoDetections) {
        EXPECT_EQ(info.monOctetApresClasse, 0);
        EXPECT_EQ(info.monOctetApresSorte, 0);
        EXPECT_FALSE(info.monDrapeauTypo);
        EXPECT_FALSE(info.monSurEnAnalysePartielle);
        EXPECT_EQ(info.monModeGroupement, 0);
    }
}

TEST(TableInfoDetections, LignesHorsDeLaTable)
{
    EXPECT_EQ(DonneNoTypeDetection(-1), 0);
    EXPECT_EQ(DonneNoTypeDetection(506), 0);
    EXPECT_EQ(DonneNoFiltreDetection(-1), 0);
    EXPECT_EQ(DonneNoFiltreDetection(100000), 0);
}

}  // namespace
