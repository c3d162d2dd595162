// The apposition tests on fixture pairs: the order of their exits and the
// weightings they leave in the candidate state.

#include "engine/rules/predicates/Appositions.h"

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class Appositions : public CandidatEssai {
protected:
    // B of category 276 over tokens 1-4 whose first and last words are
    // quotation marks (category 176), with an object child (function 74).
    SArbre* Cite(bool fermee)
    {
        SArbre* b = N({.categorie = 45, .debut = 2, .categorieArbre = 276});
        b = Reel(b, F(176, 1), 159);
        b = Reel(b, F(45, 3), 74);
        return Reel(b, F(fermee ? 176 : 45, 4), 159);
    }
};

TEST_F(Appositions, AQuotedBOfCategory276IsAcceptedWhateverItsChildren)
{
    SArbre* a = F(45, 0);
    Frais();
    EXPECT_TRUE(AdmetApposition36ApresComplement137(a, Cite(true), true));
    EXPECT_EQ(Poids(), 128);
    // The same without the closing quotation mark has nothing else to pass.
    EXPECT_FALSE(AdmetApposition36ApresComplement137(a, Cite(false), true));
    // Without the flag the edge test alone decides.
    EXPECT_TRUE(AdmetApposition36ApresComplement137(a, Cite(false), false));
}

TEST_F(Appositions, AfterAnEpithetComplementTheEdgeTest)
{
    SArbre* b = F(45, 3);
    // A's right children must all be of function 137.
    EXPECT_FALSE(AdmetApposition36ApresComplement137(Reel(F(45, 0), F(45, 1), 85), b, false));
    // An unmarked complement 137 without children: x 75 %.
    Frais();
    EXPECT_TRUE(AdmetApposition36ApresComplement137(Reel(F(45, 0), F(51, 1), 137), b, false));
    EXPECT_EQ(Poids(), 96);
    // With children of its own it is refused.
    SArbre* epithete = Reel(F(51, 1), F(35, 2), 23);
    Frais();
    EXPECT_FALSE(AdmetApposition36ApresComplement137(Reel(F(45, 0), epithete, 137), F(45, 3), false));
    // A's word of trait 1109 refuses once the edge test applies.
    SArbre* a1109 = Reel(N({.categorie = 45, .traits = {T(1109)}}), F(51, 1), 137);
    EXPECT_FALSE(AdmetApposition36ApresComplement137(a1109, b, false));
    // A node B right after a lone head: the edge test does not apply.
    EXPECT_TRUE(AdmetApposition36ApresComplement137(N({.categorie = 45, .traits = {T(1109)}}), F(45, 1), false));
}

TEST_F(Appositions, WithTheFlagTheChildrenOfB)
{
    // Lexeme 184: x 85 %, and a B without children passes.
    Frais();
    EXPECT_TRUE(AdmetApposition36ApresComplement137(N({.categorie = 45, .lexie = 184}), F(45, 1), true));
    EXPECT_EQ(Poids(), 108);
    // B with a relative (85) whose children are introducers: x 85 % under
    // an A of trait 1108, refused otherwise.
    auto avecRelative = [this] { return Reel(F(45, 1), Reel(F(469, 3), F(126, 2), 227), 85); };
    Frais();
    EXPECT_TRUE(AdmetApposition36ApresComplement137(N({.categorie = 45, .traits = {T(1108)}}), avecRelative(), true));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(AdmetApposition36ApresComplement137(F(45, 0), avecRelative(), true));
    // B of trait 345: its children must be of function 41.
    SArbre* b345 = Reel(N({.categorie = 45, .traits = {T(345)}, .debut = 1}), F(45, 2), 41);
    EXPECT_TRUE(AdmetApposition36ApresComplement137(F(45, 0), b345, true));
    SArbre* b345Objet = Reel(N({.categorie = 45, .traits = {T(345)}, .debut = 1}), F(45, 2), 74);
    EXPECT_FALSE(AdmetApposition36ApresComplement137(F(45, 0), b345Objet, true));
    EXPECT_FALSE(AdmetApposition36ApresComplement137(nullptr, F(45, 1), true));
}

}  // namespace
