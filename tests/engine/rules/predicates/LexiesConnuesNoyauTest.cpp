// The node tests on the known lexeme of the head word: the table rows and
// the ones written by hand, on fixture nodes; a lexeme the known-lexeme
// table does not list never matches. The tests that read the readings
// around a node are in voisins/.

#include <gtest/gtest.h>

#include <vector>

#include "engine/lexicon/SCoocs.h"
#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class LexiesConnuesNoyau : public TetesEssai {
protected:
    SArbre* Lex(int lexie, uint16_t categorie = 45) { return N({.categorie = categorie, .lexie = lexie}); }
    // The node with a cooccurrence set whose filled relations are `remplies`
    // (the node's cooccurrence flags).
    SArbre* AvecDrapeaux(SArbre* n, uint16_t remplies)
    {
        auto* modele = new (&tas) SCoocs(nullptr, &tas);
        n->MetsCoocs(new (&tas) SCoocs(*modele, 0, 0, 0, remplies, 0, nullptr));
        return n;
    }
    CandidatArbre* Frais()
    {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        return c;
    }
    Analyseur analyseur;
};

TEST_F(LexiesConnuesNoyau, SingleLexemesAndAlternatives)
{
    struct Cas {
        bool (*test)(SArbre*);
        std::vector<int> admises;
    };
    const Cas cas[] = {
        {&NoyauEstLexie272, {272}},
        {&NoyauEstLexie716, {716}},
        {&NoyauEstLexie286, {286}},
        {&NoyauEstLexie515, {515}},
        {&NoyauEstLexie150Ou452, {150, 452}},
        {&EstLexie1097OuLexie336, {1097, 336}},
        {&EstLexie696OuLexie1142, {696, 1142}},
        {&EstLexie185_922_1056_1042, {185, 922, 1056, 1042}},
    };
    const std::vector<int> essais = {150, 185, 272, 286, 336, 452, 515, 696, 716, 922, 1042, 1056, 1097, 1142, 1200};
    for (const Cas& c : cas) {
        for (int l : essais) {
            bool attendu = false;
            for (int a : c.admises) attendu = attendu || a == l;
            EXPECT_EQ(c.test(Lex(l)), attendu) << l;
        }
        // No node, and a head word whose lexeme the table does not list.
        EXPECT_FALSE(c.test(nullptr));
        EXPECT_FALSE(c.test(N({.lexie = 0})));
    }
}

TEST_F(LexiesConnuesNoyau, ALexemeOutsideTheTableNeverMatches)
{
    // The table of this fixture lists 20000 + n for code n; a lexeme number
    // outside it (the fixture's 7) is no known lexeme, nor is a code the
    // table does not have.
    SArbre* inconnu = N({.categorie = 45, .lexie = 0});
    EXPECT_FALSE(NoyauEstLexie272(inconnu));
    EXPECT_FALSE(inconnu->DonneNoyau()->EstLexie(0));
    EXPECT_FALSE(Lex(272)->DonneNoyau()->EstLexie(60000));
    OublieTableLexiesConnues();
    EXPECT_FALSE(NoyauEstLexie272(Lex(272)));
}

TEST_F(LexiesConnuesNoyau, LexemeWithATestOfTheNode)
{
    // 597, or 277 with an introducer of function 227.
    EXPECT_TRUE(EstLexie597OuLexie277AvecIntroducteur227(Lex(597)));
    EXPECT_FALSE(EstLexie597OuLexie277AvecIntroducteur227(Lex(277)));
    EXPECT_TRUE(EstLexie597OuLexie277AvecIntroducteur227(Avec(Lex(277), F(170), 227)));
    EXPECT_FALSE(EstLexie597OuLexie277AvecIntroducteur227(Avec(Lex(277), F(170), 224)));
    // 217 only with another reading of category 149 (none here); 882, 1167.
    EXPECT_FALSE(NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(Lex(217)));
    EXPECT_TRUE(NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(Lex(882)));
    EXPECT_TRUE(NoyauEstLexie217AvecCategorie149OuLexie882Ou1167(Lex(1167)));
    // 206 on node category 404.
    EXPECT_TRUE(EstNoeud404Lexie206(N({.lexie = 206, .categorieArbre = 404})));
    EXPECT_FALSE(EstNoeud404Lexie206(N({.lexie = 206, .categorieArbre = 405})));
    // 469 exactly singular; 616 exactly feminine.
    EXPECT_TRUE(EstLexie469Singulier(N({.lexie = 469, .nombre = 1})));
    EXPECT_FALSE(EstLexie469Singulier(N({.lexie = 469, .nombre = 3})));
    EXPECT_TRUE(EstLexie616Feminin(N({.lexie = 616, .genre = 2})));
    EXPECT_FALSE(EstLexie616Feminin(N({.lexie = 616, .genre = 3})));
    // 206 without MotEstMarque315 (a flag no record sets yet).
    EXPECT_TRUE(EstLexie206SansFanionEntree2(Lex(206)));
    EXPECT_FALSE(EstLexie206SansFanionEntree2(Lex(207)));
    // 690 ending at its head word.
    EXPECT_TRUE(EstLexie690SansFilsDroit(Lex(690)));
    EXPECT_TRUE(EstLexie690SansFilsDroit(Avec(Lex(690), F(45, 0), 85, 1)));
    EXPECT_FALSE(EstLexie690SansFilsDroit(Reel(Lex(690), F(45, 1), 85)));
    // 122, or a pronoun 133 exactly plural or exactly feminine.
    EXPECT_TRUE(EstLexie122OuPronom133PlurielOuFeminin(Lex(122)));
    EXPECT_TRUE(EstLexie122OuPronom133PlurielOuFeminin(N({.categorie = 133, .nombre = 2})));
    EXPECT_TRUE(EstLexie122OuPronom133PlurielOuFeminin(N({.categorie = 133, .genre = 2, .nombre = 3})));
    EXPECT_FALSE(EstLexie122OuPronom133PlurielOuFeminin(N({.categorie = 133, .genre = 3, .nombre = 3})));
    EXPECT_FALSE(EstLexie122OuPronom133PlurielOuFeminin(N({.categorie = 45, .nombre = 2})));
}

TEST_F(LexiesConnuesNoyau, Lexeme206OfDegree1To4WithoutFirstWordMarks)
{
    // The degree byte is the reading kind of the fixture.
    struct Cas {
        int lexie;
        uint8_t degre;
        uint64_t marques;
        bool valeur, sansMarques;
    };
    const Cas cas[] = {
        {206, 1, 0, true, true},     {206, 4, 0, true, true},         {206, 5, 0, false, false},
        {206, 0, 0, false, false},   {206, 2, 0x100000, true, false}, {206, 2, 0x8000000, true, false},
        {206, 2, 0x200, true, true}, {205, 2, 0, false, false},
    };
    for (const Cas& c : cas) {
        SArbre* n = N({.lexie = c.lexie, .marques = c.marques, .sorte = c.degre});
        EXPECT_EQ(NoyauEstLexie206AvecValeur529(n), c.valeur) << int(c.degre) << " " << c.marques;
        EXPECT_EQ(NoyauEstLexie206AvecValeur529SansMarques(n), c.sansMarques) << int(c.degre) << " " << c.marques;
    }
}

TEST_F(LexiesConnuesNoyau, Lexeme1139RefusedWithTheDeterminedFlag)
{
    SArbre* seul = N({.lexie = 1139, .debut = 1});
    ASSERT_FALSE(seul->ADeterminant());
    // The determined bit (flag 0x400 of the node's category field) comes
    // with a determiner attached by the analyser.
    SArbre* marque = Reel(N({.lexie = 1139, .debut = 1}), F(53, 0), 110);
    ASSERT_TRUE(marque->ADeterminant());
    EXPECT_TRUE(EstCardinalOuLexie1139NonMarque(seul));
    EXPECT_FALSE(EstCardinalOuLexie1139NonMarque(marque));
    EXPECT_TRUE(EstLexie1137OuLexie1139NonMarque(seul));
    EXPECT_FALSE(EstLexie1137OuLexie1139NonMarque(marque));
    EXPECT_TRUE(EstLexie1137OuLexie1139NonMarque(Lex(1137)));
    // A cardinal passes, lexeme 1137 alone does not.
    EXPECT_TRUE(EstCardinalOuLexie1139NonMarque(F(71)));
    EXPECT_FALSE(EstCardinalOuLexie1139NonMarque(Lex(1137)));
}

TEST_F(LexiesConnuesNoyau, Lexeme506OrAValueAbove999)
{
    EXPECT_TRUE(EstLexie506OuGrandNombre(Lex(506)));
    EXPECT_FALSE(EstLexie506OuGrandNombre(N({.categorie = 71, .valeur = 999})));
    EXPECT_TRUE(EstLexie506OuGrandNombre(N({.categorie = 71, .valeur = 1000})));
    EXPECT_FALSE(EstLexie506OuGrandNombre(N({.categorie = 71, .valeur = SArbre::kSansValeur})));
    EXPECT_FALSE(EstLexie506OuGrandNombre(nullptr));
}

TEST_F(LexiesConnuesNoyau, ComplementsFoundByFunction)
{
    // The child of function 91 on lexeme 176: with the bool it must exist.
    SArbre* sans = Lex(10);
    SArbre* avec176 = Avec(Lex(10), Lex(176), 91, 2);
    SArbre* avecAutre = Avec(Lex(10), Lex(177), 91, 2);
    EXPECT_TRUE(EstComplement91Lexie176(sans, false));
    EXPECT_FALSE(EstComplement91Lexie176(sans, true));
    EXPECT_TRUE(EstComplement91Lexie176(avec176, true));
    EXPECT_TRUE(EstComplement91Lexie176(avec176, false));
    EXPECT_FALSE(EstComplement91Lexie176(avecAutre, true));
    EXPECT_FALSE(EstComplement91Lexie176(avecAutre, false));
    // The left child of function 18 on 108 or 326.
    EXPECT_TRUE(EstComplement18Lexie108Ou326(Avec(F(), Lex(108), 18)));
    EXPECT_TRUE(EstComplement18Lexie108Ou326(Avec(F(), Lex(326), 18)));
    EXPECT_FALSE(EstComplement18Lexie108Ou326(Avec(F(), Lex(326), 18, 2)));
    EXPECT_FALSE(EstComplement18Lexie108Ou326(Avec(F(), Lex(109), 18)));
    // 673 with 36 or 193, 519 with 137 or 248, on the right.
    EXPECT_TRUE(EstLexie673AvecComplement36Ou193(Avec(Lex(673), F(), 36, 2)));
    EXPECT_TRUE(EstLexie673AvecComplement36Ou193(Avec(Lex(673), F(), 193, 2)));
    EXPECT_FALSE(EstLexie673AvecComplement36Ou193(Avec(Lex(673), F(), 36, 1)));
    EXPECT_FALSE(EstLexie673AvecComplement36Ou193(Avec(Lex(674), F(), 36, 2)));
    EXPECT_TRUE(EstLexie519AvecComplement137Ou248(Avec(Lex(519), F(), 248, 2)));
    EXPECT_FALSE(EstLexie519AvecComplement137Ou248(Avec(Lex(519), F(), 85, 2)));
    // 185: without cooccurrence flag 4 or without a left child of 45.
    EXPECT_TRUE(EstLexie185AvecDrapeau4SansNom(Lex(185)));
    EXPECT_TRUE(EstLexie185AvecDrapeau4SansNom(Avec(Lex(185), F(), 45)));
    EXPECT_FALSE(EstLexie185AvecDrapeau4SansNom(Lex(186)));
    EXPECT_TRUE(EstLexie185AvecDrapeau4SansNom(AvecDrapeaux(Lex(185), 4)));
    EXPECT_FALSE(EstLexie185AvecDrapeau4SansNom(Avec(AvecDrapeaux(Lex(185), 4), F(), 45)));
    // The adjacent complement 85 of 273: node category 405 starting right
    // after the head word.
    SArbre* c405 = N({.debut = 1, .categorieArbre = 405});
    EXPECT_TRUE(EstLexie273AvecComplement85Adjacent(Reel(Lex(273), c405, 85)));
    EXPECT_FALSE(EstLexie273AvecComplement85Adjacent(Reel(Lex(273), N({.debut = 2, .categorieArbre = 405}), 85)));
    EXPECT_FALSE(EstLexie273AvecComplement85Adjacent(Reel(Lex(273), N({.debut = 1, .categorieArbre = 407}), 85)));
    EXPECT_FALSE(EstLexie273AvecComplement85Adjacent(Lex(273)));
}

TEST_F(LexiesConnuesNoyau, Lexeme185WithAComplement268OfACardinalAmount)
{
    // The complement: 407 (or 237) determined by a cardinal.
    auto complement = [&] { return Avec(Lex(407), F(71), 110); };
    SArbre* avecFlag = Avec(AvecDrapeaux(Lex(185), 4), complement(), 268, 2);
    ASSERT_TRUE(avecFlag->ADrapeauCoocs(4));
    EXPECT_TRUE(EstLexie185AvecComplement268(avecFlag));
    // Without cooccurrence flag 4, without the cardinal, on another lexeme.
    EXPECT_FALSE(EstLexie185AvecComplement268(Avec(Lex(185), complement(), 268, 2)));
    EXPECT_FALSE(EstLexie185AvecComplement268(Avec(AvecDrapeaux(Lex(185), 4), Lex(407), 268, 2)));
    EXPECT_FALSE(EstLexie185AvecComplement268(Avec(AvecDrapeaux(Lex(186), 4), complement(), 268, 2)));
}

TEST_F(LexiesConnuesNoyau, DeterminersAndLeftModifiers)
{
    // 237 determined by a cardinal or a singular determiner of 1064.
    EXPECT_TRUE(EstLexie237DetermineParCardinal(Avec(Lex(237), F(71), 110)));
    EXPECT_TRUE(
        EstLexie237DetermineParCardinal(Avec(Lex(237), N({.categorie = 53, .traits = {T(1064)}, .nombre = 1}), 110)));
    EXPECT_FALSE(
        EstLexie237DetermineParCardinal(Avec(Lex(237), N({.categorie = 53, .traits = {T(1064)}, .nombre = 2}), 110)));
    EXPECT_FALSE(EstLexie237DetermineParCardinal(Lex(237)));
    // 1128 with a masculine singular determiner of trait 1066.
    auto det1066 = [&](uint16_t genre) {
        return N({.categorie = 53, .traits = {T(1066)}, .genre = genre, .nombre = 1});
    };
    EXPECT_TRUE(EstLexie1128AvecDeterminant1066MasculinSingulier(Avec(Lex(1128), det1066(1), 110)));
    EXPECT_FALSE(EstLexie1128AvecDeterminant1066MasculinSingulier(Avec(Lex(1128), det1066(3), 110)));
    EXPECT_FALSE(EstLexie1128AvecDeterminant1066MasculinSingulier(Lex(1128)));
    // An adjectival head of trait 1122 with a modifier 138 on 475 or 755.
    SArbre* adj = N({.categorie = 51, .traits = {T(1122)}});
    EXPECT_TRUE(EstAdjectivalAvecModifieur138Lexie475Ou755(Avec(adj, Lex(755, 35), 138)));
    EXPECT_FALSE(EstAdjectivalAvecModifieur138Lexie475Ou755(Avec(N({.categorie = 51}), Lex(755, 35), 138)));
    EXPECT_FALSE(
        EstAdjectivalAvecModifieur138Lexie475Ou755(Avec(N({.categorie = 51, .traits = {T(1122)}}), Lex(756, 35), 138)));
    // 117 or a demonstrative 119; 597, 277 or 234, or node 287 with 119.
    EXPECT_TRUE(EstLexie117OuDemonstratif119(Lex(117)));
    EXPECT_TRUE(EstLexie117OuDemonstratif119(F(119)));
    EXPECT_TRUE(EstLexie117OuDemonstratif119(Lex(499)));
    EXPECT_FALSE(EstLexie117OuDemonstratif119(Lex(118)));
    EXPECT_TRUE(EstLexie597OuNoeud287Avec119(Avec(N({.categorieArbre = 287}), F(119), 119)));
    EXPECT_FALSE(EstLexie597OuNoeud287Avec119(N({.categorieArbre = 287})));
    EXPECT_TRUE(EstLexie597OuNoeud287Avec119(Lex(597)));
    EXPECT_TRUE(EstLexie597OuNoeud287Avec119(Lex(234)));
    EXPECT_FALSE(EstLexie597OuNoeud287Avec119(Lex(826)));
}

TEST_F(LexiesConnuesNoyau, ChildTestsAndNumbersWithoutChildren)
{
    // A child under function 66 on 256 without left children.
    EXPECT_TRUE(EstFonction66Lexie256SansFilsGauche(Lex(256), 66));
    EXPECT_FALSE(EstFonction66Lexie256SansFilsGauche(Lex(256), 65));
    EXPECT_FALSE(EstFonction66Lexie256SansFilsGauche(Reel(N({.lexie = 256, .debut = 1}), F(45, 0), 18), 66));
    EXPECT_TRUE(EstFonction66Lexie256SansFilsGauche(Reel(N({.lexie = 256, .debut = 1}), F(184, 0), 295), 66));
    // 348 that may be singular, 1137 or "1", without children; before a
    // lone 1064.
    EXPECT_TRUE(EstLexie348SingulierOu1137OuUnSansFils(N({.lexie = 348, .nombre = 3})));
    EXPECT_FALSE(EstLexie348SingulierOu1137OuUnSansFils(N({.lexie = 348, .nombre = 2})));
    EXPECT_TRUE(EstLexie348SingulierOu1137OuUnSansFils(Lex(1137)));
    EXPECT_TRUE(EstLexie348SingulierOu1137OuUnSansFils(N({.categorie = 71, .forme = "1"})));
    EXPECT_FALSE(EstLexie348SingulierOu1137OuUnSansFils(Reel(N({.lexie = 1137, .debut = 1}), F(71, 0), 186)));
    EXPECT_TRUE(EstLexie348OuUnAvantLexie1064Seul(Lex(1137), Lex(1064)));
    EXPECT_FALSE(EstLexie348OuUnAvantLexie1064Seul(Lex(1137), Reel(Lex(1064), F(45, 1), 85)));
    EXPECT_FALSE(EstLexie348OuUnAvantLexie1064Seul(Lex(1137), nullptr));
    // 474 (and the others) whose children are all of 41, the first a number.
    EXPECT_TRUE(EstLexie474_482_492_567_493_481AvecNombre41(Avec(Lex(481), F(71), 41)));
    EXPECT_FALSE(EstLexie474_482_492_567_493_481AvecNombre41(Avec(Lex(481), F(45), 41)));
    EXPECT_FALSE(EstLexie474_482_492_567_493_481AvecNombre41(Reel(Avec(Lex(481), F(71), 41), F(45, 1), 85)));
    EXPECT_FALSE(EstLexie474_482_492_567_493_481AvecNombre41(Lex(481)));
    EXPECT_FALSE(EstLexie474_482_492_567_493_481AvecNombre41(Avec(Lex(480), F(71), 41)));
    // Semantic trait 1711 before 150, 996, 1092, 981 or a participle 929.
    SArbre* s1711 = N({.sens = {S(0, 1711)}});
    EXPECT_TRUE(EstSemantique1711AvecLexie150_996_1092_981(s1711, Lex(981)));
    EXPECT_TRUE(EstSemantique1711AvecLexie150_996_1092_981(s1711, Lex(150)));
    EXPECT_TRUE(EstSemantique1711AvecLexie150_996_1092_981(s1711, N({.lexie = 929, .categorieArbre = 208})));
    EXPECT_FALSE(EstSemantique1711AvecLexie150_996_1092_981(s1711, Lex(929)));
    EXPECT_FALSE(EstSemantique1711AvecLexie150_996_1092_981(F(), Lex(981)));
    EXPECT_FALSE(EstSemantique1711AvecLexie150_996_1092_981(s1711, nullptr));
}

TEST_F(LexiesConnuesNoyau, Lexeme122AndPronoun133WithOnlyIntroducers)
{
    Analyseur::Courant courant(&analyseur);
    // No reading follows these nodes: lexeme 122 is true and unweighed.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(EstLexie122PondereAvantPreposition6(Lex(122)));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_FALSE(EstLexie122PondereAvantPreposition6(Lex(123)));
    EXPECT_TRUE(EstLexie122OuPronom133AvecIntroducteur224(Avec(Lex(122), F(170), 224)));
    EXPECT_TRUE(EstLexie122OuPronom133AvecIntroducteur224(Avec(N({.categorie = 133, .nombre = 2}), F(170), 224)));
    EXPECT_FALSE(EstLexie122OuPronom133AvecIntroducteur224(Avec(Lex(122), F(170), 227)));
    EXPECT_FALSE(EstLexie122OuPronom133AvecIntroducteur224(Avec(N({.categorie = 133, .nombre = 3}), F(170), 224)));
    EXPECT_TRUE(EstLexie122OuPronom133AvecIntroducteur224(Avec(Lex(122), F(184), 294, 2)));
    EXPECT_EQ(c->facteurPoids, 128);
}

TEST_F(LexiesConnuesNoyau, AdjacentPairs)
{
    // 451 or 450 right before 150 (no other readings in this fixture).
    SArbre* a451 = N({.lexie = 451, .debut = 0});
    EXPECT_TRUE(EstLexie451Ou450AvantLexie150(a451, N({.lexie = 150, .debut = 1})));
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(a451, N({.lexie = 150, .debut = 2})));
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(a451, N({.lexie = 151, .debut = 1})));
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(N({.lexie = 452}), N({.lexie = 150, .debut = 1})));
    EXPECT_FALSE(EstLexie451Ou450AvantLexie150(nullptr, N({.lexie = 150, .debut = 1})));
}

}  // namespace
