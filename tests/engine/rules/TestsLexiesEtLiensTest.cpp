// The small tests on known lexemes and links that the rules share, and the
// two weighings of the analysis, on fixture nodes and link records.

#include "engine/rules/TestsLexiesEtLiens.h"

#include <gtest/gtest.h>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/typLien.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/PremierParcoursEssai.h"

namespace {

using tetes_essai::Tete;

class TestsLexiesEtLiens : public PremierParcoursEssai {
protected:
    SArbre* Pluriel(uint16_t fonction91Categorie, uint16_t nombreDet)
    {
        SArbre* f = Avec(N({.debut = 2, .categorieArbre = fonction91Categorie}),
                         N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = nombreDet}), 110, 1);
        return Avec(N({.lexie = 839, .debut = 0, .categorieArbre = 286}), f, 91, 2);
    }
};

TEST_F(TestsLexiesEtLiens, TheChildOfFunction91IsHandedBackWhenTheTestFails)
{
    SArbre* fils = nullptr;
    EXPECT_TRUE(EstNoeud286Lexie839AvecFils91(Pluriel(407, 2), &fils));
    EXPECT_NE(fils, nullptr);
    // Of another category, or with a singular determiner: false, the child
    // handed back all the same.
    SArbre* autre = Pluriel(405, 2);
    fils = nullptr;
    EXPECT_FALSE(EstNoeud286Lexie839AvecFils91(autre, &fils));
    EXPECT_EQ(fils, autre->DonneFilsDroitDeFonction(91));
    fils = nullptr;
    EXPECT_FALSE(EstNoeud286Lexie839AvecFils91(Pluriel(407, 1), &fils));
    EXPECT_NE(fils, nullptr);
    // Without the child: null handed back; the argument may be omitted.
    fils = autre;
    EXPECT_FALSE(EstNoeud286Lexie839AvecFils91(N({.lexie = 839, .categorieArbre = 286}), &fils));
    EXPECT_EQ(fils, nullptr);
    EXPECT_TRUE(EstNoeud286Lexie839AvecFils91(Pluriel(407, 2)));
}

TEST_F(TestsLexiesEtLiens, KnownLexemesInTheirPlaces)
{
    // A singular node whose number varies is not fixed.
    SArbre* variable = A({.nombre = 1}, 0, 0, true);
    EXPECT_FALSE(EstLexie432_931_890OuSingulierFixe(variable));
    EXPECT_TRUE(EstLexie432_931_890OuSingulierFixe(A({.nombre = 1})));
    EXPECT_FALSE(EstLexie432_931_890OuSingulierFixe(A({.nombre = 3})));
    EXPECT_TRUE(EstLexie432_931_890OuSingulierFixe(A({.lexie = 931, .nombre = 2})));

    // «les quelques» before a plural: lexeme 608 under function 23 ending
    // where the head begins.
    SArbre* plurielPrecede = Avec(N({.debut = 1, .nombre = 2}), N({.lexie = 608, .debut = 0}), 23, 1);
    EXPECT_TRUE(EstPlurielPrecedeDeLexie606Ou608(plurielPrecede));
    EXPECT_FALSE(EstPlurielPrecedeDeLexie606Ou608(Avec(N({.debut = 1, .nombre = 1}), N({.lexie = 608}), 23, 1)));

    EXPECT_TRUE(EstLexie307AvantLexie519(N({.lexie = 307, .debut = 0}), N({.lexie = 519, .debut = 1})));
    EXPECT_FALSE(EstLexie307AvantLexie519(N({.lexie = 307, .debut = 0}), N({.lexie = 519, .debut = 2})));
    EXPECT_TRUE(EstLexie926OuAutreLecture131(N({.lexie = 926}), false));
    EXPECT_FALSE(EstLexie926OuAutreLecture131(N({.lexie = 926}), true));
    EXPECT_TRUE(EstFonction85Noeud405Lexie1203Ou680(N({.categorieArbre = 405}), N({.lexie = 680}), 85));
    EXPECT_FALSE(EstFonction85Noeud405Lexie1203Ou680(N({.categorieArbre = 405}), N({.lexie = 680}), 84));
    EXPECT_TRUE(EstLexie830Ou831OuCompatible407(F(), N({.lexie = 831})));
    EXPECT_FALSE(EstLexie830Ou831OuCompatible407(F(), nullptr));
    EXPECT_TRUE(NoyauEstLexie857(N({.lexie = 857})));
    EXPECT_TRUE(EstLexie950OuAutreLecture950(N({.lexie = 950})));
    EXPECT_TRUE(EstLexie475OuAutreLecture467(N({.lexie = 475})));
    EXPECT_FALSE(EstLexie475OuAutreLecture467(N({.lexie = 467})));
}

TEST_F(TestsLexiesEtLiens, LinksOfGivenFunctions)
{
    SArbre* g = N({.lexie = 920, .debut = 0});
    const typLien racine{nullptr, g, 0, 0};
    const typLien objet{&racine, F(45, 1), 74, 0};
    EXPECT_TRUE(EstFonction74DeLexie920(&objet));
    const typLien sansParent{nullptr, F(45, 1), 74, 0};
    EXPECT_FALSE(EstFonction74DeLexie920(&sansParent));

    // «686» under function 138 before the governor's determiner.
    SArbre* tete = Avec(N({.debut = 3}), N({.categorie = 53, .debut = 2}), 110, 1);
    SArbre* adverbe = N({.lexie = 686, .debut = 1});
    const typLien lien138{&racine, adverbe, 138, 0};
    EXPECT_TRUE(EstLexie686AvantDeterminant(&lien138, tete));
    const typLien lien137{&racine, adverbe, 137, 0};
    EXPECT_FALSE(EstLexie686AvantDeterminant(&lien137, tete));
    EXPECT_FALSE(EstLexie686AvantDeterminant(&lien138, N({.debut = 3})));

    // The number child of an address, on the node or on its parent.
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    SArbre* adresse = Avec(N({.debut = 1}), F(71, 0), 189, 1);
    EXPECT_TRUE(s.EstLieAFonction189(adresse, nullptr));
    EXPECT_FALSE(s.EstLieAFonction189(F(45, 2), nullptr));
    EXPECT_TRUE(s.EstLieAFonction189(F(45, 2), adresse));
    EXPECT_FALSE(s.EstLieAFonction189(N({.lexie = 1091, .debut = 2}), adresse));
}

TEST_F(TestsLexiesEtLiens, TheNode481UnderLexeme185)
{
    // «être» (185) with a subject of node category 122, two links above.
    SArbre* etre =
        Avec(N({.categorie = 151, .lexie = 185, .debut = 1}), N({.debut = 0, .categorieArbre = 122}), 270, 1);
    SArbre* milieu = F(45, 2);
    SArbre* a = N({.debut = 3, .categorieArbre = 481});
    const typLien racine{nullptr, etre, 0, 0};
    const typLien parent{&racine, milieu, 77, 0};
    const typLien lien{&parent, a, 85, 0};
    EXPECT_TRUE(EstNoeud481SousLexie185AvecSujet122(a, F(45, 2), &lien));
    // Category 481 is refused with an introducer of category 5 under `b`.
    SArbre* introduit = Avec(N({.debut = 2}), N({.categorie = 5, .debut = 1}), 223, 1);
    EXPECT_FALSE(EstNoeud481SousLexie185AvecSujet122(a, introduit, &lien));
    // When the governor is the root there is no grandparent: false.
    const typLien sousRacine{&racine, a, 85, 0};
    EXPECT_FALSE(EstNoeud481SousLexie185AvecSujet122(a, F(45, 2), &sousRacine));
    EXPECT_FALSE(EstNoeud481SousLexie185AvecSujet122(a, F(45, 2), nullptr));

    // The weighing: 75 % of the root's weight (128 → 96); nothing at the
    // root's own link.
    etre->MetsPoids(128);
    PondereNoeud481SousLexie185(a, F(45, 2), &lien);
    EXPECT_EQ(etre->DonnePoids(), 96);
    PondereNoeud481SousLexie185(a, F(45, 2), &racine);
    EXPECT_EQ(etre->DonnePoids(), 96);
}

TEST_F(TestsLexiesEtLiens, AGenderThatCannotAgreeDropsTheAnalysis)
{
    // A feminine-only determiner before lexeme 926: weight 0.
    SArbre* nom = N({.lexie = 926, .debut = 1, .genre = 1});
    SArbre* det = N({.categorie = 53, .debut = 0, .genre = 2});
    SArbre* racine = Avec(N({.categorie = 151, .debut = 2}), nom, 74, 1);
    racine->MetsPoids(128);
    const typLien r{nullptr, racine, 0, 0};
    const typLien lien{&r, nom, 74, 0};
    EliminePourGenreIncompatible(nom, det, &lien);
    EXPECT_EQ(racine->DonnePoids(), 0);
    EXPECT_TRUE(Numeros(nom).empty());
    // A determiner of both genders: the later steps do not act, and this
    // one raises nothing either.
    SArbre* autreRacine = Avec(N({.categorie = 151, .debut = 2}), N({.debut = 1, .genre = 1}), 74, 1);
    autreRacine->MetsPoids(128);
    const typLien r2{nullptr, autreRacine, 0, 0};
    SArbre* n2 = Avec(N({.debut = 1, .genre = 2}), N({.categorie = 51, .debut = 2, .genre = 1}), 137, 2);
    const typLien l2{&r2, n2, 74, 0};
    EliminePourGenreIncompatible(n2, N({.categorie = 53, .debut = 0, .genre = 3}), &l2);
    EXPECT_EQ(autreRacine->DonnePoids(), 128);
    // Same genders, no other reading of trait 1227: nothing.
    EliminePourGenreIncompatible(n2, N({.categorie = 53, .debut = 0, .genre = 2}), &l2);
    EXPECT_EQ(autreRacine->DonnePoids(), 128);
    EliminePourGenreIncompatible(nullptr, det, &lien);
}

TEST_F(TestsLexiesEtLiens, TheAttributeAgreementToCheck)
{
    SArbre* b = N({.debut = 3, .genre = 1, .nombre = 1});
    EXPECT_TRUE(AccordAttributEstAVerifier(N({.debut = 0, .genre = 1, .nombre = 1}), b));
    EXPECT_FALSE(AccordAttributEstAVerifier(N({.lexie = 711, .debut = 0}), b));
    EXPECT_FALSE(AccordAttributEstAVerifier(Avec(N({.debut = 0, .marques = 0x400}), F(71, 1), 184, 2), b));
    // A coordination with a determiner: checked only when the determiner
    // differs from the other node.
    SArbre* et = noeuds_essai::Coordination(tas, F(45, 1), F(164, 2), F(45, 3));
    Avec(et, N({.categorie = 53, .debut = 0, .genre = 1, .nombre = 1}), 110, 1);
    EXPECT_FALSE(AccordAttributEstAVerifier(et, b));
    EXPECT_TRUE(AccordAttributEstAVerifier(et, N({.debut = 5, .genre = 1, .nombre = 2})));
}

TEST_F(TestsLexiesEtLiens, TheSubject115AtTheStart)
{
    // «115» at the start of the sentence right before the subject of V.
    SArbre* n = N({.lexie = 115, .debut = 0});
    SArbre* v = Avec(N({.categorie = 151, .debut = 2}), N({.categorie = 108, .debut = 1}), 270, 1);
    EXPECT_TRUE(EstSujetLexie115Adjacent(v, n, nullptr));
    EXPECT_FALSE(EstSujetLexie115Adjacent(v, N({.debut = 0}), nullptr));
    EXPECT_FALSE(EstSujetLexie115Adjacent(N({.categorie = 151, .debut = 2}), n, nullptr));
}

TEST_F(TestsLexiesEtLiens, WithoutDeterminerAndNamingAPerson)
{
    EXPECT_TRUE(EstSansDeterminantSens1645(N({.sens = {S(0, 1645)}})));
    EXPECT_FALSE(EstSansDeterminantSens1645(N({})));
    EXPECT_TRUE(EstSansDeterminantSens1645(Avec(N({.debut = 1}), N({.lexie = 515, .debut = 0}), 138, 1)));
    EXPECT_FALSE(EstSansDeterminantSens1645(
        Avec(N({.sens = {S(0, 1645)}, .debut = 1}), N({.categorie = 53, .debut = 0}), 110, 1)));
}

TEST_F(TestsLexiesEtLiens, AComplementOfClass637IntroducedByLexeme284)
{
    // A complement of function 85 of a category of class 637 allows the
    // plural when «284» introduces it from the left, not from the right.
    uint16_t k = 0;
    while (k < 1024 && (!EstCategorieDeClasse(k, 637) || EstCategorieDeClasse(k, 636) || k == 405)) ++k;
    ASSERT_LT(k, 1024);
    ServicesReglesPhrase& s = DonneServicesReglesPhrase();
    SArbre* gauche = Avec(N({.debut = 1, .categorieArbre = k}), N({.categorie = 5, .lexie = 284, .debut = 0}), 223, 1);
    const typLien lienGauche{nullptr, gauche, 85, 0};
    EXPECT_TRUE(s.ContextePermetPluriel(&lienGauche));
    SArbre* droite = Avec(N({.debut = 0, .categorieArbre = k}), N({.categorie = 5, .lexie = 284, .debut = 1}), 223, 2);
    const typLien lienDroite{nullptr, droite, 85, 0};
    EXPECT_FALSE(s.ContextePermetPluriel(&lienDroite));
}

}  // namespace
