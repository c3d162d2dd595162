// The head admission cascades where they read the readings around a node
// or over its head word's span, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/rules/predicates/AdmissionsTetes.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class AdmissionsTetesVoisins : public NoeudsVoisinsEssai {
protected:
    // «les tout premiers ...»: a plural determiner of trait 1066, a
    // modifier of lexeme 234 (category 331), the head noun, then B of
    // lexeme 407; the head takes the modifier under function 232 and, when
    // asked, a left child of function 259.
    SArbre* Tete(bool avec259)
    {
        p = Feuilles({
            {.debut = 0, .categorie = 53, .forme = "les", .traits = {T(1066)}, .nombre = 2},
            {.debut = 1, .categorie = 35, .forme = "tout", .lexie = 234},
            {.debut = 2, .categorie = 45, .forme = "premiers"},
            {.debut = 3, .categorie = 45, .forme = "jours", .lexie = 407},
            {.debut = 0, .categorie = 35, .forme = "bien"},
        });
        p[1]->MetsCategorie(331);
        SArbre* a = Lie(p[2], p[1], 232);
        if (avec259) noeuds_essai::Avec(tas, a, p[4], 259, 1);
        return a;
    }

    std::vector<SArbre*> p;
};

TEST_F(AdmissionsTetesVoisins, TheModifierAfterAQuantityDeterminantKeepsItsMarkUnlessTheFlagIsSet)
{
    // Without the flag: mark 0x20000 of the dependant is not inherited, and
    // the left child 259 is not looked at (nothing else admits).
    for (bool avec259 : {false, true}) {
        SArbre* a = Tete(avec259);
        CandidatArbre* c = Frais();
        EXPECT_FALSE(AccepteComplementAntepose(a, p[3], false)) << avec259;
        EXPECT_EQ(c->blocageTransmission, 0x20000u) << avec259;
        // With the flag: never the mark, and the left child 259 admits.
        c = Frais();
        EXPECT_EQ(AccepteComplementAntepose(a, p[3], true), avec259);
        EXPECT_EQ(c->blocageTransmission, 0u);
    }
}

TEST_F(AdmissionsTetesVoisins, AVerbReadingOfATrait1223WordWeighsHalfAndGoesOn)
{
    // A noun of traits 1223 and 1119 that also reads as a verb over its
    // span: none of the verb's exits, x 50 %, then trait 1119 admits.
    auto p = Feuilles({
        {.debut = 0, .categorie = 45, .forme = "marche", .traits = {T(1223), T(1119)}},
        {.debut = 0, .categorie = 151, .forme = "marche", .modes = 1},
        {.debut = 1, .categorie = 45, .forme = "rapide"},
    });
    Frais();
    EXPECT_TRUE(AdmetComplementSelonTrait1108_1109(p[0], p[2]));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 64);
    // Without the verb reading: no weighting.
    auto q = Feuilles({
        {.debut = 0, .categorie = 45, .forme = "marche", .traits = {T(1223), T(1119)}},
        {.debut = 1, .categorie = 45, .forme = "rapide"},
    });
    Frais();
    EXPECT_TRUE(AdmetComplementSelonTrait1108_1109(q[0], q[1]));
    EXPECT_EQ(DonneCandidatCourant()->facteurPoids, 128);
    // Traits 1108 and 1109 refuse at once.
    auto r = Feuilles({
        {.debut = 0, .categorie = 45, .forme = "marche", .traits = {T(1108), T(1119)}},
        {.debut = 1, .categorie = 45, .forme = "rapide"},
    });
    EXPECT_FALSE(AdmetComplementSelonTrait1108_1109(r[0], r[1]));
}

}  // namespace
