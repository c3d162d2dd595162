// The node tests on the head word and the node category: the rows of the
// member table on fixture nodes, the tests written by hand (the nominal
// admission by categories, the numbers of four or five digits, the other
// node's ambiguity), the class table as the conditions read it, and the
// ancestor sets of semantic codes outside the table.

#include <gtest/gtest.h>

#include "base/containers/TableAscendantsSemantiques.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/AscendantsSemantiques.h"
#include "engine/rules/predicates/NoeudsTetesCategories.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class NoeudsTetesCategories : public TetesEssai {};

TEST_F(NoeudsTetesCategories, HeadWordCategories)
{
    struct Cas {
        uint16_t categorie;
        bool conjonction, pronom108Ou148, pronomNegationAuxiliaire, pasPronom;
    };
    const Cas cas[] = {
        {157, true, false, false, true}, {164, true, false, false, true}, {166, true, false, false, true},
        {167, true, false, false, true}, {168, true, false, false, true}, {155, false, false, false, true},
        {108, false, true, true, false}, {148, false, true, true, false}, {146, false, false, true, false},
        {20, false, false, true, true},  {206, false, false, true, true}, {45, false, false, false, true},
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.categorie = c.categorie});
        EXPECT_EQ(NoyauEstConjonctionDeCoordination(n), c.conjonction) << c.categorie;
        EXPECT_EQ(NoyauEstPronomPersonnel108Ou148(n), c.pronom108Ou148) << c.categorie;
        EXPECT_EQ(NoyauEstPronomPersonnelNegationOuAuxiliaire(n), c.pronomNegationAuxiliaire) << c.categorie;
        EXPECT_EQ(NoyauPasPronomPersonnel(n), c.pasPronom) << c.categorie;
    }
    EXPECT_TRUE(NoyauEstCategorie164(F(164)));
    EXPECT_TRUE(NoyauEstCategorie155(F(155)));
    EXPECT_TRUE(NoyauEstCategorie41(F(41)));
    EXPECT_TRUE(NoyauEstCategorie42(F(42)));
    EXPECT_FALSE(NoyauEstCategorie42(F(41)));
    // No node: false, whatever the test says of its head word.
    EXPECT_FALSE(NoyauPasPronomPersonnel(nullptr));
    EXPECT_FALSE(NoyauEstConjonctionDeCoordination(nullptr));
}

TEST_F(NoeudsTetesCategories, PluralDeterminerOrCategory255)
{
    EXPECT_FALSE(EstCategorie255OuDeterminantPluriel(nullptr, false));
    EXPECT_FALSE(EstCategorie255OuDeterminantPluriel(nullptr, true));
    EXPECT_TRUE(EstCategorie255OuDeterminantPluriel(N({.categorie = 53, .categorieArbre = 255}), false));
    SArbre* n254 = N({.categorie = 53, .categorieArbre = 254});
    EXPECT_FALSE(EstCategorie255OuDeterminantPluriel(n254, false));
    EXPECT_TRUE(EstCategorie255OuDeterminantPluriel(n254, true));
    EXPECT_TRUE(EstCategorie255OuDeterminantPluriel(N({.categorie = 53, .traits = {T(1064)}, .nombre = 2}), false));
    EXPECT_FALSE(EstCategorie255OuDeterminantPluriel(N({.categorie = 53, .traits = {T(1064)}, .nombre = 1}), false));
}

TEST_F(NoeudsTetesCategories, NominalAdmissionByCategories)
{
    struct Cas {
        uint16_t motCategorie, noeudCategorie;
        bool attendu;
    };
    const Cas cas[] = {
        {45, 45, true},    // a noun node whose head word is a noun
        {205, 45, false},  // a past participle as head word
        {151, 45, false},  // a verb
        {53, 53, false},   // the excluded node categories
        {45, 49, false},  {45, 48, false},  {45, 313, false}, {45, 278, false}, {45, 279, false},
        {45, 175, true},  {45, 176, false}, {45, 181, false}, {45, 187, false}, {45, 188, true},
        {45, 189, true},  {45, 190, false}, {45, 193, false}, {45, 194, true},  {45, 195, false},
        {45, 196, true},  {45, 197, false}, {45, 204, false}, {45, 205, true},  {45, 511, true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EstNoeudNominalAdmis(N({.categorie = c.motCategorie, .categorieArbre = c.noeudCategorie})), c.attendu)
            << c.motCategorie << " " << c.noeudCategorie;
    EXPECT_FALSE(EstNoeudNominalAdmis(nullptr));
    // The node categories of class 643 are refused before the ranges.
    int refusees = 0;
    for (uint16_t c = 1; c < 176; ++c) {
        if (!EstCategorieDeClasse(c, 643)) continue;
        EXPECT_FALSE(EstNoeudNominalAdmis(N({.categorieArbre = c}))) << c;
        ++refusees;
    }
    EXPECT_GT(refusees, 0);
}

TEST_F(NoeudsTetesCategories, NumbersOfFourOrFiveDigitsWithoutChildren)
{
    struct Cas {
        const char* forme;
        bool attendu;
    };
    // Digits: the word's analysis flag 4.
    auto nombre = [&](const char* forme, int debut = 0) {
        SArbre* n = N({.categorie = 71, .debut = debut, .forme = forme});
        n->DonneNoyau()->MetsDrapeauAnalyse4(true);
        return n;
    };
    for (const Cas& c : {Cas{"1789", true}, Cas{"75008", true}, Cas{"123", false}, Cas{"123456", false}})
        EXPECT_EQ(EstNombreA4Ou5ChiffresSansFils(nombre(c.forme)), c.attendu) << c.forme;
    // A number node with a child.
    EXPECT_FALSE(EstNombreA4Ou5ChiffresSansFils(Reel(nombre("1789"), F(45, 1), 137)));
    EXPECT_FALSE(EstNombreA4Ou5ChiffresSansFils(nullptr));
}

TEST_F(NoeudsTetesCategories, TheOtherNodeOfANounIsNotAmbiguous)
{
    SArbre* nom = F(45);
    EXPECT_TRUE(EstNomAvecAutreNonAmbigu(nom, F(51, 1)));
    EXPECT_TRUE(EstNomAvecAutreNonAmbigu(nom, F(208, 1)));
    EXPECT_TRUE(EstNomAvecAutreNonAmbigu(nom, F(45, 1)));
    EXPECT_FALSE(EstNomAvecAutreNonAmbigu(nom, F(35, 1)));  // no other reading here
    EXPECT_FALSE(EstNomAvecAutreNonAmbigu(F(151), F(51, 1)));
    EXPECT_FALSE(EstNomAvecAutreNonAmbigu(nom, nullptr));
    // A determined other node: false.
    SArbre* determine = Reel(F(45, 2), F(53, 1), 110);
    ASSERT_TRUE(determine->ADeterminant());
    EXPECT_FALSE(EstNomAvecAutreNonAmbigu(nom, determine));
}

TEST_F(NoeudsTetesCategories, RowsOnTheNodeCategoryAndItsChildren)
{
    EXPECT_TRUE(EstCategorie314(N({.categorieArbre = 314})));
    EXPECT_TRUE(EstCategorie283(N({.categorieArbre = 283})));
    EXPECT_TRUE(EstCategorie278(N({.categorieArbre = 278})));
    EXPECT_TRUE(EstNoeud51SansFils(F(51)));
    EXPECT_FALSE(EstNoeud51SansFils(Reel(F(51, 1), F(35, 0), 23)));
    EXPECT_TRUE(EstNomPropre68(N({.categorie = 45, .categorieArbre = 68})));
    EXPECT_TRUE(EstNomDeCategorieNominale(N({.categorieArbre = 407})));
    EXPECT_FALSE(EstNomDeCategorieNominale(N({.categorieArbre = 405})));
    EXPECT_TRUE(EstClasse633OuPronom(N({.categorie = 112, .categorieArbre = 300})));
    EXPECT_TRUE(EstClasse633OuPronom(N({.categorie = 35, .categorieArbre = 144})));
    // Node 469 with a left child 96 that has a child 131.
    SArbre* f96 = Avec(F(151, 1), F(131, 2), 131, 2);
    EXPECT_TRUE(EstNoeud469AvecFils96Et131(Avec(N({.categorie = 151, .debut = 3, .categorieArbre = 469}), f96, 96)));
    EXPECT_FALSE(
        EstNoeud469AvecFils96Et131(Avec(N({.categorie = 151, .debut = 3, .categorieArbre = 469}), F(151, 1), 96)));
    // The number determined by a singular determiner of trait 1066.
    auto nombre = [&](uint16_t nombreDeterminant, uint16_t fonction) {
        return Avec(N({.categorie = 69, .debut = 1}),
                    N({.categorie = 53, .traits = {T(1066)}, .nombre = nombreDeterminant}), fonction);
    };
    EXPECT_TRUE(EstNombreDetermineSingulier(nombre(1, 110)));
    EXPECT_FALSE(EstNombreDetermineSingulier(nombre(2, 110)));
    EXPECT_FALSE(EstNombreDetermineSingulier(nombre(1, 138)));
    EXPECT_FALSE(EstNombreDetermineSingulier(N({.categorie = 69})));  // no determiner
    // 469 without the marks 0xC00000 and 464 go to the conjunction test;
    // any other category passes.
    EXPECT_TRUE(EstCategorie469NonMarqueOuCoordinationConjonction164(N({.categorieArbre = 511})));
    EXPECT_FALSE(EstCategorie469NonMarqueOuCoordinationConjonction164(N({.categorieArbre = 469})));
    EXPECT_FALSE(EstCategorie469NonMarqueOuCoordinationConjonction164(N({.categorieArbre = 464})));
    EXPECT_TRUE(EstNoeud407Pronom112Introduit(N({.categorieArbre = 511})));
    EXPECT_FALSE(EstNoeud407Pronom112Introduit(N({.lexie = 329, .categorieArbre = 511})));
    EXPECT_TRUE(
        EstNoeud407Pronom112Introduit(Avec(N({.categorie = 112, .debut = 1, .categorieArbre = 407}), F(4), 227)));
    EXPECT_FALSE(EstNoeud407Pronom112Introduit(N({.categorie = 45, .categorieArbre = 407})));
    EXPECT_TRUE(EstMarque0x800(N({.marques = 0x800})));
    EXPECT_FALSE(EstMarque0x800(N({.marques = 0x400})));
}

TEST_F(NoeudsTetesCategories, NumbersAndIdentifiers)
{
    EXPECT_TRUE(EstNumeroOuIdentifiant(N({.categorie = 71, .categorieArbre = 298})));
    EXPECT_TRUE(EstNumeroOuIdentifiant(N({.categorie = 69, .categorieArbre = 71, .forme = "trois", .valeur = 3})));
    // Digits fail the cardinal test.
    EXPECT_FALSE(EstNumeroOuIdentifiant(N({.categorie = 71, .forme = "3", .valeur = 3})));
    EXPECT_FALSE(EstNumeroOuIdentifiant(N({.categorie = 45})));
    // Children among 266, 217, 50, 36 and 294: a complement 266 must be a
    // number in letters whose children are of function 264.
    auto numero = [&] { return N({.categorie = 71, .debut = 1, .categorieArbre = 298}); };
    EXPECT_TRUE(EstNumeroAvecComplementsAdmis(numero()));
    EXPECT_TRUE(EstNumeroAvecComplementsAdmis(Reel(numero(), F(184, 2), 294)));
    // A complement 266 in digits passes only with the word's flag 275.
    for (bool drapeau : {false, true}) {
        SArbre* complement = N({.categorie = 71, .debut = 2, .forme = "3", .valeur = 3});
        complement->DonneNoyau()->MetsExclueDesVerifications(drapeau);
        EXPECT_EQ(EstNumeroAvecComplementsAdmis(Reel(numero(), complement, 266)), drapeau);
    }
    EXPECT_FALSE(EstNumeroAvecComplementsAdmis(Reel(numero(), F(51, 2), 137)));
}

TEST_F(NoeudsTetesCategories, TheClassTableAsTheConditionsReadIt)
{
    // The table alone decides: 45 is not listed in class 633.
    EXPECT_FALSE(EstCategorieDeClasse(45, 633));
    // 585 lists the classes 635, 620 and 637: their members are members of 585.
    for (uint16_t c : {388, 338, 437}) EXPECT_TRUE(EstCategorieDeClasse(c, 585)) << c;
    // Outside the table: false, never a read past it.
    EXPECT_FALSE(EstCategorieDeClasse(575, 633));
    EXPECT_FALSE(EstCategorieDeClasse(1023, 633));
    EXPECT_FALSE(EstCategorieDeClasse(45, 700));
    for (int classe = 656; classe <= 671; ++classe) EXPECT_FALSE(EstCategorieDeClasse(45, classe));
    EXPECT_TRUE(EstClasseDeCategories(655));
    EXPECT_FALSE(EstClasseDeCategories(656));
}

TEST_F(NoeudsTetesCategories, AncestorSetsOfCodesOutsideTheTable)
{
    // A sense-qualified code and the codes 2009-2029 have no row: the empty set.
    for (int code : {1453, 2009, 2029, 10000, 11700, -1}) {
        EnsembleTraitsSemantiques e;
        e.mots[0] = ~uint64_t{0};
        DonneAscendantsSemantiques(e, code);
        for (uint64_t m : e.mots) EXPECT_EQ(m, 0u) << code;
    }
}

}  // namespace

namespace {

TEST_F(NoeudsTetesCategories, NounEndingAtItsHeadAndRestrictedNumbers)
{
    EXPECT_TRUE(EstNomFinissantAuNoyau(F(45)));
    EXPECT_TRUE(EstNomFinissantAuNoyau(Reel(F(45, 1), F(53, 0), 110)));
    EXPECT_FALSE(EstNomFinissantAuNoyau(Reel(F(45, 0), F(51, 1), 137)));
    EXPECT_FALSE(EstNomFinissantAuNoyau(F(51)));
    // A numeral value, not lexeme 369, no right complement of the list.
    EXPECT_TRUE(EstSansLexie369AvecComplementRestreint(N({.categorie = 69, .valeur = 3})));
    EXPECT_FALSE(EstSansLexie369AvecComplementRestreint(N({.categorie = 69, .valeur = 0})));
    EXPECT_FALSE(EstSansLexie369AvecComplementRestreint(N({.categorie = 69, .lexie = 369, .valeur = 3})));
    EXPECT_FALSE(EstSansLexie369AvecComplementRestreint(Reel(N({.categorie = 69, .valeur = 3}), F(45, 1), 145)));
}

TEST_F(NoeudsTetesCategories, AdverbsAndNounsOfQuantity)
{
    EXPECT_TRUE(EstAdverbeOuNomDeQuantite(N({.categorie = 35, .sens = {S(0, 1677)}})));
    EXPECT_FALSE(EstAdverbeOuNomDeQuantite(N({.categorie = 35})));
    EXPECT_TRUE(EstAdverbeOuNomDeQuantite(N({.sens = {S(0, 1511)}, .categorieArbre = 391})));
    EXPECT_FALSE(EstAdverbeOuNomDeQuantite(N({.sens = {S(0, 1511)}, .categorieArbre = 407})));
    EXPECT_FALSE(EstAdverbeOuNomDeQuantite(nullptr));
}

}  // namespace
