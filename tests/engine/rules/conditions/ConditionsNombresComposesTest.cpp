// The loose-coordination and compound-number conditions on fixture pairs,
// and the number pairs «cent deux», «deux cents» and «dix cents» analysed
// with the generated rule table.

#include <gtest/gtest.h>

#include <vector>

#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "engine/parse/IControleurAnalyse.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/conditions/ConditionsNombresComposes.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"
#include "tests/engine/rules/reel/BaseReglesEssai.h"

namespace {

class NombresComposes : public CandidatEssai {
protected:
    // A number word at the token, of the value.
    SArbre* Nombre(int64_t valeur, int debut, uint16_t categorie = 69, int lexie = 0)
    {
        return N({.categorie = categorie, .lexie = lexie, .debut = debut, .valeur = valeur});
    }
    bool Ajoute(int64_t a, int64_t b)
    {
        Frais();
        return Cond14NombreAjoute(Nombre(a, 0), Nombre(b, 1));
    }
};

TEST_F(NombresComposes, TheAddedValueAgainstTheNumberBeforeIt)
{
    Phrase(3);
    struct Cas {
        int64_t a, b;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {2, 2, false},
        {20, 20, false},
        {1000, 1000, false},  // a equal to b
        {3, 5, false},        // a below b
        {10, 7, true},
        {10, 8, true},
        {10, 9, true},
        {10, 6, false},
        {10, 2, false},
        {60, 19, true},
        {60, 10, true},
        {60, 20, false},
        {80, 19, false},  // 80 needs a left child of function
                          // 186
        {20, 5, true},
        {59, 9, true},
        {30, 10, false},
        {59, 19, false},
        {100, 2, true},
        {100, 99, true},
        {1000, 999, true},
        {2000, 1000, false},
        {20, 1, true},
        {100, 1, true},
        // The pairs of the last conditions (VerifieNombreComposeAdditif).
        {60, 15, true},
        {20, 3, true},
        {20, 13, false},
        {100, 20, true},
        {20, 30, false},
    };
    for (const Cas& k : cas) EXPECT_EQ(Ajoute(k.a, k.b), k.attendu) << k.a << " + " << k.b;
}

TEST_F(NombresComposes, EightyTakesUpToNineteenWithAMultiplierOnItsLeft)
{
    Phrase(4);
    for (int64_t b : {11, 19, 20}) {
        Frais();
        // «quatre-vingt»: twenty times four, of value 80.
        SArbre* quatreVingts = Avec(Nombre(20, 1), Nombre(4, 0), 186);
        EXPECT_EQ(Cond14NombreAjoute(quatreVingts, Nombre(b, 2)), b <= 19) << b;
    }
}

TEST_F(NombresComposes, LexemeAndCategoryOfTheHeadAboveAHundred)
{
    Phrase(3);
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Nombre(1000, 0), Nombre(1000, 1)));
    // Lexeme 506 takes any other number; word category 76 (a multiplier
    // word, whose value is 1000 + its power of a thousand) any value.
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(2000000, 0, 69, 506), Nombre(3000, 1)));
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Nombre(2000000, 0, 69, 506), Nombre(3000, 1, 69, 506)));
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(1002, 0, 76), Nombre(3000, 1)));
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Nombre(2000000, 0), Nombre(3000, 1)));
}

TEST_F(NombresComposes, OneAfterAThousandWithAnAndOnIt)
{
    // «mille et un»: D has a left child of function 152; 75 % unless a is
    // exactly 1000.
    Phrase(4);
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(1000, 0), Avec(Nombre(1, 2), F(157, 1), 152)));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(2000, 0), Avec(Nombre(1, 2), F(157, 1), 152)));
    EXPECT_EQ(Poids(), 96);
    // Without it, below 10000: unweighted.
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(2000, 0), Nombre(1, 1)));
    EXPECT_EQ(Poids(), 128);
}

TEST_F(NombresComposes, OrdinalGroupsOfCategory548)
{
    Phrase(3);
    // b = 11 with only children of functions 152 or 14: no weighting at
    // that step; b of 20 or more: 35 %.
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(100, 0), Nombre(11, 1, 69, 0)));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(
        Cond14NombreAjoute(Nombre(100, 0), N({.categorie = 69, .debut = 1, .categorieArbre = 548, .valeur = 11})));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(
        Cond14NombreAjoute(Nombre(100, 0), N({.categorie = 69, .debut = 1, .categorieArbre = 549, .valeur = 25})));
    EXPECT_EQ(Poids(), 44);
    Frais();
    EXPECT_TRUE(
        Cond14NombreAjoute(Nombre(100, 0), N({.categorie = 69, .debut = 1, .categorieArbre = 548, .valeur = 5})));
    EXPECT_EQ(Poids(), 115);
}

TEST_F(NombresComposes, ValuesMissingOrTooLargeAreRefused)
{
    Phrase(3);
    // No value (0): refused unless D has trait 1222, and always when a is 0.
    EXPECT_FALSE(Ajoute(0, 0));
    EXPECT_FALSE(Ajoute(100, 0));
    Frais();
    EXPECT_TRUE(Cond14NombreAjoute(Nombre(100, 0), N({.categorie = 69, .traits = {T(1222)}, .debut = 1})));
    EXPECT_EQ(Poids(), 96);
    // A number too large to hold is no value to compare.
    EXPECT_FALSE(Ajoute(SArbre::kSansValeur, 2));
    EXPECT_FALSE(Ajoute(100, SArbre::kSansValeur));
    Frais();
    EXPECT_FALSE(Cond186NombreCompose(Nombre(SArbre::kSansValeur, 1), Nombre(2, 0)));
}

TEST_F(NombresComposes, TraitsAndChildrenThatStopTheAddition)
{
    Phrase(4);
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(N({.categorie = 69, .traits = {T(1221)}, .valeur = 20}), Nombre(2, 1)));
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Nombre(20, 0), N({.categorie = 69, .traits = {T(1221)}, .debut = 1, .valeur = 2})));
    // A right child of H of another function than 105.
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Avec(Nombre(20, 0), F(45, 1), 85, 2), Nombre(2, 2)));
    // A child of function 146 on D must be lexeme 1129 or 660.
    Frais();
    EXPECT_FALSE(Cond14NombreAjoute(Nombre(20, 0), Avec(Nombre(2, 1), F(51, 2), 146, 2)));
    Frais();
    EXPECT_TRUE(
        Cond14NombreAjoute(Nombre(20, 0), Avec(Nombre(2, 1), N({.categorie = 51, .lexie = 660, .debut = 2}), 146, 2)));
}

TEST_F(NombresComposes, TheMultiplierOfACompoundNumber)
{
    Phrase(3);
    struct Cas {
        int64_t a, b;
        uint16_t categorieMot;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {20, 4, 69, true},    {20, 3, 69, false},      {20, 4, 71, false},  // «quatre-vingts»
        {100, 2, 69, true},   {100, 19, 69, true},     {100, 10, 69, false}, {100, 1, 69, false},
        {100, 20, 69, false}, {100, 5, 71, false},     {1000, 2, 69, true},  {1000, 999, 69, true},
        {1000, 1, 69, false}, {1000, 1000, 69, false}, {50, 2, 69, false},  // neither 1000 nor trait 1220
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_EQ(Cond186NombreCompose(Nombre(k.a, 1), Nombre(k.b, 0, k.categorieMot)), k.attendu)
            << k.a << " x " << k.b << " " << k.categorieMot;
    }
    // Trait 1220 on a multiplier (a power of a thousand, here a million)
    // takes 2 to 999.
    Frais();
    EXPECT_TRUE(
        Cond186NombreCompose(N({.categorie = 69, .traits = {T(1220)}, .debut = 1, .valeur = 1002}), Nombre(5, 0)));
    // A noun head of word category 76 takes any dependant but another one.
    Frais();
    EXPECT_TRUE(Cond186NombreCompose(Nombre(0, 1, 76), Nombre(3, 0)));
    EXPECT_FALSE(Cond186NombreCompose(Nombre(0, 1, 76), Nombre(3, 0, 76)));
}

TEST_F(NombresComposes, TheSameWordInTheOtherGender)
{
    Phrase(3);
    auto Mot = [&](int lexie, uint16_t genre, int debut, uint16_t categorie = 45) {
        return N({.categorie = categorie, .lexie = lexie, .debut = debut, .genre = genre});
    };
    EXPECT_TRUE(Cond12MemeMotAutreGenre(Mot(300, 1, 0), Mot(300, 2, 2)));
    EXPECT_FALSE(Cond12MemeMotAutreGenre(Mot(300, 1, 0), Mot(300, 1, 2)));
    EXPECT_FALSE(Cond12MemeMotAutreGenre(Mot(300, 1, 0), Mot(301, 2, 2)));
    EXPECT_FALSE(Cond12MemeMotAutreGenre(Mot(300, 1, 0), Mot(300, 2, 2, 51)));
    EXPECT_TRUE(OntMemeCategorie(F(45), F(45, 1)));
    EXPECT_FALSE(OntMemeCategorie(F(45), F(51, 1)));
    EXPECT_FALSE(OntMemeCategorie(F(45), nullptr));
}

TEST_F(NombresComposes, ARepeatedIndefinitePronoun)
{
    Phrase(4);
    // «l'un ... l'autre»: each with only a complement of function 91 of
    // category 250 and lexeme 277.
    auto Pronom = [&](int debut, int lexieFils) {
        SArbre* p = N({.categorie = 131, .lexie = 400, .debut = debut});
        return Avec(p, N({.categorie = 51, .lexie = lexieFils, .debut = debut + 1, .categorieArbre = 250}), 91, 2);
    };
    EXPECT_TRUE(Cond12IndefiniRepete(Pronom(0, 277), Pronom(2, 234)));
    EXPECT_FALSE(Cond12IndefiniRepete(Pronom(0, 277), Pronom(2, 500)));
    EXPECT_FALSE(Cond12IndefiniRepete(Pronom(0, 277), N({.categorie = 131, .lexie = 400, .debut = 2})));
}

class SecondElement : public CandidatEssai {
protected:
    // The 550 node over token 0 whose secondary category is the word's
    // (`secondaire`), with its coordinating word at token 1 (right child of
    // function 147) when `coordonnant` is not 0; the coordinating word has a
    // comma pause on its left with `virgule`.
    SArbre* Noeud550(uint16_t secondaire, uint16_t coordonnant, bool virgule = false, uint64_t marques = 0)
    {
        SArbre* h = N({.categorie = secondaire, .categorieArbre = 550, .marques = marques});
        if (coordonnant == 0) return h;
        SArbre* k = N({.categorie = coordonnant, .debut = 1});
        if (virgule) k = Avec(k, F(184, 1), 295);
        return Avec(h, k, 147, 2);
    }
    SArbre* Second(uint16_t categorie, uint16_t motCategorie = 45, uint64_t marques = 0)
    {
        return N({.categorie = motCategorie, .debut = 2, .categorieArbre = categorie, .marques = marques});
    }
};

TEST_F(SecondElement, ANodeBuiltFromACommaHasNoCoordinatingWordToCheck)
{
    Phrase(4);  // the second element does not end the sentence
    for (uint16_t c : {436, 437, 280}) {
        Frais();
        EXPECT_TRUE(Cond12SecondElementCoordonne(Noeud550(151, 0), Second(c))) << c;
        EXPECT_EQ(Poids(), 128);
    }
    // Begun with an interjection (secondary category 1), it needs one.
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(1, 0), Second(151, 151)));
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(1, 0), Second(437)));
}

TEST_F(SecondElement, AfterAConjunction157TheSecondElementEndsTheSentenceAfterAComma)
{
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond12SecondElementCoordonne(Noeud550(151, 157, true), Second(437)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 157, false), Second(437)));
    Phrase(4);
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 157, true), Second(437)));
    // A coordinating word of category 167 without a comma: × 85 %; one of
    // another category refuses.
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond12SecondElementCoordonne(Noeud550(151, 167), Second(437)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 172), Second(437)));
}

TEST_F(SecondElement, TwoElementsOfTheSameCategoryAreTwoVerbs)
{
    Phrase(3);
    // Only the second verb carries a mark of 0x5800, the coordinating word
    // is of category 167 or 172.
    for (uint16_t k : {167, 172})
        EXPECT_TRUE(Cond12SecondElementCoordonne(Noeud550(151, k), Second(151, 151, 0x800))) << k;
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 157), Second(151, 151, 0x800)));
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 167, false, 0x1000), Second(151, 151, 0x800)));
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(151, 167), Second(151, 151)));
    // Two nouns refuse.
    EXPECT_FALSE(Cond12SecondElementCoordonne(Noeud550(45, 167), Second(45)));
}

TEST_F(SecondElement, AfterAConjunction167TheMarkedSecondElementEndsTheSentence)
{
    Phrase(3);
    Frais();
    EXPECT_TRUE(Cond12SecondElementApres167(Noeud550(151, 167), Second(437, 45, 0x800)));
    EXPECT_EQ(Poids(), 108);
    EXPECT_FALSE(Cond12SecondElementApres167(Noeud550(151, 167), Second(437)));
    EXPECT_FALSE(Cond12SecondElementApres167(Noeud550(151, 157, true), Second(437, 45, 0x800)));
    EXPECT_FALSE(Cond12SecondElementApres167(Noeud550(151, 0), Second(437, 45, 0x800)));
    Phrase(4);
    EXPECT_FALSE(Cond12SecondElementApres167(Noeud550(151, 167), Second(437, 45, 0x800)));
}

}  // namespace

// ---- With the generated rule table installed. ----

namespace {

class ControleurMuet : public IControleurAnalyse {
public:
    void AjouteAnalyse(CellulePhrase*, SArbre*, int32_t, Liste*, uint8_t) override {}
};

class NombresAnalyses : public CandidatEssai {
protected:
    // Analyses the two number words (values a then b) and tells the node of
    // the function over both, or null.
    SArbre* Paire(const char* x, int64_t a, const char* y, int64_t b, uint16_t fonction)
    {
        EXPECT_TRUE(analyseur.PreparePhrase(&controleur, nullptr, IterListe(nullptr), 3));
        SArbre* g = analyseur.AjouteFeuille(Lu(69, 0, 1, x, a));
        SArbre* d = analyseur.AjouteFeuille(Lu(69, 1, 2, y, b));
        analyseur.EssaiePaire(g, d);
        return NoeudAvecFonction(0, fonction);
    }

    base_regles_essai::BaseReglesInstallee base;
    ControleurMuet controleur;
};

TEST_F(NombresAnalyses, HundredTwoAddsTheTwo)
{
    SArbre* n = Paire("cent", 100, "deux", 2, 14);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneCategorie(), 69);
    EXPECT_EQ(n->DonneNoyau()->DonneDebut(), 0);  // head «cent»
    EXPECT_EQ(n->DonneFin(), 2);
    analyseur.TerminePhrase();
}

TEST_F(NombresAnalyses, TwoHundredsMultipliesTheHundred)
{
    SArbre* n = Paire("deux", 2, "cents", 100, 186);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->DonneCategorie(), 69);
    EXPECT_EQ(n->DonneNoyau()->DonneDebut(), 1);  // head «cents», «deux» on its left
    EXPECT_EQ(NoeudAvecFonction(0, 14), nullptr);
    analyseur.TerminePhrase();
}

TEST_F(NombresAnalyses, TenHundredsIsNoNumber)
{
    EXPECT_EQ(Paire("dix", 10, "cents", 100, 186), nullptr);
    EXPECT_EQ(NoeudAvecFonction(0, 14), nullptr);
    analyseur.TerminePhrase();
}

}  // namespace
