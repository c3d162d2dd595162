// The first and last conjuncts of a coordination and what stands outside
// them.

#include <gtest/gtest.h>

#include "engine/parse/Coordonnant.h"
#include "tests/engine/parse/CoordinationEssai.h"

namespace {

class CoordonnesExtremes : public BaseCoordination {};

TEST_F(CoordonnesExtremes, ThreeConjunctsTheirEndsAndACommaAfterTheLast)
{
    SArbre* a = Feuille(45, 0, 1);
    SArbre* b = Feuille(45, 2, 3);
    SArbre* c = Feuille(45, 4, 5);
    Coordonnant* k = Coordination({a, b, c}, {184, 155});
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->DonneNbCoordonnes(), 3);
    EXPECT_EQ(k->DonnePremierCoordonne(), a);
    EXPECT_EQ(k->DonneDernierCoordonne(), c);
    EXPECT_EQ(k->DonneAvantDernierCoordonne(), b);
    // Only coordinators around the conjuncts.
    EXPECT_FALSE(k->ADependantPartageADroite(false));
    EXPECT_FALSE(k->ADependantPartageAGauche(false));
    // A comma of function 294 after the last conjunct: a child after it,
    // passed over with the bool.
    Coordonnant* v = C(k->AttacheSansEtendre(Feuille(184, 5, 6), 294, &tas));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->ADependantPartageADroite(false));
    EXPECT_FALSE(v->ADependantPartageADroite(true));
    EXPECT_EQ(v->DonnePremierCoordonne(), a);
    EXPECT_EQ(v->DonneDernierCoordonne(), c);
}

}  // namespace
