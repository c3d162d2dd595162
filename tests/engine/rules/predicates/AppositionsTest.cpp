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

TEST_F(Appositions, AProperNounNotSetApartBeforeA113IsRefusedAt70)
{
    Frais();
    EXPECT_FALSE(AdmetApposition39(N({.categorie = 68}), N({.categorie = 45, .debut = 1, .categorieArbre = 113})));
    EXPECT_EQ(Poids(), 89);
    // Another dependant, or a common noun: admitted, unweighed.
    Frais();
    EXPECT_TRUE(AdmetApposition39(N({.categorie = 68}), F(45, 1)));
    EXPECT_TRUE(AdmetApposition39(F(45), N({.categorie = 45, .debut = 1, .categorieArbre = 113})));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(Appositions, TheIndirectAppositionOfANodeSetApart)
{
    Phrase(2);
    // Mark 0x200000 at the sentence end sets A apart.
    SArbre* seul = N({.categorie = 45, .debut = 1, .marques = 0x200000});
    EXPECT_FALSE(AdmetApposition39(seul, F(45, 0)));
    // A right child of function 39, or an undetermined noun of semantic
    // trait 1711.
    SArbre* avec39 = Reel(N({.categorie = 45, .debut = 0}), F(45, 1), 39);
    avec39->MetsMarques(0x200000);
    EXPECT_TRUE(AdmetApposition39(avec39, F(45, 2)));
    SArbre* jour = N({.categorie = 45, .sens = {S(0, 1711)}, .debut = 1, .marques = 0x200000});
    EXPECT_TRUE(AdmetApposition39(jour, F(45, 0)));
}

TEST_F(Appositions, TheLigatureHeadIsExcludedOnlyAtTheSentenceStart)
{
    SArbre* paris = N({.categorie = 45, .debut = 2, .forme = "Paris"});
    EXPECT_TRUE(ExclutApposition36ApresNom(N({.categorie = 45, .forme = "\xEF\xAC\x81"}), paris, false, false));
    EXPECT_FALSE(
        ExclutApposition36ApresNom(N({.categorie = 45, .debut = 1, .forme = "\xEF\xAC\x81"}), paris, false, false));
    // Lexeme 658 is excluded; a lower-case noun B too.
    EXPECT_TRUE(ExclutApposition36ApresNom(N({.categorie = 45, .lexie = 658, .debut = 1}), paris, false, false));
    EXPECT_TRUE(ExclutApposition36ApresNom(F(45, 1), N({.categorie = 45, .debut = 2, .forme = "ville"}), false, false));
    EXPECT_FALSE(ExclutApposition36ApresNom(F(45, 1), paris, false, false));
    // A neutral relative of B weighs 80 % with the flag only.
    SArbre* avecRelative = Reel(N({.categorie = 45, .debut = 2, .forme = "Paris"}), F(469, 3), 85);
    Frais();
    EXPECT_FALSE(ExclutApposition36ApresNom(F(45, 1), avecRelative, true, false));
    EXPECT_EQ(Poids(), 102);
    Frais();
    EXPECT_FALSE(ExclutApposition36ApresNom(F(45, 1), avecRelative, false, false));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(Appositions, OneWeighting75AtMostBeforeTheApposition)
{
    Phrase(4);
    // A (trait 1122, a left child 138, at the sentence start) meets (b);
    // B's lower-case modifier 138 right after A's head meets (c).
    auto a = [this] { return Reel(N({.categorie = 45, .traits = {T(1122)}, .debut = 1, .genre = 1}), F(35, 0), 138); };
    auto b = [this] {
        return Reel(N({.categorie = 45, .debut = 3, .genre = 1}),
                    N({.categorie = 51, .debut = 2, .genre = 1, .forme = "petit"}), 138);
    };
    Frais();
    EXPECT_TRUE(AdmetApposition36(a(), b(), true));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_TRUE(AdmetApposition36(a(), b(), false));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(Appositions, TenWordsOnTheRightOfTheHeadAreTooMany)
{
    Phrase(13);
    // A right complement 85 of `mots` words after A, B after it.
    auto a = [this](int mots) {
        SArbre* r = F(45, 1);
        for (int i = 2; i <= mots; ++i) r = Reel(r, F(45, i), 41);
        return Reel(F(45, 0), r, 85);
    };
    ASSERT_EQ(a(10)->CompteMotsADroite(), 10);
    EXPECT_FALSE(AdmetApposition36(a(10), F(45, 11), false));
    Frais();
    EXPECT_TRUE(AdmetApposition36(a(9), F(45, 10), true));
    EXPECT_EQ(Poids(), 76);
    // Right before B the count is not looked at.
    SArbre* dix = a(10);
    EXPECT_TRUE(AdmetApposition36(dix, N({.categorie = 45, .debut = 1}), false));
}

}  // namespace
