/*
 * Checks helper conditions that answer with a bool and leave their effects (marks, weight, result
 * category) in the current candidate. Each test builds one-word nodes in the fixture's pool,
 * empties the candidate, calls a helper on the nodes, then reads the candidate back. The helpers
 * that need sentence flags or cooccurrence kinds take them from the analyser made current by a
 * scoped guard. The last test leaves that guard out and expects an untouched candidate.
 */
#include "engine/rules/frame/CadreConditions.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/Tas.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_AvecMorpho.h"

namespace {

// A node that refuses mark 0x8000 whatever its own marks (no mark pair of
// the node model makes 0x8000 incompatible).
class NoeudRefusant8000 : public SArbre {
public:
    using SArbre::SArbre;
    // Looks at the one bit only: 0x8001 is refused, 0x20000 passes.
    bool EstCompatibleAvecMarques(uint64_t marques) override { return (marques & 0x8000) == 0; }
};

class CadreConditions : public ::testing::Test {
protected:
    Mot* MotDe(uint16_t categorie, uint16_t genre = 0)
    {
        Mot* m = new (&tas) Mot_AvecMorpho();
        // Each word gets the same span 0 to 1 and weight 128, so rows can differ only by category
        // and gender.
        m->MetsCategorie(categorie);
        m->MetsDebut(0);
        m->MetsFin(1);
        m->MetsPoids(128);
        m->MetsGenreCourant(genre);
        return m;
    }
    SArbre* Noeud(uint16_t categorie, uint16_t genre = 0)
    {
        auto* n = new (&tas) SArbre(MotDe(categorie, genre), &tas);
        // Written on the node as well as on its word, so both agree whichever one a condition
        // reads.
        n->MetsCategorie(categorie);
        return n;
    }
    CandidatArbre* Frais()
    {
        // The candidate is shared state: read its results before the next call here, which sets
        // the weight back to 128 and the marks and category to 0.
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }

    // Declared before the analyser, so destroyed after it. Nodes are placed here and not deleted
    // one by one.
    Tas tas{65536, 65536};
    Analyseur analyseur;
};

TEST_F(CadreConditions, Mark8000IsNeededOnCategory469ThenVerbOrWeight)
{
    Analyseur::Courant courant(&analyseur);
    auto* refusant = new (&tas) NoeudRefusant8000(MotDe(469), &tas);
    refusant->MetsCategorie(469);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(AjouteMarque0x8000OuVerbe(refusant, true));
    EXPECT_FALSE(AjouteMarque0x8000EtPondere85(refusant));
    // One candidate served both refused calls, so these two checks show that neither wrote
    // anything before refusing.
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_EQ(c->marquesAAjouter, 0u);

    // Category 469 taking the mark: the mark, then the verb category.
    c = Frais();
    // Set beforehand so that the 151 read below is seen to replace a category.
    c->categorie = 469;
    EXPECT_TRUE(AjouteMarque0x8000EtCategorieVerbe(Noeud(469)));
    EXPECT_EQ(c->marquesAAjouter, 0x8000u);
    EXPECT_EQ(c->categorie, 151);
    EXPECT_EQ(c->facteurPoids, 128);
    // Without the bool: weight x 85 %.
    c = Frais();
    EXPECT_TRUE(AjouteMarque0x8000EtPondere85(Noeud(469)));
    EXPECT_EQ(c->facteurPoids, 108);
    EXPECT_EQ(c->marquesAAjouter, 0x8000u);
    // Another category: no mark asked (the refusing node passes).
    c = Frais();
    auto* autre = new (&tas) NoeudRefusant8000(MotDe(45), &tas);
    autre->MetsCategorie(45);
    // With false the helper takes the weight branch: 128 x 85 % = 108.8, kept as 108.
    EXPECT_TRUE(AjouteMarque0x8000OuVerbe(autre, false));
    EXPECT_EQ(c->marquesAAjouter, 0u);
    EXPECT_EQ(c->facteurPoids, 108);
    // A null node is refused even when the verb branch is asked for.
    EXPECT_FALSE(AjouteMarque0x8000OuVerbe(nullptr, true));
}

TEST_F(CadreConditions, SecondMark4FollowsTheSentenceFlag8)
{
    Analyseur::Courant courant(&analyseur);
    CandidatArbre* c = Frais();
    // Flags other than 8 must not trigger the mark.
    analyseur.MetsMarquePhrase(0x01 | 0x40, 0);
    EXPECT_FALSE(AjouteMarqueSecondaire4SiDrapeauPhrase8());
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    analyseur.MetsMarquePhrase(0x08, 0);
    EXPECT_TRUE(AjouteMarqueSecondaire4SiDrapeauPhrase8());
    EXPECT_EQ(c->marquesEtatAAjouter, 4u);
}

TEST_F(CadreConditions, Mark2000000IsRemovedWhenTheGendersAgree)
{
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        uint64_t marques;
        uint16_t genre;
        uint16_t genreAutre;
        bool autre;
        bool attendu;
        uint64_t retirees;
    };
    const std::vector<Cas> cas = {
        {0x2000000, 2, 2, true, true, 0x2000000},  // feminine both
        {0x2000000, 1, 2, true, false, 0},         // they differ
        {0x2000000, 3, 3, true, false, 0},         // both genders: not settled
        {0x2000000, 2, 2, false, true, 0},         // no other node
        {0, 1, 2, true, true, 0},                  // no mark 0x2000000
    };
    for (const Cas& k : cas) {
        CandidatArbre* c = Frais();
        SArbre* n = Noeud(45, k.genre);
        // The mark sits on the node, but its removal is only recorded in the candidate.
        n->MetsMarquesEtat(k.marques);
        SArbre* autre = k.autre ? Noeud(51, k.genreAutre) : nullptr;
        EXPECT_EQ(RetireMarque0x2000000SiGenreAccorde(n, autre), k.attendu) << k.genre << " " << k.genreAutre;
        EXPECT_EQ(c->marquesEtatARetirer, k.retirees);
    }
    // A missing first node is refused, whereas a missing second one is accepted.
    EXPECT_FALSE(RetireMarque0x2000000SiGenreAccorde(nullptr, Noeud(51, 2)));
}

TEST_F(CadreConditions, TheResultCategoryFollowsThePreposition)
{
    Analyseur::Courant courant(&analyseur);
    struct Cas {
        uint16_t categorie;
        uint16_t simple;
        uint16_t apres5;
        uint16_t apres6;
    };
    // The category after 6 is the one after 5 plus 15 (397 to 412), except in the last two rows
    // (391 to 407), so no single offset replaces the table.
    const std::vector<Cas> cas = {
        {286, 440, 397, 412}, {440, 440, 397, 412}, {334, 441, 398, 413}, {441, 441, 398, 413},
        {438, 438, 395, 410}, {494, 438, 395, 410}, {439, 439, 396, 411}, {456, 439, 396, 411},
        {457, 459, 393, 408}, {458, 460, 394, 409}, {45, 437, 391, 407},  {511, 437, 391, 407},
    };
    for (const Cas& k : cas) {
        SArbre* n = Noeud(k.categorie);
        CandidatArbre* c = Frais();
        ChoisitCategorieResultatSelonPreposition(n, Noeud(4));
        EXPECT_EQ(c->categorie, k.simple) << k.categorie;
        // The candidate is not emptied between the four calls: each must overwrite the category
        // left by the one before. No preposition counts like category 4.
        ChoisitCategorieResultatSelonPreposition(n, nullptr);
        EXPECT_EQ(c->categorie, k.simple) << k.categorie;
        ChoisitCategorieResultatSelonPreposition(n, Noeud(5));
        EXPECT_EQ(c->categorie, k.apres5) << k.categorie;
        ChoisitCategorieResultatSelonPreposition(n, Noeud(6));
        EXPECT_EQ(c->categorie, k.apres6) << k.categorie;
    }
}

TEST_F(CadreConditions, ThePairsCooccurrenceKindsWeigh)
{
    Analyseur::Courant courant(&analyseur);
    SArbre* a = Noeud(151);
    SArbre* b = Noeud(45);
    struct Cas {
        uint16_t sortes;
        bool applique;
        uint8_t attendu;
    };
    // In the first row, 89 x 102 / 128 = 70.9 gives 70, where a plain 80 % of 89 would give 71.
    const std::vector<Cas> cas = {
        {0x10 | 0x40, true, 70},  // 128 -> 89 -> 70
        {0x10, true, 89},        {0x40, true, 102}, {0x10 | 0x40, false, 128}, {0x01 | 0x20, true, 128},
    };
    for (const Cas& k : cas) {
        // The analyser outlives the row; without this, kind 0x10 of the first row would still
        // weigh on the third.
        analyseur.VideSortesSatisfaites();
        analyseur.AjouteSortesSatisfaites(k.sortes, false);
        CandidatArbre* c = Frais();
        EXPECT_TRUE(PondereSelonCooccurrencesPaire(a, b, k.applique));
        EXPECT_EQ(c->facteurPoids, k.attendu) << k.sortes;
    }
}

TEST_F(CadreConditions, WithoutACurrentAnalyserNothingIsWritten)
{
    // Holds because the other tests' guards are local and end with their test.
    ASSERT_EQ(DonneAnalyseurCourant(), nullptr);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(AjouteMarqueSecondaire4SiDrapeauPhrase8());
    EXPECT_TRUE(PondereSelonCooccurrencesPaire(Noeud(151), Noeud(45), true));
    SArbre* n = Noeud(45, 2);
    n->MetsMarquesEtat(0x2000000);
    // Mark and genders would call for a removal under a current analyser; here the pair is
    // accepted and nothing is recorded. Likewise 457 after 5 leaves category 0, not 393.
    EXPECT_TRUE(RetireMarque0x2000000SiGenreAccorde(n, Noeud(51, 2)));
    ChoisitCategorieResultatSelonPreposition(Noeud(457), Noeud(5));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
    EXPECT_EQ(c->marquesEtatARetirer, 0u);
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_EQ(c->categorie, 0);
}

}  // namespace
