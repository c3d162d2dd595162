// The determiner, number and quantity tests and their child callbacks, on
// fixture nodes whose children the analyser's builder attaches.

#include "engine/rules/predicates/DeterminantsNombres.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

using tetes_essai::Tete;

class DeterminantsNombres : public CandidatTetesEssai {
protected:
    SArbre* Determinant(std::vector<TraitLexie> traits, uint16_t nombre = 0, int lexie = 0)
    {
        return N({.categorie = 53, .lexie = lexie, .traits = std::move(traits), .debut = 0, .nombre = nombre});
    }
    // A noun at token 1 determined by `determinant`.
    SArbre* Determine(SArbre* determinant, std::vector<TraitLexie> traits = {}, std::vector<SememeLexie> sens = {})
    {
        return Reel(N({.traits = std::move(traits), .sens = std::move(sens), .debut = 1}), determinant, 110);
    }
};

TEST_F(DeterminantsNombres, NumeralDeterminersByTraitOrLexeme)
{
    // Node category 113 on lexeme 200, without any trait.
    EXPECT_TRUE(EstDeterminantNumeral(N({.categorie = 108, .lexie = 200, .categorieArbre = 113})));
    EXPECT_FALSE(EstDeterminantNumeral(N({.categorie = 108, .lexie = 200, .categorieArbre = 112})));
    for (uint16_t t : {1066, 1064, 1072, 1068, 1067}) EXPECT_TRUE(EstDeterminantNumeral(Determinant({T(t)}))) << t;
    EXPECT_FALSE(EstDeterminantNumeral(Determinant({T(1069)})));
    // Trait 1080 only without a child of function 156.
    EXPECT_TRUE(EstDeterminantNumeral(Determinant({T(1080)})));
    EXPECT_FALSE(EstDeterminantNumeral(Reel(Determinant({T(1080)}), F(6, 1), 156)));
    EXPECT_FALSE(EstDeterminantNumeral(nullptr));
    // The narrower families.
    EXPECT_TRUE(EstDeterminantNumeral1066Ou1068(Determinant({T(1068)})));
    EXPECT_FALSE(EstDeterminantNumeral1066Ou1068(Determinant({T(1064)})));
    EXPECT_TRUE(EstDeterminantNumeral1066Ou1068Rappel(nullptr, Determinant({T(1066)})));
    EXPECT_FALSE(EstDeterminantNumeral1066Ou1068Rappel(Determinant({T(1066)}), F(45)));
    EXPECT_TRUE(EstDeterminantNumeralOuCardinalNonChiffre(Determinant({T(1072)})));
    EXPECT_TRUE(EstDeterminantNumeralOuCardinalNonChiffre(N({.categorie = 69, .valeur = 3})));
    EXPECT_FALSE(EstDeterminantNumeralOuCardinalNonChiffre(N({.categorie = 70, .valeur = 3})));  // in digits
    EXPECT_TRUE(EstNomPropre68Trait1218(N({.categorie = 68, .traits = {T(1218)}, .forme = "Paris"})));
    EXPECT_FALSE(EstNomPropre68Trait1218(N({.categorie = 45, .traits = {T(1218)}})));
}

TEST_F(DeterminantsNombres, PluralQuantities)
{
    // Trait 1066 and plural; lexeme 510; node category 63; a cardinal of
    // any number.
    EXPECT_TRUE(EstQuantitePlurielle(N({.categorie = 53, .traits = {T(1066)}, .nombre = 2})));
    EXPECT_FALSE(EstQuantitePlurielle(N({.categorie = 53, .traits = {T(1066)}, .nombre = 1})));
    EXPECT_TRUE(EstQuantitePlurielle(N({.categorie = 35, .lexie = 510})));
    EXPECT_TRUE(EstQuantitePlurielle(N({.categorie = 45, .categorieArbre = 63})));
    for (uint16_t nombre : {0, 1, 2, 3})
        EXPECT_TRUE(EstQuantitePlurielle(N({.categorie = 69, .nombre = nombre, .valeur = 4}))) << nombre;
    // A singular node without trait 1072 is not; neither is a node of both
    // numbers.
    EXPECT_FALSE(EstQuantitePlurielle(N({.categorie = 53, .nombre = 1})));
    EXPECT_FALSE(EstQuantitePlurielle(N({.categorie = 53, .traits = {T(1068)}, .nombre = 1})));
    EXPECT_FALSE(EstQuantitePlurielle(N({.categorie = 53, .traits = {T(1072)}, .nombre = 3})));
}

TEST_F(DeterminantsNombres, Lexeme287AfterAQuantity)
{
    Analyseur::Courant courant(&analyseur);
    SArbre* de = N({.categorie = 6, .lexie = 287, .debut = 2});
    auto essai = [&](SArbre* noeud) {
        CandidatArbre* c = DonneCandidatCourant();
        c->Reinitialise();
        const bool r = EstLexie287SansFilsApresQuantite(noeud, de);
        return std::pair(r, c->marquesEtatAAjouter);
    };
    // A singular trait-1066 determiner with trait 2030: the second mark.
    EXPECT_EQ(essai(Determine(Determinant({T(1066)}, 1), {T(2030)})), std::pair(true, uint64_t{0x80000}));
    // Plural: without it.
    EXPECT_EQ(essai(Determine(Determinant({T(1066)}, 2), {T(2030)})), std::pair(true, uint64_t{0}));
    // Semantic trait 1702 instead of trait 2030: no mark.
    EXPECT_EQ(essai(Determine(Determinant({T(1066)}, 1), {}, {S(0, 1702)})), std::pair(true, uint64_t{0}));
    EXPECT_EQ(essai(Determine(Determinant({T(1066)}, 1))), std::pair(false, uint64_t{0}));
    // Determiners accepted at once: lexeme 307, a cardinal, 1064 singular,
    // trait 1068.
    EXPECT_TRUE(essai(Determine(Determinant({}, 0, 307))).first);
    EXPECT_TRUE(essai(Determine(N({.categorie = 69, .valeur = 3}))).first);
    EXPECT_TRUE(essai(Determine(Determinant({T(1064)}, 1))).first);
    EXPECT_FALSE(essai(Determine(Determinant({T(1064)}, 2))).first);
    EXPECT_TRUE(essai(Determine(Determinant({T(1068)}))).first);
    // Without a determiner, after a marked node or before a node with
    // children.
    EXPECT_FALSE(essai(F(45, 1)).first);
    SArbre* marque = Determine(Determinant({T(1068)}));
    marque->MetsMarques(0x100000);
    EXPECT_FALSE(essai(marque).first);
    EXPECT_FALSE(EstLexie287SansFilsApresQuantite(Determine(Determinant({T(1068)})),
                                                  Reel(N({.categorie = 6, .lexie = 287, .debut = 2}), F(45, 3), 91)));
}

TEST_F(DeterminantsNombres, QuantifiableNouns)
{
    // A right child of function 85 in class 634 is enough, without a
    // determiner.
    EXPECT_TRUE(EstNomQuantifiable(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 391}), 85)));
    EXPECT_FALSE(EstNomQuantifiable(Reel(F(45, 0), N({.debut = 1, .categorieArbre = 407}), 85)));
    EXPECT_TRUE(EstNomQuantifiable(N({.categorie = 87})));
    EXPECT_TRUE(EstNomQuantifiable(N({.traits = {T(996)}})));
    EXPECT_TRUE(EstNomQuantifiable(N({.traits = {T(194)}})));  // the traits of a quantity noun
    EXPECT_FALSE(EstNomQuantifiable(F(45)));
    EXPECT_FALSE(EstNomQuantifiable(nullptr));
}

TEST_F(DeterminantsNombres, Lexeme871AndTheQuantifier197)
{
    // Lexeme 871 with a singular determiner of lexeme 116 at the sentence
    // start.
    EXPECT_TRUE(EstLexie871Determine116OuQuantifie(
        Reel(N({.lexie = 871, .debut = 1}), N({.categorie = 53, .lexie = 116, .debut = 0, .nombre = 1}), 110)));
    EXPECT_FALSE(EstLexie871Determine116OuQuantifie(
        Reel(N({.lexie = 871, .debut = 1}), N({.categorie = 53, .lexie = 116, .debut = 0, .nombre = 2}), 110)));
    // A quantifier 197 with a plural determiner of trait 1066.
    auto quantifie = [&](uint16_t nombre) {
        SArbre* n = Reel(N({.debut = 2}), N({.categorie = 53, .traits = {T(1066)}, .debut = 1, .nombre = nombre}), 110);
        return Reel(n, F(35, 0), 197);
    };
    EXPECT_TRUE(EstLexie871Determine116OuQuantifie(quantifie(2)));
    EXPECT_FALSE(EstLexie871Determine116OuQuantifie(quantifie(1)));
}

TEST_F(DeterminantsNombres, Trait2058OrLexeme1156BeforeLexeme189)
{
    SArbre* avec1072 = Reel(N({.lexie = 1156, .debut = 3}), N({.categorie = 53, .traits = {T(1072)}, .debut = 2}), 110);
    EXPECT_TRUE(EstTrait2058OuLexie1156Determine1072(avec1072));
    EXPECT_TRUE(EstTrait2058OuLexie1156Determine1072(N({.traits = {T(2058)}})));
    EXPECT_FALSE(EstTrait2058OuLexie1156Determine1072(N({.lexie = 1156})));
    // The node of lexeme 189, or with it at its right edge, before the other.
    EXPECT_TRUE(PrecedeNomTrait2058AvecLexie189(N({.lexie = 189, .debut = 0}), avec1072));
    EXPECT_TRUE(PrecedeNomTrait2058AvecLexie189(Reel(F(45, 0), N({.lexie = 189, .debut = 1}), 137), avec1072));
    EXPECT_FALSE(PrecedeNomTrait2058AvecLexie189(F(45, 0), avec1072));
    EXPECT_FALSE(PrecedeNomTrait2058AvecLexie189(N({.lexie = 189, .debut = 5}), avec1072));  // after it
}

TEST_F(DeterminantsNombres, CallbacksOnAChildAndItsFunction)
{
    auto pluriel = [&](uint16_t personnes) {
        return N({.categorie = 53, .traits = {T(1072)}, .personnes = personnes});
    };
    // The agreement value read is the lexeme's; a fixture word without one
    // answers 0.
    EXPECT_FALSE(EstDeterminant110Trait1072Pluriel(pluriel(0), 110));
    EXPECT_FALSE(EstDeterminant110Trait1072Pluriel(pluriel(1), 111));
    EXPECT_FALSE(EstDeterminant110Trait1072Pluriel(nullptr, 110));
    // Function 268 on a node ending at its head with a cardinal determiner.
    SArbre* cardinal = Reel(F(45, 1), N({.categorie = 69, .debut = 0, .valeur = 3}), 110);
    EXPECT_TRUE(AdmetFonction268Ou52SurCardinal(cardinal, 268));
    EXPECT_FALSE(AdmetFonction268Ou52SurCardinal(cardinal, 52));  // 52 needs a sense of 1862
    SArbre* sens1862 = Reel(N({.sens = {S(0, 1862)}, .debut = 1}), N({.categorie = 53, .traits = {T(1080)}}), 110);
    EXPECT_TRUE(AdmetFonction268Ou52SurCardinal(sens1862, 52));
    EXPECT_FALSE(AdmetFonction268Ou52SurCardinal(Reel(cardinal, F(51, 2), 137), 268));  // a right child
    EXPECT_FALSE(AdmetFonction268Ou52SurCardinal(F(45, 1), 268));                       // no determiner
}

TEST_F(DeterminantsNombres, Lexeme206OrADeterminerOfTrait1066)
{
    // Lexeme 206 of degree 1 to 4.
    EXPECT_TRUE(EstLexie206OuDeterminant1066Sans277(N({.categorie = 35, .lexie = 206, .sorte = 2})));
    EXPECT_FALSE(EstLexie206OuDeterminant1066Sans277(N({.categorie = 35, .lexie = 206})));
    EXPECT_TRUE(EstLexie206OuDeterminant1066Sans277(N({.categorie = 148})));
    EXPECT_TRUE(EstLexie206OuDeterminant1066Sans277(Determinant({T(1066)})));
    EXPECT_FALSE(EstLexie206OuDeterminant1066Sans277(Determinant({T(1064)})));
    EXPECT_FALSE(EstLexie206OuDeterminant1066Sans277(nullptr));
}

TEST_F(DeterminantsNombres, CardinalOrSingularDeterminer1064)
{
    EXPECT_TRUE(EstCardinalOuTrait1064Singulier(N({.categorie = 71, .valeur = 12})));
    EXPECT_TRUE(EstCardinalOuTrait1064Singulier(Determinant({T(1064)}, 1)));
    EXPECT_FALSE(EstCardinalOuTrait1064Singulier(Determinant({T(1064)}, 2)));
    EXPECT_TRUE(EstCardinalOuTrait1064Singulier(Determinant({T(1074)}, 2)));
    // A complement 137 of trait 975 and such an other node.
    SArbre* n = Reel(F(45, 0), N({.categorie = 51, .traits = {T(975)}, .debut = 1}), 137);
    EXPECT_TRUE(AComplement137Trait975EtCardinal(n, N({.categorie = 71, .debut = 2})));
    EXPECT_FALSE(AComplement137Trait975EtCardinal(n, F(45, 2)));
    EXPECT_FALSE(AComplement137Trait975EtCardinal(Reel(F(45, 0), F(51, 1), 137), N({.categorie = 71, .debut = 2})));
}

}  // namespace
