// The node tests of the quantity-group analysis on fixture nodes: the
// quantifier and measure nouns, the complements a quantity head admits, the
// agreement class and its two flags, and the numeral with its determiner.

#include "engine/rules/conditions/PredicatsQuantite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class PredicatsQuantite : public CandidatEssai {
protected:
    // The children are put in front: the right ones first, then the left
    // ones.
    SArbre* Gauche(SArbre* n, SArbre* fils, uint16_t fonction) { return Avec(n, fils, fonction, 1); }
    SArbre* Droite(SArbre* n, SArbre* fils, uint16_t fonction) { return Avec(n, fils, fonction, 2); }
    // A month-like head of semantic trait 1711 quantified on its left.
    SArbre* Quantifie(uint16_t sens = 1711) { return N({.sens = {S(0, sens)}}); }
};

TEST_F(PredicatsQuantite, AMeasureNounWithAComplementOf41IsNoQuantifier)
{
    EXPECT_TRUE(AQuantifieur197(Gauche(Quantifie(), F(69), 197)));
    EXPECT_TRUE(AQuantifieur197(Gauche(Quantifie(), F(69), 116)));
    EXPECT_FALSE(AQuantifieur197(Gauche(Droite(Quantifie(), F(69, 1), 41), F(69), 197)));
    EXPECT_FALSE(AQuantifieur197(Quantifie()));
    EXPECT_FALSE(AQuantifieur197(Gauche(N({}), F(69), 197)));
    EXPECT_FALSE(AQuantifieur197(nullptr));
}

TEST_F(PredicatsQuantite, TheMeasureNounsBySenseAndTrait)
{
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool mesure, mesureOu1176, quantite;
    };
    const std::vector<Cas> cas = {
        {"sense 1664", Quantifie(1664), true, true, true},
        {"sense 1828", Quantifie(1828), true, true, true},
        {"sense 1828 with a child of 41", Droite(Quantifie(1828), F(69, 1), 41), false, false, false},
        {"a quantifier of 197", Gauche(Quantifie(), F(69), 197), true, false, true},
        {"trait 1176", N({.traits = {T(1176)}}), false, true, true},
        {"a plain noun", N({}), false, false, false},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(EstNomDeMesure(k.n), k.mesure) << k.quoi;
        EXPECT_EQ(EstNomDeMesureOuTrait1176(k.n), k.mesureOu1176) << k.quoi;
        EXPECT_EQ(EstNomQuantiteTrait1176(k.n), k.quantite) << k.quoi;
    }
}

TEST_F(PredicatsQuantite, WithoutAComplementTheComplementIsAdmitted)
{
    SArbre* n = N({});
    EXPECT_TRUE(ComplementAdmisApresQuantite(n, nullptr));
    EXPECT_TRUE(ComplementDeQuantiteAdmis(n, nullptr));
    // An epithet of trait 2152 is admitted; a plain one is not, and then the
    // head without a complement of 85 is not either.
    EXPECT_TRUE(
        ComplementDeQuantiteAdmis(Droite(N({}), N({.categorie = 51, .traits = {T(2152)}, .debut = 1}), 137), nullptr));
    SArbre* epithete = N({.categorie = 51, .debut = 1});
    SArbre* avec = Droite(N({}), epithete, 137);
    EXPECT_FALSE(ComplementAdmisApresQuantite(avec, epithete));
    EXPECT_FALSE(ComplementDeQuantiteAdmis(avec, nullptr));
    EXPECT_FALSE(ComplementsDeQuantite8(avec));
    // Lexeme 640 is admitted.
    SArbre* fixe = N({.categorie = 51, .lexie = 640, .debut = 1});
    EXPECT_TRUE(ComplementAdmisApresQuantite(Droite(N({}), fixe, 137), fixe));
}

TEST_F(PredicatsQuantite, TheRightComplementsAQuantityHeadTakes)
{
    // No right child: every list holds.
    SArbre* seul = N({});
    EXPECT_TRUE(ComplementsDeQuantite5(seul));
    EXPECT_TRUE(ComplementsDeQuantite6(seul));
    EXPECT_TRUE(ComplementsDeQuantite8(seul));
    EXPECT_TRUE(ComplementDeQuantite85Admis(seul));
    // A child of 248 of node category 454 is taken; a complement of 85 is
    // not in list 5.
    EXPECT_TRUE(ComplementsDeQuantite5(Droite(N({}), N({.debut = 1, .categorieArbre = 454}), 248)));
    EXPECT_FALSE(ComplementsDeQuantite5(Droite(N({}), F(45, 1), 85)));
    // A child of 204 is in list 6 only; a child of 39 in none.
    SArbre* c204 = Droite(N({}), F(45, 1), 204);
    EXPECT_TRUE(ComplementsDeQuantite6(c204));
    EXPECT_FALSE(ComplementsDeQuantite8(c204));
    EXPECT_FALSE(ComplementsDeQuantite5(Droite(N({}), F(45, 1), 39)));
}

TEST_F(PredicatsQuantite, TheAgreementClassWritesAtMostOneFlag)
{
    struct Cas {
        const char* quoi;
        SArbre* n;
        bool verdict, a, b;
    };
    const std::vector<Cas> cas = {
        // No right child: the complement of 38 is admitted (a), before the
        // measure complement is looked at.
        {"nothing on the right", N({}), true, true, false},
        {"a complement of 38 of trait 1016 after a quantifier",
         Gauche(Droite(Quantifie(), N({.categorie = 35, .traits = {T(1016)}, .debut = 1}), 38), F(69), 197), true, true,
         false},
        // An epithet of 137 keeps the first test off; the complement of 38
        // of trait 1016 is a quantity (b).
        {"a quantity complement of 38 with an epithet",
         Droite(Droite(N({}), N({.categorie = 51, .traits = {T(2152)}, .debut = 2}), 137),
                N({.categorie = 35, .traits = {T(1016)}, .debut = 1}), 38),
         true, false, true},
        {"lexeme 338", N({.lexie = 338}), false, false, false},
        {"a number", N({.traits = {T(1082)}}), false, false, false},
        {"a complement of 41 and no other", Droite(N({}), F(45, 1), 41), false, false, false},
    };
    for (const Cas& k : cas) {
        bool a = false, b = false;
        EXPECT_EQ(ClasseAccordQuantite(k.n, &a, &b), k.verdict) << k.quoi;
        EXPECT_EQ(a, k.a) << k.quoi;
        EXPECT_EQ(b, k.b) << k.quoi;
        EXPECT_FALSE(a && b) << k.quoi;
    }
}

TEST_F(PredicatsQuantite, TheNumeralWithItsDeterminerWeighsOnlyFromEleven)
{
    const auto numeral = [&](int64_t valeur, bool complement) {
        SArbre* n = N({.categorie = 69, .forme = "douze", .valeur = valeur});
        if (complement) Droite(n, F(45, 2), 234);
        return Gauche(n, N({.categorie = 53, .traits = {T(1066)}, .nombre = 2}), 110);
    };
    struct Cas {
        int64_t valeur;
        bool complement;
        uint8_t poids;
    };
    for (const Cas& k : std::vector<Cas>{
             {12, true, 32}, {11, true, 32}, {10, true, 128}, {12, false, 128}, {SArbre::kSansValeur, true, 128}}) {
        Frais();
        EXPECT_TRUE(VerifieDeterminantNumeral(numeral(k.valeur, k.complement), true, true)) << k.valeur;
        EXPECT_EQ(Poids(), k.poids) << k.valeur;
    }
    // A singular determiner is not the numeral's; a left child of 289 is.
    EXPECT_FALSE(VerifieDeterminantNumeral(
        Gauche(N({.categorie = 69}), N({.categorie = 53, .traits = {T(1066)}, .nombre = 1}), 110), true, true));
    EXPECT_TRUE(VerifieDeterminantNumeral(Gauche(N({.categorie = 69}), F(45), 289), true, true));
    // With the second bool clear, a child of another function refuses.
    SArbre* autre = Gauche(Droite(N({.categorie = 69}), F(45, 2), 41), F(45), 289);
    EXPECT_TRUE(VerifieDeterminantNumeral(autre, true, true));
    EXPECT_FALSE(VerifieDeterminantNumeral(autre, true, false));
}

TEST_F(PredicatsQuantite, TheNounComplementTestLeavesTheCandidateAsItWas)
{
    // The minutes condition weighs a number after a head of node category
    // 90 (and then refuses it); the noun-complement test that ends on it,
    // and the test of the quantity analysis, do not.
    SArbre* tete = N({.categorieArbre = 90});
    SArbre* nombre = N({.categorie = 69, .debut = 1});
    Frais();
    EXPECT_FALSE(Cond161Minutes(tete, nombre));
    EXPECT_EQ(Poids(), 108);
    Frais();
    EXPECT_FALSE(EstComplementDeNomAdmis(tete, nombre, true));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_FALSE(ComplementDeNomAdmis(tete, nombre));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
