// The head admission cascades on fixture pairs: their early exits in order
// and what they leave in the candidate state.

#include "engine/rules/predicates/AdmissionsTetes.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class AdmissionsTetes : public CandidatEssai {};

TEST_F(AdmissionsTetes, AnteposedComplementWithTheFlagALeftChild259AdmitsAtOnce)
{
    // B of lexeme 407, A with a modifier of function 232 of category 331 on
    // lexeme 234 and a left child of function 259.
    for (bool restreint : {true, false}) {
        CandidatArbre* c = Frais();
        SArbre* a = N({.categorie = 45, .debut = 2});
        Avec(a, N({.categorie = 35, .lexie = 234, .debut = 1, .categorieArbre = 331}), 232);
        Avec(a, F(35, 0), 259);
        // No determiner before the modifier here: the left child decides.
        EXPECT_TRUE(AccepteComplementAntepose(a, N({.categorie = 45, .lexie = 407, .debut = 3}), restreint));
        EXPECT_EQ(c->blocageTransmission, 0u);
    }
    // Function 179 too.
    EXPECT_TRUE(AccepteComplementAntepose(Avec(F(45, 1), F(35, 0), 179), F(45, 2), true));
}

TEST_F(AdmissionsTetes, AnteposedComplementAPlainNodeIsRefusedACoordinationOfKind1Accepted)
{
    EXPECT_FALSE(AccepteComplementAntepose(F(45, 0), F(45, 1), false));
    EXPECT_FALSE(AccepteComplementAntepose(F(45, 0), F(45, 1), true));
    // A coordination of commas only (kind 1), and one of another kind.
    Coordonnant* virgules =
        noeuds_essai::CoordinationConstruite(tas, F(45, 0), N({.categorie = 184, .debut = 1}), F(45, 2));
    ASSERT_TRUE(virgules->EstCoordinationDeSorte1());
    EXPECT_TRUE(AccepteComplementAntepose(virgules, F(45, 3), false));
    EXPECT_FALSE(AccepteComplementAntepose(nullptr, F(45, 3), false));
}

TEST_F(AdmissionsTetes, AnteposedComplementRightComplementsAndLexeme1137)
{
    // A right complement of function 106; of 134 only without the flag.
    EXPECT_TRUE(AccepteComplementAntepose(Reel(F(45, 0), F(45, 1), 106), F(45, 3), true));
    EXPECT_TRUE(AccepteComplementAntepose(Reel(F(45, 0), F(45, 1), 134), F(45, 3), false));
    EXPECT_FALSE(AccepteComplementAntepose(Reel(F(45, 0), F(45, 1), 134), F(45, 3), true));
    // Lexeme 1137: B without trait 1120, or B with right children.
    SArbre* un = N({.categorie = 69, .lexie = 1137});
    EXPECT_TRUE(AccepteComplementAntepose(un, F(45, 1), true));
    EXPECT_FALSE(AccepteComplementAntepose(un, N({.categorie = 45, .traits = {T(1120)}, .debut = 1}), true));
    SArbre* b1120 = Reel(N({.categorie = 45, .traits = {T(1120)}, .debut = 1}), F(45, 2), 85);
    EXPECT_TRUE(AccepteComplementAntepose(un, b1120, true));
}

}  // namespace
