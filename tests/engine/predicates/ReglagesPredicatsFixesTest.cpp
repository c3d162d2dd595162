// The settings of a stretch of work kept in a per-thread slot: what the
// giver answers when the stretch starts, whatever it answers later in it,
// put back as it was after it, on its own thread alone.

#include <gtest/gtest.h>

#include <thread>

#include "engine/parse/Analyseur.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Analex.h"
#include "settings/_Reglages.h"

namespace {

Analex* gAnalex = nullptr;
int gNbDemandes = 0;

class ReglagesPredicatsFixesEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        analyseur.Initialise();
        ASSERT_NE(analyseur.DonneAnalex(), nullptr);
        gAnalex = analyseur.DonneAnalex();
        gNbDemandes = 0;
        MetsReglagesParDefaut(defaut);
        premiers = defaut;
        premiers.tolerances.tolereNeManquant = 1;
        seconds = defaut;
        seconds.auteur.habilete = 2;
        InstalleDonneurAnalexCourant([] {
            ++gNbDemandes;
            return gAnalex;
        });
    }
    void TearDown() override
    {
        InstalleDonneurAnalexCourant(nullptr);
        MetsReglagesPredicatsFixes(true);
        gAnalex = nullptr;
    }
    Analyseur analyseur;
    _Reglages defaut;
    _Reglages premiers;
    _Reglages seconds;
};

TEST_F(ReglagesPredicatsFixesEssai, AStretchKeepsTheSettingsItStartedWith)
{
    gAnalex->MetsReglages(&premiers);
    {
        const ReglagesPredicatsFixes fixes;
        const int demandes = gNbDemandes;
        const uint64_t fixesAvant = DonneNbReglagesPredicatsFixes();
        EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
        // What the giver would answer now is not asked for.
        gAnalex->MetsReglages(&seconds);
        EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
        EXPECT_EQ(gNbDemandes, demandes);
        EXPECT_EQ(DonneNbReglagesPredicatsFixes(), fixesAvant + 2);
    }
    // After it, every call asks the giver again.
    const int demandes = gNbDemandes;
    EXPECT_EQ(&DonneReglagesPredicats(), &seconds);
    EXPECT_EQ(gNbDemandes, demandes + 1);
    // A lexical analyser without settings, or no lexical analyser: the
    // defaults of the code, kept as well.
    gAnalex->MetsReglages(nullptr);
    {
        const ReglagesPredicatsFixes fixes;
        EXPECT_TRUE(DonneReglagesPredicats() == defaut);
        gAnalex->MetsReglages(&premiers);
        EXPECT_TRUE(DonneReglagesPredicats() == defaut);
    }
    EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
    gAnalex = nullptr;
    {
        const ReglagesPredicatsFixes fixes;
        EXPECT_TRUE(DonneReglagesPredicats() == defaut);
    }
}

TEST_F(ReglagesPredicatsFixesEssai, StretchesNestAndPutTheOuterOneBack)
{
    gAnalex->MetsReglages(&premiers);
    const ReglagesPredicatsFixes dehors;
    gAnalex->MetsReglages(&seconds);
    {
        const ReglagesPredicatsFixes dedans;
        EXPECT_EQ(&DonneReglagesPredicats(), &seconds);
    }
    EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
}

TEST_F(ReglagesPredicatsFixesEssai, AnotherThreadAsksItsOwnGiver)
{
    gAnalex->MetsReglages(&premiers);
    const ReglagesPredicatsFixes fixes;
    gAnalex->MetsReglages(&seconds);
    const _Reglages* ailleurs = nullptr;
    uint64_t fixesAilleurs = 1;
    std::thread fil([&] {
        ailleurs = &DonneReglagesPredicats();
        fixesAilleurs = DonneNbReglagesPredicatsFixes();
    });
    fil.join();
    EXPECT_EQ(ailleurs, &seconds);
    EXPECT_EQ(fixesAilleurs, 0u);
    EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
}

TEST_F(ReglagesPredicatsFixesEssai, OffEveryCallAsksTheGiver)
{
    MetsReglagesPredicatsFixes(false);
    gAnalex->MetsReglages(&premiers);
    const ReglagesPredicatsFixes fixes;
    const uint64_t fixesAvant = DonneNbReglagesPredicatsFixes();
    const int demandes = gNbDemandes;
    EXPECT_EQ(&DonneReglagesPredicats(), &premiers);
    gAnalex->MetsReglages(&seconds);
    EXPECT_EQ(&DonneReglagesPredicats(), &seconds);
    EXPECT_EQ(gNbDemandes, demandes + 2);
    EXPECT_EQ(DonneNbReglagesPredicatsFixes(), fixesAvant);
}

}  // namespace
