// The comma pauses by node category: the classes and lists that admit one,
// the narrower list of a pause taken inside the node, the nodes that refuse
// one, and the preposition of lexeme 555 or 284 with its modifier of trait
// 1022 in the middle of the sentence. Sentence bounds: a node starting at
// token 0 starts the sentence, one ending at the candidate's token count
// ends it.

#include <gtest/gtest.h>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

using tetes_essai::Tete;

class PausesCategories : public TetesEssai {
protected:
    void SetUp() override
    {
        TetesEssai::SetUp();
        DonneCandidatCourant()->Reinitialise();
        DonneCandidatCourant()->nbJetons = 6;
    }
    void TearDown() override
    {
        DonneCandidatCourant()->Reinitialise();
        TetesEssai::TearDown();
    }
    // A node of that category in the middle of the sentence.
    SArbre* Noeud(uint16_t categorie, uint16_t motCategorie = 45, int debut = 2)
    {
        return N({.categorie = motCategorie, .debut = debut, .categorieArbre = categorie});
    }
};

TEST_F(PausesCategories, CategoriesThatAdmitAPause)
{
    struct Cas {
        uint16_t categorie;
        bool attendu;
    };
    const Cas cas[] = {
        {489, true},   // class 622, not 624
        {491, false},  // class 622 and 624
        {492, false},  // class 622 but excluded, in no other listed class
        {45, true},   {151, true}, {1, true},   {469, true}, {319, true}, {36, true},
        {428, true},  {431, true}, {434, true}, {535, true}, {53, false}, {287, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(AdmetPauseSelonCategorie(Noeud(c.categorie)), c.attendu) << c.categorie;
    EXPECT_TRUE(EstCategorieDeClasse(489, 622) && !EstCategorieDeClasse(489, 624));
    EXPECT_TRUE(EstCategorieDeClasse(491, 622) && EstCategorieDeClasse(491, 624));
    EXPECT_TRUE(EstCategorieDeClasse(492, 622));
    EXPECT_FALSE(AdmetPauseSelonCategorie(nullptr));
}

TEST_F(PausesCategories, Category287NeedsARightChildOfFunction136)
{
    EXPECT_FALSE(AdmetPauseSelonCategorie(Noeud(287)));
    EXPECT_TRUE(AdmetPauseSelonCategorie(Reel(Noeud(287), F(45, 3), 136)));
    EXPECT_FALSE(AdmetPauseSelonCategorie(Reel(Noeud(287), F(45, 3), 137)));
}

TEST_F(PausesCategories, EveryCategoryIsAnsweredWithinTheTable)
{
    // Each answer is the union of the steps: classes, lists, 287 and the
    // lexeme cases; no category outside the class table is read past it.
    int admises = 0;
    for (uint16_t c = 0; c <= 575; ++c) admises += AdmetPauseSelonCategorie(Noeud(c)) ? 1 : 0;
    EXPECT_GT(admises, 100);
    EXPECT_LT(admises, 576);
    EXPECT_FALSE(AdmetPauseSelonCategorie(Noeud(1023)));
}

TEST_F(PausesCategories, LexemeCasesOfCategories37And30)
{
    EXPECT_TRUE(AdmetPauseSelonCategorie(N({.categorie = 35, .lexie = 326, .debut = 0, .categorieArbre = 37})));
    EXPECT_FALSE(AdmetPauseSelonCategorie(N({.categorie = 35, .lexie = 326, .debut = 2, .categorieArbre = 37})));
    EXPECT_TRUE(AdmetPauseSelonCategorie(N({.categorie = 35, .lexie = 876, .debut = 2, .categorieArbre = 30})));
    EXPECT_FALSE(AdmetPauseSelonCategorie(N({.categorie = 35, .lexie = 877, .debut = 2, .categorieArbre = 30})));
}

TEST_F(PausesCategories, StrictListAndTheLoneInterjection)
{
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(Noeud(45)));
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(Noeud(121)));
    EXPECT_FALSE(AdmetPauseSelonCategorieStricte(Noeud(36)));  // the wide list only
    EXPECT_FALSE(AdmetPauseSelonCategorieStricte(nullptr));
    // Category 1 at the sentence start whose only right child (function 35)
    // ends the sentence: refused.
    auto interjection = [&](int debut, int finFils, uint16_t fonction) {
        SArbre* n = N({.categorie = 1, .debut = debut});
        SArbre* fils = N({.categorie = 35, .debut = debut + 1});
        fils->MetsEtendue(static_cast<uint32_t>(debut + 1), static_cast<uint32_t>(finFils));
        return Reel(n, fils, fonction);
    };
    EXPECT_FALSE(AdmetPauseSelonCategorieStricte(interjection(0, 6, 35)));
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(interjection(1, 6, 35)));           // not at the start
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(interjection(0, 4, 35)));           // the child does not end it
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(interjection(0, 6, 36)));           // another function
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(N({.categorie = 1, .debut = 0})));  // no right child
}

TEST_F(PausesCategories, PronounsBetween12And227)
{
    // 131 whose complement 91 is a node 250 of lexeme 277 with children 227.
    auto pronom = [&](uint16_t categorie, uint16_t categorieComplement, uint16_t fonctionDuFils) {
        SArbre* complement = N({.categorie = 35, .lexie = 277, .debut = 3, .categorieArbre = categorieComplement});
        complement = Reel(complement, F(4, 4), fonctionDuFils);
        return Reel(N({.categorie = 131, .debut = 2, .categorieArbre = categorie}), complement, 91);
    };
    EXPECT_TRUE(EstNoeud131Ou132OuTrait1418Entre12Et227(pronom(131, 250, 227)));
    EXPECT_TRUE(EstNoeud131Ou132OuTrait1418Entre12Et227(pronom(132, 250, 227)));
    EXPECT_FALSE(EstNoeud131Ou132OuTrait1418Entre12Et227(pronom(133, 250, 227)));
    EXPECT_FALSE(EstNoeud131Ou132OuTrait1418Entre12Et227(pronom(131, 251, 227)));
    EXPECT_FALSE(EstNoeud131Ou132OuTrait1418Entre12Et227(pronom(131, 250, 23)));
    EXPECT_FALSE(EstNoeud131Ou132OuTrait1418Entre12Et227(Noeud(131)));  // no complement 91
    // 129 needs a head word of trait 1418.
    SArbre* complement = Reel(N({.categorie = 35, .lexie = 234, .debut = 3, .categorieArbre = 250}), F(4, 4), 227);
    EXPECT_TRUE(EstNoeud131Ou132OuTrait1418Entre12Et227(
        Reel(N({.categorie = 129, .traits = {T(1418)}, .debut = 2}), complement, 91)));
    EXPECT_FALSE(EstNoeud131Ou132OuTrait1418Entre12Et227(Reel(N({.categorie = 129, .debut = 2}), complement, 91)));
    // The wide and the strict lists admit it.
    EXPECT_TRUE(AdmetPauseSelonCategorie(pronom(131, 250, 227)));
    EXPECT_TRUE(AdmetPauseSelonCategorieStricte(pronom(131, 250, 227)));
}

TEST_F(PausesCategories, NodesThatRefuseAPause)
{
    SArbre* marque = Noeud(45);
    marque->MetsMarquesEtat(0x100);
    EXPECT_TRUE(EstNoeudRefusantPause(marque));
    EXPECT_TRUE(EstNoeudRefusantPause(N({.lexie = 1020, .debut = 2, .categorieArbre = 511})));
    EXPECT_FALSE(EstNoeudRefusantPause(N({.lexie = 1020, .debut = 2, .categorieArbre = 407})));
    EXPECT_TRUE(EstNoeudRefusantPause(N({.categorie = 121, .lexie = 502, .debut = 2})));
    EXPECT_TRUE(EstNoeudRefusantPause(N({.traits = {T(1197)}, .debut = 2})));
    EXPECT_TRUE(EstNoeudRefusantPause(N({.lexie = 271, .debut = 2})));
    EXPECT_FALSE(EstNoeudRefusantPause(Reel(N({.lexie = 271, .debut = 2}), F(51, 3), 137)));
    EXPECT_FALSE(EstNoeudRefusantPause(Noeud(45)));
    EXPECT_FALSE(EstNoeudRefusantPause(nullptr));
    // Category 38 is refused unless it starts the sentence with another
    // reading of lexeme 950 (none here).
    EXPECT_TRUE(EstNoeudRefusantPause(N({.categorie = 35, .debut = 0, .categorieArbre = 38})));
    EXPECT_TRUE(EstNoeudRefusantPause(N({.categorie = 35, .debut = 2, .categorieArbre = 38})));
}

TEST_F(PausesCategories, TheModifierOfLexeme555InTheMiddle)
{
    auto modifieur = [&](int debut) { return N({.categorie = 35, .traits = {T(1022)}, .debut = debut}); };
    SArbre* p = N({.categorie = 4, .lexie = 555, .debut = 2});
    EXPECT_TRUE(EstLexie555Ou284AvecModifieur1022EnMilieu(p, modifieur(1)));
    // The modifier starts the sentence.
    EXPECT_FALSE(EstLexie555Ou284AvecModifieur1022EnMilieu(p, modifieur(0)));
    // The preposition ends it.
    EXPECT_FALSE(
        EstLexie555Ou284AvecModifieur1022EnMilieu(N({.categorie = 4, .lexie = 555, .debut = 5}), modifieur(4)));
    EXPECT_FALSE(
        EstLexie555Ou284AvecModifieur1022EnMilieu(N({.categorie = 4, .lexie = 556, .debut = 2}), modifieur(1)));
    EXPECT_FALSE(EstLexie555Ou284AvecModifieur1022EnMilieu(p, N({.categorie = 35, .debut = 1})));
    EXPECT_FALSE(EstLexie555Ou284AvecModifieur1022EnMilieu(p, nullptr));
    // The preposition node itself, or the introducer of another node.
    SArbre* preposition = Reel(N({.categorie = 4, .lexie = 284, .debut = 2}), modifieur(1), 23);
    EXPECT_TRUE(IntroducteurEstLexie555Ou284AvecModifieur1022(preposition));
    EXPECT_TRUE(EstNoeudRefusantPause(preposition));
    SArbre* groupe = Reel(N({.categorie = 45, .debut = 3, .categorieArbre = 407}), preposition, 223);
    EXPECT_TRUE(IntroducteurEstLexie555Ou284AvecModifieur1022(groupe));
    EXPECT_FALSE(IntroducteurEstLexie555Ou284AvecModifieur1022(Noeud(407)));
    EXPECT_FALSE(IntroducteurEstLexie555Ou284AvecModifieur1022(N({.categorie = 4, .lexie = 284, .debut = 2})));
}

}  // namespace
