// The guides' entry table of the rules, as the engine reaches it.

#include <gtest/gtest.h>

#include "engine/lexicon/ServicesArticles.h"
#include "guides/GuidesRegles.h"

namespace {

TEST(GuidesRegles, IndexOfARuleEntry)
{
    const uint16_t regles[] = {40, 12, 300, 12};
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 40), 0);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 12), 1);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 300), 2);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 41), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, -1), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 0x10000 + 40), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(nullptr, 4, 40), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 0, 40), kAucuneEntreeGuide);
}

TEST(GuidesRegles, InstalledForTheEngine)
{
    GuidesRegles guides({5, 6, 7});
    InstalleGuidesRegles(&guides);
    ASSERT_EQ(DonneServicesGuides(), &guides);
    EXPECT_EQ(DonneServicesGuides()->DonneIndexGuidePourRegle(7), 2);
    EXPECT_EQ(DonneServicesGuides()->DonneIndexGuidePourRegle(8), 0xFFFF);
    InstalleGuidesRegles(nullptr);
    EXPECT_EQ(DonneServicesGuides(), nullptr);
}

TEST(GuidesRegles, PrismesOfAnEntry)
{
    GuidesRegles guides({5, 6, 7}, {{74, 150}, {0, 0}});
    std::uint16_t erreur = 1;
    std::uint16_t alerte = 1;
    EXPECT_TRUE(guides.DonnePrismesPourRegle(5, erreur, alerte));
    EXPECT_EQ(erreur, 74);
    EXPECT_EQ(alerte, 150);
    EXPECT_FALSE(guides.DonnePrismesPourRegle(6, erreur, alerte));  // neither
    EXPECT_EQ(erreur, 0);
    EXPECT_FALSE(guides.DonnePrismesPourRegle(7, erreur, alerte));  // past the prisms
    EXPECT_FALSE(guides.DonnePrismesPourRegle(8, erreur, alerte));  // no entry
    GuidesRegles sansPrismes({5});
    erreur = alerte = 9;
    EXPECT_FALSE(sansPrismes.DonnePrismesPourRegle(5, erreur, alerte));
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(alerte, 0);
}

}  // namespace
