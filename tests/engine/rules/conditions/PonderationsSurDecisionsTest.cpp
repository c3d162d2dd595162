// The weighting of a node whose right edge holds a noun agreeing with the
// other node.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/PonderationsSurDecisions.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class PonderationsSurDecisions : public CandidatEssai {};

TEST_F(PonderationsSurDecisions, ANounOfTheRightEdgeAgreeingWithTheOtherNode)
{
    SArbre* autre = N({.categorie = 51, .debut = 4, .genre = 2, .nombre = 1});
    // A verb whose complement (its right edge) is a feminine singular noun
    // ending at its head: 30 %.
    SArbre* verbe = Reel(F(151, 0), N({.categorie = 45, .debut = 1, .genre = 2, .nombre = 1}), 52);
    CandidatArbre* c = Frais();
    PondereSiDescendantDroitAccorde(verbe, autre);
    EXPECT_EQ(c->facteurPoids, 38);
    // A noun of the other gender, a noun the node itself (not on its
    // edge), an adjective on the edge: nothing.
    c = Frais();
    PondereSiDescendantDroitAccorde(Reel(F(151, 0), N({.categorie = 45, .debut = 1, .genre = 1, .nombre = 1}), 52),
                                    autre);
    PondereSiDescendantDroitAccorde(N({.categorie = 45, .genre = 2, .nombre = 1}), autre);
    PondereSiDescendantDroitAccorde(Reel(F(151, 0), N({.categorie = 51, .debut = 1, .genre = 2, .nombre = 1}), 52),
                                    autre);
    PondereSiDescendantDroitAccorde(nullptr, autre);
    PondereSiDescendantDroitAccorde(verbe, nullptr);
    EXPECT_EQ(c->facteurPoids, 128);
}

}  // namespace
