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

}  // namespace
