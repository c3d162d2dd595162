// The comparative admission and the refusal of an apposition after a pause,
// which ask the shared decisions of the conditions, on fixture pairs.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/AdmissionComparatif.h"
#include "engine/rules/conditions/AppositionApresPause.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class AdmissionsDecisions : public CandidatEssai {};

TEST_F(AdmissionsDecisions, WithoutTheFlagTheComparativeIsAdmittedUntouched)
{
    Phrase(4);
    // A of category 286, B a conjunction of class 586 (152).
    auto a = [this] { return N({.categorie = 45, .debut = 1, .categorieArbre = 286}); };
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AdmetComparatif(a(), F(152, 2), false));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_EQ(c->marquesARetirer, 0u);
    // With it, x 75 %.
    c = Frais();
    EXPECT_TRUE(AdmetComparatif(a(), F(152, 2), true));
    EXPECT_EQ(c->facteurPoids, 96);
    // A negative adverb of trait 1027 without 1026: x 75 % with the flag
    // only; refused at the sentence start with or without it.
    c = Frais();
    EXPECT_TRUE(AdmetComparatif(a(), N({.categorie = 21, .traits = {T(1027)}, .debut = 2}), false));
    EXPECT_EQ(c->facteurPoids, 128);
    c = Frais();
    EXPECT_TRUE(AdmetComparatif(a(), N({.categorie = 21, .traits = {T(1027)}, .debut = 2}), true));
    EXPECT_EQ(c->facteurPoids, 96);
    for (bool pondere : {false, true})
        EXPECT_FALSE(AdmetComparatif(a(), N({.categorie = 21, .traits = {T(1027)}, .debut = 0}), pondere));
}

TEST_F(AdmissionsDecisions, TheComparativeRefusals)
{
    Phrase(4);
    // A node of category 109 with children, whatever else admits.
    SArbre* pronom = N({.categorie = 109, .debut = 1});
    EXPECT_TRUE(AdmetComparatif(pronom, F(152, 2), false));
    EXPECT_FALSE(AdmetComparatif(Reel(N({.categorie = 109, .debut = 1}), F(45, 2), 85), F(152, 3), false));
    // A marked A, lexeme 813, category 456.
    EXPECT_FALSE(AdmetComparatif(N({.categorie = 45, .debut = 1, .marques = 0x100000}), F(152, 2), false));
    EXPECT_FALSE(AdmetComparatif(N({.categorie = 45, .lexie = 813, .debut = 1}), F(152, 2), false));
    EXPECT_FALSE(AdmetComparatif(N({.categorie = 45, .debut = 1, .categorieArbre = 456}), F(152, 2), false));
    // B of another class without traits 1026 and 1027 must be a preposition
    // (4 or 43) of trait 1256.
    EXPECT_FALSE(AdmetComparatif(F(45, 1), F(45, 2), false));
    EXPECT_TRUE(AdmetComparatif(F(45, 1), N({.categorie = 4, .traits = {T(1256)}, .debut = 2}), false));
    // A right child other than a comma pause.
    EXPECT_FALSE(
        AdmetComparatif(F(45, 1), Reel(N({.categorie = 4, .traits = {T(1256)}, .debut = 2}), F(45, 3), 85), false));
}

TEST_F(AdmissionsDecisions, WithoutATheApositionTestsStartAtTheDependant)
{
    Phrase(4);
    // B of category 109 is refused after an A that is no interjection;
    // without A that test is not made.
    SArbre* b109 = N({.categorie = 45, .debut = 2, .categorieArbre = 109});
    EXPECT_TRUE(RefuseAppositionApresPause(F(45, 0), b109, false));
    EXPECT_FALSE(RefuseAppositionApresPause(F(1, 0), b109, false));
    EXPECT_FALSE(RefuseAppositionApresPause(nullptr, b109, false));
    // A proper noun set apart by mark 0x100000.
    SArbre* nom = N({.categorie = 68, .debut = 2, .categorieArbre = 68, .marques = 0x100000});
    EXPECT_TRUE(RefuseAppositionApresPause(F(45, 0), nom, false));
    EXPECT_FALSE(RefuseAppositionApresPause(nullptr, nom, false));
    // The dependant's own tests hold with or without A.
    SArbre* modifie = Avec(N({.categorie = 45, .debut = 2}), F(35, 1), 232);
    EXPECT_TRUE(RefuseAppositionApresPause(nullptr, modifie, false));
    EXPECT_TRUE(RefuseAppositionApresPause(F(45, 0), modifie, false));
    EXPECT_TRUE(RefuseAppositionApresPause(nullptr, N({.categorie = 51, .debut = 2}), false));
    EXPECT_FALSE(RefuseAppositionApresPause(nullptr, N({.categorie = 51, .lexie = 515, .debut = 2}), false));
    EXPECT_FALSE(RefuseAppositionApresPause(F(45, 0), nullptr, false));
}

}  // namespace
