// The shared predicates that call admission tests: the weightings they
// apply on the candidate of a current analyser.

#include "engine/rules/admissions/PredicatsSurAdmissions.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

class PredicatsSurAdmissions : public CandidatTetesEssai {};

TEST_F(PredicatsSurAdmissions, Lexeme696CanWeighTwiceAndStillRefuse)
{
    Analyseur::Courant courant(&analyseur);
    analyseur.MetsMarquePhrase(0x40, 0);
    // Lexeme 696 of category 511 determined by the cardinal 3, without
    // semantic trait 1664; the other node after it, with a node of category
    // 323 and trait 993 on its left edge.
    SArbre* n = Reel(N({.lexie = 696, .debut = 1, .categorieArbre = 511}),
                     N({.categorie = 71, .debut = 0, .forme = "trois", .valeur = 3}), 110);
    SArbre* autre = Reel(F(45, 3), N({.traits = {T(993)}, .debut = 2, .categorieArbre = 323}), 138);
    CandidatArbre* c = Frais();
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(n, autre, true));
    EXPECT_EQ(c->facteurPoids, 57);  // 128 -> 96 -> 57
    // Without the bool nothing is weighed.
    c = Frais();
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(n, autre, false));
    EXPECT_EQ(c->facteurPoids, 128);
    // The other node's left edge without the trait: the flag only.
    c = Frais();
    EXPECT_FALSE(
        EstLexie696NumeralOuSemantique1664(n, Reel(F(45, 3), N({.debut = 2, .categorieArbre = 323}), 138), true));
    EXPECT_EQ(c->facteurPoids, 96);
    analyseur.MetsMarquePhrase(0, 0);
}

TEST_F(PredicatsSurAdmissions, SemanticTrait1664DecidesByCategory)
{
    SArbre* nom = N({.sens = {S(0, 1664)}, .debut = 0, .categorieArbre = 45});
    EXPECT_TRUE(EstLexie696NumeralOuSemantique1664(nom, F(45, 1), false));
    // Another category needs no children and lexeme 166 after it.
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(N({.sens = {S(0, 1664)}, .categorieArbre = 391}), F(45, 1), false));
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(N({.categorieArbre = 45}), F(45, 1), false));
    EXPECT_FALSE(EstLexie696NumeralOuSemantique1664(nullptr, F(45, 1), true));
}

}  // namespace
