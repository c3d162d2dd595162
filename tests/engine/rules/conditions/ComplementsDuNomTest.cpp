// The noun complement conditions (functions 85 and 91) on fixture nodes.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ComplementsDuNom.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ComplementsDuNom : public CandidatEssai {
protected:
    // A group 437 over [1, 3) whose word (category `categorie`) at token 2
    // is introduced by a word of lexeme `introducteur` at 1, with the
    // determiner `determinant` when given.
    SArbre* Introduit(int introducteur, uint16_t categorie = 45, SArbre* determinant = nullptr)
    {
        SArbre* groupe = N({.categorie = categorie, .debut = 2, .categorieArbre = 437});
        if (determinant != nullptr) groupe = Avec(groupe, determinant, 110, 1);
        groupe = Avec(groupe, N({.categorie = 5, .lexie = introducteur, .debut = 1}), 223, 1);
        groupe->MetsEtendue(1, 3);
        return groupe;
    }
};

TEST_F(ComplementsDuNom, Lexeme642UnderAHeadOfTrait2553)
{
    SArbre* tete = N({.categorie = 45, .traits = {T(2553)}});
    // The weight of the introduced complement's own test, on a head without
    // the trait.
    SArbre* neutre = N({.categorie = 45});
    Frais();
    const bool reference = ConditionComplementDuNom(neutre, Introduit(642));
    const int poidsReference = Poids();
    ASSERT_TRUE(reference);
    // Without determiner: 70 % for a common noun, refused for a proper noun.
    Frais();
    EXPECT_TRUE(ConditionComplementDuNom(tete, Introduit(642)));
    EXPECT_EQ(Poids(), poidsReference * 89 / 128);
    Frais();
    EXPECT_FALSE(ConditionComplementDuNom(tete, Introduit(642, 68)));
    // A determiner of quantity keeps the weight; another one lowers it.
    Frais();
    EXPECT_TRUE(ConditionComplementDuNom(tete, Introduit(642, 45, N({.categorie = 53, .traits = {T(1067)}}))));
    EXPECT_EQ(Poids(), poidsReference);
    // Another introducer: nothing of this step.
    Frais();
    EXPECT_TRUE(ConditionComplementDuNom(tete, Introduit(263, 68)));
}

// «trois sur quatre»: a number with «sur» and a number is a ratio, no noun
// complement; a noun before «sur» and a number keeps its complement, and a
// number with another introducer too.
TEST_F(ComplementsDuNom, ANumberOverANumberIsNoNounComplement)
{
    struct Cas {
        const char* quoi;
        uint16_t tete;
        int introducteur;
        uint16_t complement;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"trois sur quatre", 69, 335, 69, false},
        {"3 sur 4", 71, 335, 71, false},
        {"trois sur les quatre: a noun complement after the number", 69, 335, 45, true},
        {"personnes sur trois", 45, 335, 69, true},
        {"trois de quatre", 69, 263, 69, true},
    };
    for (const Cas& k : cas) {
        // The same complement under a noun head, as the reference answer.
        Frais();
        const bool reference = ConditionComplementDuNom(F(45), Introduit(263, k.complement));
        ASSERT_TRUE(reference) << k.quoi;
        Frais();
        EXPECT_EQ(ConditionComplementDuNom(F(k.tete), Introduit(k.introducteur, k.complement)), k.attendu) << k.quoi;
    }
}

TEST_F(ComplementsDuNom, TheCategorisedComplementStartsAt50PercentAndSets512)
{
    SArbre* tete = N({.categorie = 45, .traits = {T(1202)}});
    // The noun complement's own steps from a weight of 64.
    CandidatArbre* c = Frais();
    c->facteurPoids = 64;
    const bool attendu = ConditionComplementDuNom(tete, Introduit(263));
    const int poids = Poids();
    c = Frais();
    c->categorie = 34;
    EXPECT_EQ(ConditionComplementDuNomCategorise(tete, Introduit(263)), attendu);
    EXPECT_EQ(Candidat()->categorie, 512);
    EXPECT_EQ(Poids(), poids);
    // Without trait 1202, 1206 or 1207: refused before any weight.
    c = Frais();
    c->categorie = 34;
    EXPECT_FALSE(ConditionComplementDuNomCategorise(F(45), Introduit(263)));
    EXPECT_EQ(Poids(), 128);
    EXPECT_EQ(Candidat()->categorie, 34);
}

TEST_F(ComplementsDuNom, IndefinitePronounsTakeAFunction91ComplementAlone)
{
    struct Cas {
        const char* quoi;
        SArbre* tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"131 without dependants", F(131), true},
        {"131 with a dependant", Reel(F(131), F(35, 1), 18), false},
        {"132 without trait 2212", F(132), false},
        {"132 of trait 2212", N({.categorie = 132, .traits = {T(2212)}}), true},
    };
    for (const Cas& k : cas) EXPECT_EQ(ConditionPronomIndefini91(k.tete, F(250, 1)), k.attendu) << k.quoi;
    EXPECT_FALSE(ConditionPronomIndefini91(nullptr, F(250, 1)));
}

TEST_F(ComplementsDuNom, TheIdentifierComplementsByTheirCategory)
{
    SArbre* identificateur = F(84);
    // A head that reads as a proper noun too is refused; a complement of
    // another category too.
    EXPECT_FALSE(ConditionComplementIdentificateur(identificateur, F(45, 1)));
    SArbre* groupe = Introduit(263);
    EXPECT_EQ(ConditionComplementIdentificateur(identificateur, groupe),
              ConditionComplementDuNom(identificateur, groupe));
    // The complement after a number 289 only.
    EXPECT_FALSE(ConditionComplementDuNomApres289(F(45), Introduit(263)));
    SArbre* apres289 = Avec(N({.categorie = 45, .debut = 0}), F(71, 0), 289, 1);
    EXPECT_EQ(ConditionComplementDuNomApres289(apres289, Introduit(263)),
              ConditionComplementDuNom(apres289, Introduit(263)));
}

TEST_F(ComplementsDuNom, TheSemanticTestOfTheRightBorder)
{
    EXPECT_FALSE(AccepteComplement85Semantique(F(45), Introduit(263)));
    SArbre* nom1738 = N({.categorie = 45, .sens = {S(0, 1457), S(0, 1738)}});
    EXPECT_FALSE(AccepteComplement85Semantique(nom1738, Introduit(263)));
    SArbre* nom1457 = N({.categorie = 45, .sens = {S(0, 1457)}});
    EXPECT_EQ(AccepteComplement85Semantique(nom1457, Introduit(263)),
              ConditionComplementDuNom(nom1457, Introduit(263)));
    EXPECT_FALSE(AccepteComplement85Semantique(nullptr, Introduit(263)));
}

}  // namespace
