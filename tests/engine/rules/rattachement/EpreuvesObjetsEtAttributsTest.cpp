// The tests of the predicates of objects and attributes on the right of a
// verbal head: the function-46 child that blocks an attachment with its
// weights, the subject after a participle, the adjective at the head's right
// end, the numeral attributes, the words after a dependant and the search
// callbacks.

#include "engine/rules/rattachement/EpreuvesObjetsEtAttributs.h"

#include <gtest/gtest.h>

#include "tests/engine/predicates/NoeudsEssai.h"
#include "tests/engine/rules/rattachement/ObjetsAttributsEssai.h"

namespace {

using tetes_essai::Tete;

class EpreuvesObjetsEtAttributs : public ObjetsAttributsEssai {
protected:
    // A verb at token 1 with a right child P of function 46 at token 2 (its
    // entry marked when asked), and with a child 165 at token 0 when given.
    SArbre* Tete46(Tete tete, Tete p, bool marque = false, const Tete* fils165 = nullptr)
    {
        SArbre* h = Reel(N(tete), N(p), 46, marque);
        if (fils165 != nullptr) h = Reel(h, N(*fils165), 165);
        return h;
    }
};

TEST_F(EpreuvesObjetsEtAttributs, TheFunction46ChildThatBlocksAnAttachment)
{
    const Tete verbe{.categorie = 151, .debut = 1};
    const Tete p{.categorie = 45, .debut = 2};
    SArbre* apres = F(45, 3);  // starts where P ends
    SArbre* loin = F(405, 4);  // does not
    // No child 46: nothing blocks.
    EXPECT_EQ(Pese([&] { return Fils46BloqueRattachement(F(151, 1), apres); }), (Reponse{false, 128}));
    // A marked child 46 lets the attachment stand before any weight.
    EXPECT_EQ(Pese([&] { return Fils46BloqueRattachement(Tete46(verbe, p, true), apres); }), (Reponse{false, 128}));
    // A head of lexeme 110 blocks, marked child or not; so does a dependant
    // of category 456.
    EXPECT_TRUE(Fils46BloqueRattachement(Tete46({.categorie = 151, .lexie = 110, .debut = 1}, p, true), apres));
    EXPECT_TRUE(Fils46BloqueRattachement(Tete46(verbe, p), F(456, 3)));
    EXPECT_FALSE(Fils46BloqueRattachement(Tete46(verbe, p), F(494, 3)));
    EXPECT_FALSE(Fils46BloqueRattachement(Tete46(verbe, {.categorie = 123, .debut = 2}), apres));
    // A child 165 of word category 108 blocks; of another category it
    // weighs 30 % and the later steps follow: lexeme 515 right before a
    // dependant without flag 0x400 blocks, else the last step weighs 50 %.
    const Tete le{.categorie = 108, .debut = 0};
    const Tete autre{.categorie = 113, .debut = 0};
    EXPECT_TRUE(Fils46BloqueRattachement(Tete46(verbe, p, false, &le), apres));
    EXPECT_EQ(Pese([&] {
                  return Fils46BloqueRattachement(
                      Tete46(verbe, {.categorie = 45, .lexie = 515, .debut = 2}, false, &autre), apres);
              }),
              (Reponse{true, 38}));
    EXPECT_EQ(Pese([&] { return Fils46BloqueRattachement(Tete46(verbe, p, false, &autre), loin); }),
              (Reponse{false, 19}));
    // The categories 364 and 351 let it stand without the last weight.
    EXPECT_EQ(Pese([&] { return Fils46BloqueRattachement(Tete46(verbe, {.categorie = 364, .debut = 2}), loin); }),
              (Reponse{false, 128}));
}

TEST_F(EpreuvesObjetsEtAttributs, TheSubjectAfterAParticiple)
{
    SArbre* verbe = F(151, 1);
    EXPECT_TRUE(SujetDroitPronominal113Ou122(verbe));
    EXPECT_FALSE(SujetDroitPronominal113Ou122(Reel(F(151, 1), F(45, 2), 270)));
    EXPECT_TRUE(SujetDroitPronominal113Ou122(Reel(F(151, 1), F(113, 2), 270)));
    EXPECT_TRUE(SujetDroitPronominal113Ou122(Reel(F(151, 1), F(122, 2), 270)));
    EXPECT_TRUE(SujetDroitPronominal113Ou122(Reel(F(205, 1), F(45, 2), 270)));
}

TEST_F(EpreuvesObjetsEtAttributs, TheAdjectiveAtTheRightEndOfTheHead)
{
    SArbre* tete = F(151, 1);
    SArbre* adjectif = N({.categorie = 51, .traits = {T(2532)}, .debut = 2});
    SArbre* avecAdjectif = Reel(F(151, 1), adjectif, 45);
    SArbre* d = F(405, 3);
    EXPECT_TRUE(DernierNoeudAdjectifATrait(avecAdjectif->DonneDernierNoeud(), d, avecAdjectif, 2532));
    EXPECT_FALSE(DernierNoeudAdjectifATrait(avecAdjectif->DonneDernierNoeud(), d, avecAdjectif, 2481));
    EXPECT_FALSE(DernierNoeudAdjectifATrait(avecAdjectif->DonneDernierNoeud(), F(431, 3), avecAdjectif, 2532));
    EXPECT_FALSE(DernierNoeudAdjectifATrait(avecAdjectif->DonneDernierNoeud(), F(405, 4), avecAdjectif, 2532));
    // A dependant of 424: trait 2175 or 2532 and a head not of lexeme 110.
    EXPECT_TRUE(DernierNoeudAdjectifATrait(avecAdjectif->DonneDernierNoeud(), F(424, 3), avecAdjectif, 2532));
    SArbre* avoir = Reel(N({.categorie = 151, .lexie = 110, .debut = 1}),
                         N({.categorie = 51, .traits = {T(2532)}, .debut = 2}), 45);
    EXPECT_FALSE(DernierNoeudAdjectifATrait(avoir->DonneDernierNoeud(), F(424, 3), avoir, 2532));
    // A noun needs span flag 0x400; a marked child of the head is left out.
    SArbre* nom = Reel(F(151, 1), N({.categorie = 45, .traits = {T(2532)}, .debut = 2}), 74);
    EXPECT_FALSE(DernierNoeudAdjectifATrait(nom->DonneDernierNoeud(), d, nom, 2532));
    SArbre* marque = Reel(F(151, 1), N({.categorie = 51, .traits = {T(2532)}, .debut = 2}), 45, true);
    EXPECT_FALSE(DernierNoeudAdjectifATrait(marque->DonneDernierNoeud(), d, marque, 2532));
    EXPECT_FALSE(DernierNoeudAdjectifATrait(nullptr, d, tete, 2532));
}

TEST_F(EpreuvesObjetsEtAttributs, NumeralAttributes)
{
    EXPECT_TRUE(CompteAttributNumeral(N({.categorie = 45, .lexie = 1065})));
    EXPECT_TRUE(CompteAttributNumeral(Reel(F(45, 2), F(73, 1), 138)));
    EXPECT_TRUE(CompteAttributNumeral(Reel(F(45, 2), F(75, 1), 138)));
    EXPECT_FALSE(CompteAttributNumeral(Reel(F(45, 2), F(51, 1), 138)));
    EXPECT_FALSE(CompteAttributNumeral(nullptr));

    EXPECT_TRUE(AttributFinal511(N({.categorie = 73, .categorieArbre = 511})));
    EXPECT_FALSE(AttributFinal511(N({.categorie = 73})));
    EXPECT_FALSE(AttributFinal511(N({.categorie = 73, .traits = {T(1223)}, .categorieArbre = 511})));
    EXPECT_TRUE(AttributFinal511(N({.categorie = 45, .traits = {T(2529)}, .categorieArbre = 511})));
    EXPECT_FALSE(AttributFinal511(N({.categorie = 45, .categorieArbre = 511})));

    SArbre* verbe = Reel(F(151, 2), F(122, 1), 270);
    EXPECT_FALSE(SujetNonPronominal121_122_120(F(73, 3), verbe));
    EXPECT_TRUE(SujetNonPronominal121_122_120(F(73, 3), Reel(F(151, 2), F(45, 1), 270)));
    EXPECT_FALSE(SujetNonPronominal121_122_120(F(45, 3), F(151, 2)));
}

TEST_F(EpreuvesObjetsEtAttributs, AComplementRightAfterTheNoun)
{
    // A right child 85 of category 405 that starts where the noun's word
    // ends.
    EXPECT_TRUE(SuiviDePrepositionOuComplement85_87(Reel(F(45, 1), F(405, 2), 85)));
    EXPECT_TRUE(SuiviDePrepositionOuComplement85_87(Reel(F(45, 1), F(424, 2), 87)));
    EXPECT_TRUE(SuiviDePrepositionOuComplement85_87(Reel(F(45, 1), F(407, 2), 85)));  // class 636
    EXPECT_FALSE(SuiviDePrepositionOuComplement85_87(Reel(F(45, 1), F(346, 2), 85)));
    EXPECT_FALSE(SuiviDePrepositionOuComplement85_87(F(45, 1)));
}

TEST_F(EpreuvesObjetsEtAttributs, TheWordsAfterADependant)
{
    EXPECT_TRUE(MotCategorie35Recursif(Lecture(184)));
    EXPECT_TRUE(MotCategorie35Recursif(Lecture(6, {}, {}, tetes_essai::L(284))));
    EXPECT_FALSE(MotCategorie35Recursif(Lecture(45)));
    // Without the sentence's readings nothing follows: a preposition and an
    // adverb fail.
    EXPECT_FALSE(MotCategorie35Recursif(Lecture(5)));
    EXPECT_FALSE(MotCategorie35Recursif(Lecture(35)));
    EXPECT_FALSE(MotCategorie35Recursif(nullptr));
    EXPECT_FALSE(MotLexie166AvantNomDeSens(Lecture(6, {}, {}, tetes_essai::L(166))));
    EXPECT_FALSE(MotLexie166AvantNomDeSens(nullptr));
}

TEST_F(EpreuvesObjetsEtAttributs, TheSearchCallbacks)
{
    EXPECT_FALSE(Fonction59Categorie55Ou57(F(45), 59));
    EXPECT_FALSE(Fonction59Categorie55Ou57(F(55), 58));
    EXPECT_TRUE(NomTrait2529(N({.categorie = 45, .traits = {T(2529)}})));
    EXPECT_FALSE(NomTrait2529(N({.categorie = 51, .traits = {T(2529)}})));
    SArbre* relatif = N({.categorie = 145, .categorieArbre = 370});
    EXPECT_TRUE(NoeudSansDependantDroitCategorie370Relatif(relatif));
    EXPECT_FALSE(NoeudSansDependantDroitCategorie370Relatif(Reel(relatif, F(45, 1), 85)));
    EXPECT_FALSE(NoeudSansDependantDroitCategorie370Relatif(F(145)));
}

TEST_F(EpreuvesObjetsEtAttributs, APlainNodeIsNoCoordination)
{
    EXPECT_FALSE(CoordinationSansDernierMembreMarque(F(151, 1)));
    EXPECT_FALSE(CoordinationSansDernierMembreMarque(nullptr));
    SArbre* a = F(151, 0);
    SArbre* b = F(151, 2);
    Coordonnant* c = noeuds_essai::Coordination(tas, a, F(157, 1), b);
    EXPECT_TRUE(CoordinationSansDernierMembreMarque(c));
}

}  // namespace
