// The attachment condition on a walk link: the attribute of node category
// 463 with the subject of the governor's link, the steps before and after
// the other node, a missing governor's link read as function 0, and the
// pronoun among the other node's descendants.

#include "engine/predicates/accord/RattachementSelonLien.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

uint16_t MembreDe(int classe)
{
    for (int c = 0; c < kNbCategoriesClassees; ++c)
        if (EstCategorieDeClasse(c, classe)) return static_cast<uint16_t>(c);
    ADD_FAILURE() << "class " << classe << " has no member";
    return 0;
}

class RattachementSelonLien : public TetesEssai {
protected:
    RattachementSelonLien() : courant(&analyseur), candidat(DonneCandidatCourant()) { candidat->Reinitialise(); }

    Analyseur analyseur;
    Analyseur::Courant courant;
    CandidatArbre* candidat;
};

TEST_F(RattachementSelonLien, TheAttributeOf463AsksTheGovernorsLink)
{
    SArbre* noeud = N({.categorieArbre = 463});
    auto autre = [&](uint16_t categorieAttribut) {
        return Avec(N({.categorie = 151, .debut = 1}), N({.categorie = categorieAttribut, .debut = 2}), 45, 2);
    };
    SArbre* racine = N({.categorie = 151});
    racine->MetsPoids(100);
    const MaillonParcours maillonRacine{nullptr, racine, 0, 0};
    const MaillonParcours lien{&maillonRacine, noeud, 74, 0};
    // No governor's link: false, never read.
    const MaillonParcours seul{nullptr, noeud, 0, 0};
    EXPECT_FALSE(AccepteRattachementSelonLien(&seul, noeud, autre(126), true));
    EXPECT_FALSE(AccepteRattachementSelonLien(nullptr, noeud, autre(126), true));
    // An attribute of class 632 weighs the far node of the chain by 70 %.
    const uint16_t classe632 = MembreDe(632);
    SArbre* attribut632 = Avec(N({.categorie = 151, .debut = 1}), N({.debut = 2, .categorieArbre = classe632}), 45, 2);
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, attribut632, true));
    EXPECT_EQ(racine->DonnePoids(), PoidsPondere(100, 70));
    // Without apply nothing is weighed; an attribute out of the classes: false.
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, attribut632, false));
    EXPECT_EQ(racine->DonnePoids(), PoidsPondere(100, 70));
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, autre(45), true));
    // No attribute, no other node.
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, N({.categorie = 151, .debut = 1}), true));
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, nullptr, true));
}

TEST_F(RattachementSelonLien, AnInfinitiveBeforeTheNodeWithoutAGovernorsLink)
{
    // Node category 514 after an infinitive: a missing governor's link is
    // function 0.
    SArbre* noeud = N({.debut = 2, .categorieArbre = 514});
    auto infinitif = [&](uint8_t sorte) { return N({.categorie = 151, .modes = 16, .sorte = sorte}); };
    const MaillonParcours seul{nullptr, noeud, 0, 0};
    EXPECT_FALSE(AccepteRattachementSelonLien(&seul, noeud, infinitif(2), true));
    EXPECT_FALSE(AccepteRattachementSelonLien(nullptr, noeud, infinitif(0), true));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
    // A governor's link of another function: no weight; of function 0, 85 %.
    const MaillonParcours racine{nullptr, N({.categorie = 151}), 0, 0};
    const MaillonParcours sous74{&racine, N({.categorie = 151}), 74, 0};
    const MaillonParcours lien74{&sous74, noeud, 41, 0};
    candidat->Reinitialise();
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien74, noeud, infinitif(0), true));
    EXPECT_EQ(candidat->facteurPoids, 128);
    const MaillonParcours lien0{&racine, noeud, 41, 0};
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien0, noeud, infinitif(0), true));
    EXPECT_EQ(candidat->facteurPoids, PoidsPondere(128, 85));
}

TEST_F(RattachementSelonLien, APronounAmongTheOtherNodesDescendants)
{
    SArbre* noeud = N({.categorie = 151, .categorieArbre = 421});
    SArbre* pronom = N({.categorie = 150, .personnes = 4});
    SArbre* autre = Avec(N({.categorie = 151, .debut = 1}), pronom, 77, 2);
    const MaillonParcours lien{nullptr, noeud, 0, 0};
    EXPECT_TRUE(AccepteRattachementSelonLien(&lien, noeud, autre, true));
    // Under another function the pronoun does not stand for the clause.
    SArbre* autre74 = Avec(N({.categorie = 151, .debut = 1}), N({.categorie = 150, .personnes = 4}), 74, 2);
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, noeud, autre74, true));
    // The node itself among the descendants is left out.
    SArbre* pronom421 = N({.categorie = 150, .personnes = 4, .categorieArbre = 421});
    SArbre* autreSoi = Avec(N({.categorie = 151, .debut = 1}), pronom421, 77, 2);
    EXPECT_FALSE(AccepteRattachementSelonLien(&lien, pronom421, autreSoi, true));
}

}  // namespace
