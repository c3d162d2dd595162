// Tests of the guides outline built from the guide table.

#include "guides/window/PlanGuides.h"

#include <gtest/gtest.h>

#include "guides/window/ItemGrammaire.h"
#include "guides/window/ItemGrammaireFavoris.h"

namespace {

// Counts the item itself and all its descendants: a leaf gives 1, a parent of two leaves gives 3.
size_t Compte(const ItemGrammaire& item)
{
    size_t n = 1;
    for (long i = 0; i < item.numberOfChildren(); ++i) n += Compte(*item.childAtIndex(i));
    return n;
}

TEST(PlanGuides, DouzeRacinesNeufCentQuinzeItemsEtChemins)
{
    // Building does nothing and returns 0 when the outline already exists, so one left by an
    // earlier test has to be forgotten first.
    OubliePlanGuides();
    EXPECT_EQ(ConstruisPlanGuides(), 915u);
    EXPECT_EQ(ConstruisPlanGuides(), 0u);  // once
    const auto& racines = ItemGrammaire::Racines();
    ASSERT_EQ(racines.size(), 12u);
    EXPECT_EQ(ItemGrammaire::RacineTout().numberOfChildren(), 12);
    size_t total = 0;
    for (const auto& r : racines) total += Compte(*r);
    // The sum over the roots equals the number returned by the build, so the item above the roots
    // is not counted.
    EXPECT_EQ(total, 915u);
    EXPECT_NE(dynamic_cast<ItemGrammaireFavoris*>(racines.back().get()), nullptr);
    EXPECT_EQ(racines.back()->noRegle(), 115);
    EXPECT_EQ(dynamic_cast<ItemGrammaireFavoris*>(racines.front().get()), nullptr);
    int guide = -1;
    ItemGrammaire* heure = ItemGrammaire::trouveNoRegle(716, &guide);
    ASSERT_NE(heure, nullptr);
    // The search has replaced the starting -1 with a real index; the assertion above makes it fit
    // to use as a subscript.
    EXPECT_EQ(racines[static_cast<size_t>(guide)]->mot(), "Rédaction");
    EXPECT_EQ(heure->donneCheminComplet().rfind("Rédaction > ", 0), 0u) << heure->donneCheminComplet();
    EXPECT_NE(heure->idUnique(), 0);
    EXPECT_EQ(racines[static_cast<size_t>(guide)]->trouveIdUnique(heure->idUnique()), heure);
    ItemGrammaire* ordinaux = ItemGrammaire::trouveNoRegle(700, nullptr);
    ASSERT_NE(ordinaux, nullptr);
    // The two pointers found above own nothing, so their checks come before the outline is
    // forgotten.
    OubliePlanGuides();
    EXPECT_TRUE(ItemGrammaire::Racines().empty());
    EXPECT_EQ(ItemGrammaire::RacineTout().numberOfChildren(), 0);
}

}  // namespace
