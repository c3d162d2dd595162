/*
 * Checks the state a rule fills while it is being tried, its numbered snapshots, and which state
 * is current on a thread. SauveCandidat and RestaureCandidat copy between a snapshot and the
 * current candidate of the calling thread, so a test installs its own candidate first or works on
 * the thread's default one. Snapshots must be reserved before they can be fetched by index.
 */
#include "engine/parse/CandidatArbre.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class CandidatEssai : public ::testing::Test {
protected:
    CandidatEssai() { InstalleCandidatCourant(&candidat); }
    // Uninstalls before the member is destroyed, so the thread is not left pointing at a dead
    // candidate.
    ~CandidatEssai() override { InstalleCandidatCourant(nullptr); }

    CandidatArbre candidat;
};

TEST_F(CandidatEssai, UnEtatFraisPeseCentVingtHuitEtRienDAutre)
{
    candidat.AlloueCandidatsSauves(3);
    ASSERT_EQ(candidat.DonneNbCandidatsSauves(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const EtatCandidat* e = candidat.DonneCandidatSauve(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->facteurPoids, 128);
        EXPECT_EQ(e->categorie, 0);
        EXPECT_EQ(e->categorieTete, 0);
        EXPECT_EQ(e->marquesAAjouter, 0u);
        EXPECT_EQ(e->drapeauxAnalyseur, 0u);
    }
    // Valid indices run from 0 to 2 here; an index equal to the count gives null.
    EXPECT_EQ(candidat.DonneCandidatSauve(3), nullptr);
}

TEST_F(CandidatEssai, SauveEtRestaureToutLEtatSaufLeNombreDeJetons)
{
    candidat.nbJetons = 12;
    candidat.categorie = 67;
    candidat.categorieTete = 45;
    candidat.facteurPoids = 96;
    candidat.octetMarqueEntree = 1;
    candidat.drapeauxEntree = 0x20;
    candidat.sorteAttachement = 2;
    // The six mark fields take six different bits, 0x10 to 0x200, so a save or restore that mixed
    // two of them up would show.
    candidat.marquesAAjouter = 0x10;
    candidat.marquesARetirer = 0x20;
    candidat.blocageTransmission = 0x40;
    candidat.marquesEtatAAjouter = 0x80;
    candidat.marquesEtatARetirer = 0x100;
    candidat.blocageTransmissionEtat = 0x200;
    candidat.drapeauxAnalyseur = 0x800;
    candidat.octetAnalyseur = 3;
    candidat.octetCooc = 1;
    candidat.AlloueCandidatsSauves(2);
    // Slot 1 is used so that slot 0 can prove at the end that saving touches only the snapshot it
    // is given.
    SauveCandidat(candidat.DonneCandidatSauve(1));

    candidat.Reinitialise();
    EXPECT_EQ(candidat.facteurPoids, 128);
    EXPECT_EQ(candidat.categorieTete, 0);
    EXPECT_EQ(candidat.nbJetons, 12);
    EXPECT_EQ(candidat.DonneNbCandidatsSauves(), 2u) << "a new rule keeps the snapshots";

    // Changed after the save, so a restore that brought back the saved 12 would be noticed.
    candidat.nbJetons = 30;
    RestaureCandidat(candidat.DonneCandidatSauve(1));
    EXPECT_EQ(candidat.categorie, 67);
    EXPECT_EQ(candidat.categorieTete, 45);
    EXPECT_EQ(candidat.facteurPoids, 96);
    EXPECT_EQ(candidat.octetMarqueEntree, 1);
    EXPECT_EQ(candidat.drapeauxEntree, 0x20);
    EXPECT_EQ(candidat.sorteAttachement, 2);
    EXPECT_EQ(candidat.marquesAAjouter, 0x10u);
    EXPECT_EQ(candidat.marquesARetirer, 0x20u);
    EXPECT_EQ(candidat.blocageTransmission, 0x40u);
    EXPECT_EQ(candidat.marquesEtatAAjouter, 0x80u);
    EXPECT_EQ(candidat.marquesEtatARetirer, 0x100u);
    EXPECT_EQ(candidat.blocageTransmissionEtat, 0x200u);
    EXPECT_EQ(candidat.drapeauxAnalyseur, 0x800u);
    EXPECT_EQ(candidat.octetAnalyseur, 3);
    EXPECT_EQ(candidat.octetCooc, 1);
    EXPECT_EQ(candidat.nbJetons, 30) << "the sentence's token count is not a rule's value";
    EXPECT_EQ(candidat.DonneCandidatSauve(0)->facteurPoids, 128) << "the other snapshot is untouched";
}

TEST_F(CandidatEssai, AssureGardeLeContenuEtNeRetrecitJamais)
{
    candidat.AlloueCandidatsSauves(2);
    candidat.categorie = 511;
    SauveCandidat(candidat.DonneCandidatSauve(0));
    candidat.categorie = 276;
    SauveCandidat(candidat.DonneCandidatSauve(1));

    // Asked for more: the existing snapshots keep their values, the new ones are fresh.
    candidat.AssureCandidatsSauves(5);
    // At least five, not exactly five: the call promises a minimum and may reserve more.
    ASSERT_GE(candidat.DonneNbCandidatsSauves(), 5u);
    EXPECT_EQ(candidat.DonneCandidatSauve(0)->categorie, 511);
    EXPECT_EQ(candidat.DonneCandidatSauve(1)->categorie, 276);
    for (std::size_t i = 2; i < 5; ++i) EXPECT_EQ(candidat.DonneCandidatSauve(i)->facteurPoids, 128);

    // Asked for fewer: nothing changes.
    candidat.AssureCandidatsSauves(1);
    EXPECT_GE(candidat.DonneNbCandidatsSauves(), 5u);
    EXPECT_EQ(candidat.DonneCandidatSauve(1)->categorie, 276);

    // Emptying resets the contents but keeps the slots: slot 1 goes from category 276 to 0 while
    // the count stays at five or more.
    candidat.VideCandidatsSauves();
    EXPECT_GE(candidat.DonneNbCandidatsSauves(), 5u);
    EXPECT_EQ(candidat.DonneCandidatSauve(1)->categorie, 0);
    EXPECT_EQ(candidat.DonneCandidatSauve(1)->facteurPoids, 128);

    // Unlike AssureCandidatsSauves, this sets the exact count and can therefore shrink it.
    candidat.AlloueCandidatsSauves(1);
    EXPECT_EQ(candidat.DonneNbCandidatsSauves(), 1u);
}

TEST_F(CandidatEssai, SansInstantaneRienNeBouge)
{
    candidat.categorie = 88;
    // A null snapshot makes both calls do nothing, so the category stays 88.
    SauveCandidat(nullptr);
    RestaureCandidat(nullptr);
    EXPECT_EQ(candidat.categorie, 88);
    EXPECT_EQ(candidat.DonneCandidatSauve(0), nullptr);
}

TEST(CandidatParFil, SansCandidatInstalleLeFilALeSien)
{
    InstalleCandidatCourant(nullptr);
    CandidatArbre* c = DonneCandidatCourant();
    ASSERT_NE(c, nullptr);
    // The default candidate outlives this test on its thread, so it is reset before use and again
    // at the end; otherwise category 12 would reach later tests.
    c->Reinitialise();
    c->categorie = 12;
    EtatCandidat e;
    SauveCandidat(&e);
    EXPECT_EQ(e.categorie, 12);
    c->Reinitialise();
}

// The current candidate, read inline, follows every install on its thread
// and only there: each thread's default state is its own and stays the same
// object, an installed candidate is seen by its thread alone.
TEST(CandidatParFil, LeCandidatCourantSuitChaqueInstallationDeSonFil)
{
    InstalleCandidatCourant(nullptr);
    CandidatArbre* defaut = DonneCandidatCourant();
    ASSERT_NE(defaut, nullptr);
    CandidatArbre a;
    CandidatArbre b;
    // The order covers a first install, a replacement, a return to the default and installs after
    // it. The cast gives the null the same type as the other items, which the braced list needs to
    // be deduced.
    for (CandidatArbre* installe : {&a, &b, static_cast<CandidatArbre*>(nullptr), &b, &a}) {
        InstalleCandidatCourant(installe);
        EXPECT_EQ(DonneCandidatCourant(), installe != nullptr ? installe : defaut);
        CandidatArbre* duFil = nullptr;
        CandidatArbre* installeDuFil = nullptr;
        std::thread fil([&] {
            // Read before this thread installs anything, so it must be the thread's own default
            // and not what the main thread has installed.
            duFil = DonneCandidatCourant();
            InstalleCandidatCourant(&b);
            installeDuFil = DonneCandidatCourant();
            InstalleCandidatCourant(nullptr);
        });
        // Joining first makes the values written by the thread readable here. duFil belonged to a
        // thread that has ended, so it is compared and not dereferenced.
        fil.join();
        EXPECT_NE(duFil, nullptr);
        EXPECT_NE(duFil, defaut);
        EXPECT_NE(duFil, installe);
        EXPECT_EQ(installeDuFil, &b);
        // The thread's install left this one's as it was.
        EXPECT_EQ(DonneCandidatCourant(), installe != nullptr ? installe : defaut);
    }
    InstalleCandidatCourant(nullptr);
    // The default is the same object as at the start, after all the installs in between.
    EXPECT_EQ(DonneCandidatCourant(), defaut);
}

}  // namespace
