// The display worker: one instance made under its lock whatever the number
// of correctors, none after its destruction until the next creation, and a
// run without a current corrector that shows nothing.

#include <gtest/gtest.h>

#include "app/corrector/FilTravailleurAnalyse.h"
#include "app/corrector/TravailleurAfficheur.h"

namespace {

TEST(TravailleurAfficheur, ASecondCreationMakesNoSecondWorkerAndDestructionAllowsANewOne)
{
    TravailleurAfficheur::Detruis();
    EXPECT_FALSE(TravailleurAfficheur::Existe());
    // A post without an instance does nothing.
    TravailleurAfficheur::Signale();
    EXPECT_FALSE(TravailleurAfficheur::Existe());
    TravailleurAfficheur::Cree();
    ASSERT_TRUE(TravailleurAfficheur::Existe());
    TravailleurAfficheur* premier = &TravailleurAfficheur::Donne();
    TravailleurAfficheur::Cree();
    EXPECT_EQ(&TravailleurAfficheur::Donne(), premier);
    TravailleurAfficheur::Detruis();
    EXPECT_FALSE(TravailleurAfficheur::Existe());
    TravailleurAfficheur::Detruis();
    TravailleurAfficheur::Cree();
    EXPECT_TRUE(TravailleurAfficheur::Existe());
    TravailleurAfficheur::Detruis();
}

TEST(TravailleurAfficheur, ARunWithoutCurrentCorrectorShowsNothing)
{
    MetsCtrlCourant(nullptr);
    TravailleurAfficheur::InstalleAppele(nullptr);
    TravailleurAfficheur::Cree();
    TravailleurAfficheur::Donne().Execute();
    int appels = 0;
    TravailleurAfficheur::InstalleAppele([&appels] { ++appels; });
    TravailleurAfficheur::Donne().Execute();
    EXPECT_EQ(appels, 1);
    TravailleurAfficheur::InstalleAppele(nullptr);
    TravailleurAfficheur::Detruis();
}

}  // namespace
