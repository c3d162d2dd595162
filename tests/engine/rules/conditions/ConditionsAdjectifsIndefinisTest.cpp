// The conditions of the indefinite adjectives and of the negation of a verb
// (functions 24, 29 and 30) on fixture pairs: what each admits, what it
// refuses first, and the weight and marks it leaves.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsAdjectifsIndefinis : public CandidatEssai {};

TEST_F(ConditionsAdjectifsIndefinis, TheIndefiniteAdjectiveBeforeItsHead)
{
    // «autre chose»-like: an indefinite adjective (63) right before the
    // head; without another reading of category 42 it weighs 85 %.
    struct Cas {
        Tete tete, dependant;
        bool attendu;
        int poids;
    };
    const Cas cas[] = {
        {{.categorie = 51, .debut = 1}, {.categorie = 63}, true, 108},
        // Not of category 63: accepted as it is.
        {{.categorie = 51, .debut = 1}, {.categorie = 35}, true, 128},
        // Lexemes 640 and 1112, a marked dependant.
        {{.categorie = 51, .lexie = 640, .debut = 1}, {.categorie = 63}, false, 128},
        {{.categorie = 51, .lexie = 1112, .debut = 1}, {.categorie = 63}, false, 128},
        {{.categorie = 51, .debut = 1}, {.categorie = 63, .marques = 0x100000}, false, 128},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        CandidatArbre* c = Frais();
        EXPECT_EQ(Cond30AdjectifIndefini(N(cas[i].tete), N(cas[i].dependant)), cas[i].attendu) << i;
        EXPECT_EQ(c->facteurPoids, cas[i].poids) << i;
    }
    // A head with children must be lexeme 1154 whose children are all of
    // function 78, the child before it: then the adjective may stand apart.
    SArbre* avecComplement = Reel(N({.categorie = 51, .lexie = 1154, .debut = 3}), F(45, 2), 78);
    EXPECT_TRUE(Cond30AdjectifIndefini(avecComplement, N({.categorie = 35})));
    SArbre* autreFonction = Reel(N({.categorie = 51, .lexie = 1154, .debut = 3}), F(45, 2), 85);
    EXPECT_FALSE(Cond30AdjectifIndefini(autreFonction, N({.categorie = 35, .debut = 1})));
    SArbre* autreLexie = Reel(N({.categorie = 51, .debut = 3}), F(45, 2), 78);
    EXPECT_FALSE(Cond30AdjectifIndefini(autreLexie, N({.categorie = 35})));
    // The child after the head does not count.
    SArbre* apres = Reel(N({.categorie = 51, .lexie = 1154, .debut = 1}), F(45, 2), 78);
    EXPECT_FALSE(Cond30AdjectifIndefini(apres, N({.categorie = 35})));
}

TEST_F(ConditionsAdjectifsIndefinis, TheOrdinalWeighsHalfAndAsksTrait1082)
{
    // An ordinal of category 75 or 74: x 50 %, then the indefinite test
    // (x 85 % for a plain indefinite): 64, then 54.
    for (uint16_t categorie : {75, 74}) {
        CandidatArbre* c = Frais();
        EXPECT_TRUE(Cond30OrdinalAdjectifIndefini(N({.categorie = categorie, .traits = {T(1082)}, .debut = 1}),
                                                  N({.categorie = 63})))
            << categorie;
        EXPECT_EQ(c->facteurPoids, 54) << categorie;
    }
    CandidatArbre* c = Frais();
    EXPECT_TRUE(
        Cond30OrdinalAdjectifIndefini(N({.categorie = 73, .traits = {T(1082)}, .debut = 1}), N({.categorie = 35})));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(Cond30OrdinalAdjectifIndefini(N({.categorie = 73, .debut = 1}), N({.categorie = 63})));
}

TEST_F(ConditionsAdjectifsIndefinis, ThePronounAndItsAdverb876TakeMark128)
{
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond29PronomAdverbe876(N({.categorie = 109}), N({.categorie = 30, .lexie = 876, .debut = 1})));
    EXPECT_EQ(c->marquesAAjouter, 128u);
    // Another adverb, a marked one, or a head with a right child.
    c = Frais();
    EXPECT_FALSE(Cond29PronomAdverbe876(N({.categorie = 109}), N({.categorie = 30, .debut = 1})));
    EXPECT_FALSE(Cond29PronomAdverbe876(N({.categorie = 109}),
                                        N({.categorie = 30, .lexie = 876, .debut = 1, .marques = 0x100000})));
    EXPECT_FALSE(Cond29PronomAdverbe876(Reel(N({.categorie = 109}), F(45, 1), 85),
                                        N({.categorie = 30, .lexie = 876, .debut = 2})));
    EXPECT_EQ(c->marquesAAjouter, 0u);
}

TEST_F(ConditionsAdjectifsIndefinis, TheNegationOfAVerbByItsMoodAndTraits)
{
    // The verb after its negation: an infinitive asks trait 1042 of the
    // negation word, and takes it when no left child of the verb quantifies
    // (or with trait 1041); a finite verb asks trait 1041.
    struct Cas {
        uint16_t modes;
        std::vector<TraitLexie> traits;
        bool attendu;
    };
    const Cas cas[] = {
        {16, {T(1042)}, true},
        {16, {T(1041)}, false},
        {1, {T(1041)}, true},
        {1, {T(1042)}, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(Cond24VerbeNegation(N({.categorie = 151, .modes = k.modes}),
                                      N({.categorie = 21, .traits = k.traits, .debut = 1})),
                  k.attendu)
            << k.modes;
    // An infinitive with a left child that is no quantity word: only trait
    // 1041 lets it through.
    auto quantifie = [this] { return Reel(N({.categorie = 151, .debut = 1, .modes = 16}), F(45, 0), 10); };
    EXPECT_FALSE(Cond24VerbeNegation(quantifie(), N({.categorie = 21, .traits = {T(1042)}, .debut = 2})));
    EXPECT_TRUE(Cond24VerbeNegation(quantifie(), N({.categorie = 21, .traits = {T(1042), T(1041)}, .debut = 2})));
}

}  // namespace
