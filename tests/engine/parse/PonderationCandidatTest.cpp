#include "engine/parse/PonderationCandidat.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"

namespace {

class PonderationCandidat : public ::testing::Test {
protected:
    Mot* MotDe(uint16_t categorie, int debut, int fin)
    {
        Mot* m = new (&tas) Mot();
        m->MetsCategorie(categorie);
        m->MetsDebut(debut);
        m->MetsFin(fin);
        m->MetsPoids(128);
        return m;
    }
    SArbre* Feuille(uint16_t categorie, int debut, int fin)
    {
        return new (&tas) SArbre(MotDe(categorie, debut, fin), &tas);
    }
    // The node with a subject child (function 270) of the node category.
    SArbre* AvecSujet(int debutSujet, uint16_t categorieSujet)
    {
        SArbre* noeud = Feuille(151, 3, 4);
        SArbre* sujet = Feuille(45, debutSujet, debutSujet + 1);
        sujet->MetsCategorie(categorieSujet);
        EXPECT_TRUE(noeud->AjouteFilsEnTete(sujet, 270, &tas, 0, 0));
        return noeud;
    }

    Tas tas{65536, 65536};
    Analyseur analyseur;
};

TEST_F(PonderationCandidat, TheWeightIsScaledByTheTruncatedPercentage)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    struct Pas {
        int pourcentage;
        bool applique;
        uint8_t attendu;
    };
    struct Cas {
        uint8_t depart;
        std::vector<Pas> pas;
    };
    const std::vector<Cas> cas = {
        {128, {{50, true, 64}, {50, true, 32}}},
        {128, {{90, true, 115}}},
        {128, {{50, false, 128}}},
        // floor(85 x 128 / 100) = 108, floor(20 x 108 / 128) = 16.
        {20, {{85, true, 16}}},
        {128, {{100, true, 128}, {0, true, 0}}},
    };
    for (const Cas& k : cas) {
        c->Reinitialise();
        c->facteurPoids = k.depart;
        for (const Pas& p : k.pas) {
            PondereCandidat(p.pourcentage, p.applique);
            EXPECT_EQ(c->facteurPoids, p.attendu) << int{k.depart} << " " << p.pourcentage;
        }
    }
}

TEST_F(PonderationCandidat, TheFactorsOfThePercentagesAndSuccessiveWeightings)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    // From 128 one weighting leaves the factor.
    const std::vector<std::pair<int, uint8_t>> facteurs = {
        {10, 12}, {15, 19}, {20, 25}, {25, 32}, {30, 38},  {35, 44},  {40, 51},  {45, 57},  {50, 64},   {55, 70},
        {60, 76}, {65, 83}, {70, 89}, {75, 96}, {80, 102}, {85, 108}, {90, 115}, {95, 121}, {100, 128},
    };
    for (const auto& [pourcentage, facteur] : facteurs) {
        c->Reinitialise();
        PondereCandidat(pourcentage, true);
        EXPECT_EQ(c->facteurPoids, facteur) << pourcentage;
    }
    // 85 % then 75 %: floor(96 x 108 / 128).
    c->Reinitialise();
    PondereCandidat(85, true);
    PondereCandidat(75, true);
    EXPECT_EQ(c->facteurPoids, 81);
}

TEST_F(PonderationCandidat, APercentageAbove100NeverRaisesTheWeight)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    // A trait weight of 200 read as floor(200 x 100 / 128) = 156 %: counted
    // as 100 %, the byte neither rises nor wraps.
    c->Reinitialise();
    PondereCandidat(156, true);
    EXPECT_EQ(c->facteurPoids, 128);
    PondereCandidat(156, true);
    EXPECT_EQ(c->facteurPoids, 128);
    c->facteurPoids = 255;
    PondereCandidat(199, true);
    EXPECT_EQ(c->facteurPoids, 255);
    EXPECT_EQ(PoidsPondere(90, 300), 90);
    EXPECT_EQ(PoidsPondere(90, -5), 0);
}

TEST_F(PonderationCandidat, WithoutACurrentAnalyserNothingChanges)
{
    ASSERT_EQ(DonneAnalyseurCourant(), nullptr);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    PondereCandidat(50, true);
    EXPECT_EQ(c->facteurPoids, 128);
    SArbre* n = Feuille(45, 0, 1);
    EXPECT_TRUE(AjouteMarqueSiCompatible(4, n));
    EXPECT_TRUE(AjouteMarquesSecondaires(8, n));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
}

TEST_F(PonderationCandidat, MarksGoToTheCandidateWhenTheNodeTakesThem)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    c->Reinitialise();
    SArbre* n = Feuille(45, 0, 1);
    EXPECT_TRUE(AjouteMarqueSiCompatible(4, n));
    EXPECT_EQ(c->marquesAAjouter, 4u);
    // Mark 512 needs bit 0x80 on the node.
    EXPECT_FALSE(AjouteMarqueSiCompatible(512, n));
    EXPECT_EQ(c->marquesAAjouter, 4u);
    n->MetsMarques(0x80);
    EXPECT_TRUE(AjouteMarqueSiCompatible(512, n));
    EXPECT_EQ(c->marquesAAjouter, 4u | 512u);
    // Incompatible with the node's marks (0x4000 against 0x1000): refused.
    n->MetsMarques(0x80 | 0x4000);
    EXPECT_FALSE(AjouteMarqueSiCompatible(0x1000, n));
    EXPECT_FALSE(AjouteMarqueSiCompatible(4, nullptr));
}

TEST_F(PonderationCandidat, SecondaryMarkBit2000IsRefusedAfterASubjectBeforeOrOutsideClass633)
{
    uint16_t dans = 0;
    uint16_t hors = 0;
    for (uint16_t k = 0; k < 1024 && (dans == 0 || hors == 0); ++k) {
        if (EstCategorieDeClasse(k, 633) && dans == 0) dans = k;
        if (!EstCategorieDeClasse(k, 633) && hors == 0 && k > 0) hors = k;
    }
    ASSERT_NE(dans, 0);
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = DonneCandidatCourant();
    struct Cas {
        int debutSujet;
        uint16_t categorie;
        uint64_t marques;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {0, dans, 0x2000, false},  // the subject precedes the node
        {5, hors, 0x2000, false},  // after it, outside the class
        {5, dans, 0x2000, true},   // after it, in the class
        {0, dans, 0x1000, true},   // no bit 0x2000: no condition
    };
    for (const Cas& k : cas) {
        c->Reinitialise();
        SArbre* n = AvecSujet(k.debutSujet, k.categorie);
        EXPECT_EQ(AjouteMarquesSecondaires(k.marques, n), k.attendu) << k.debutSujet << " " << k.categorie;
        EXPECT_EQ(c->marquesEtatAAjouter, k.attendu ? k.marques : 0u);
    }
    c->Reinitialise();
    EXPECT_TRUE(AjouteMarquesSecondaires(0x2000, Feuille(151, 3, 4)));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x2000u);
}

}  // namespace
