// The tests of the attachment predicates of attribute adjectives, inverted
// subjects, infinitive subjects, nouns, interrogative adverbs, quantity
// phrases and the categories 343, 380, 634 and 636 on fixture nodes: the
// relations each lets stand, the weight it leaves, the marks and the
// category it gives the candidate.

#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"

#include <gtest/gtest.h>

#include "engine/parse/PonderationCandidat.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "tests/engine/rules/rattachement/ObjetsAttributsEssai.h"

namespace {

using tetes_essai::Tete;

class RattachementsAdjectifsEtSujets : public ObjetsAttributsEssai {};

TEST_F(RattachementsAdjectifsEtSujets, TheSubjectAfterItsVerb)
{
    Phrase(10);
    // A head that is not a finite verb fails the subject test after the
    // weight step of relation 0.
    SArbre* tete = F(151, 1);
    SArbre* sujet = F(45, 2);
    EXPECT_EQ(Demande(&RattacheADroite127, tete, sujet, 0), (Reponse{false, 96}));
    EXPECT_EQ(Demande(&RattacheADroite127, tete, sujet, 1), (Reponse{true, 128}));
    EXPECT_EQ(Demande(&RattacheADroite127, tete, sujet, 2), (Reponse{true, 128}));
    EXPECT_FALSE(Demande(&RattacheADroite127, F(205, 1), sujet, 2).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite127, Reel(F(151, 1), F(45, 2), 258), F(45, 3), 8).accepte);
    EXPECT_EQ(Admises(&RattacheADroite127, tete, sujet), M({1, 2, 8}));
    // 144: the subject test decides relation 0 before its weight.
    EXPECT_EQ(Demande(&RattacheADroite144, tete, sujet, 0), (Reponse{false, 128}));
    EXPECT_EQ(Admises(&RattacheADroite144, tete, sujet), M({1, 2, 8}));
    EXPECT_EQ(Admises(&RattacheADroite144, F(205, 1), sujet), M({1}));
}

TEST_F(RattachementsAdjectifsEtSujets, AnInfinitiveSubjectLeftOfItsHead)
{
    SArbre* tete = F(151, 2);
    SArbre* infinitif = N({.categorie = 151, .debut = 1, .modes = 16});
    EXPECT_EQ(Admises(&RattacheAGauche151, tete, infinitif), M({0}));
    EXPECT_EQ(Demande(&RattacheAGauche151, tete, infinitif, 0), (Reponse{true, 128}));
    // The mood is exactly 16; mark 0x1000 of the head's second word refuses.
    EXPECT_FALSE(Demande(&RattacheAGauche151, tete, N({.categorie = 151, .debut = 1, .modes = 17}), 0).accepte);
    SArbre* marquee = F(151, 2);
    marquee->MetsMarquesEtat(0x1000);
    EXPECT_FALSE(Demande(&RattacheAGauche151, marquee, infinitif, 0).accepte);
    // Lexeme 189 needs a dependant.
    EXPECT_FALSE(
        Demande(&RattacheAGauche151, tete, N({.categorie = 151, .lexie = 189, .debut = 1, .modes = 16}), 0).accepte);
    // A reading of level 1-4 whose node weighs 83: 40 %, unless the head
    // has trait 2496.
    SArbre* niveau = N({.categorie = 151, .debut = 1, .modes = 16, .sorte = 2});
    niveau->MetsPoids(83);
    EXPECT_EQ(Demande(&RattacheAGauche151, tete, niveau, 0), (Reponse{true, 51}));
    EXPECT_EQ(Demande(&RattacheAGauche151, N({.categorie = 151, .traits = {T(2496)}, .debut = 2}), niveau, 0),
              (Reponse{true, 128}));
    niveau->MetsPoids(82);
    EXPECT_EQ(Demande(&RattacheAGauche151, tete, niveau, 0), (Reponse{true, 128}));
    // The subject of a verb of the third person only («ajuster la commandes»:
    // «commandes», of the second person alone, is no verb of «ajuster»).
    EXPECT_TRUE(
        Demande(&RattacheAGauche151, N({.categorie = 151, .debut = 2, .personnes = 4, .modes = 1}), infinitif, 0)
            .accepte);
    EXPECT_TRUE(
        Demande(&RattacheAGauche151, N({.categorie = 151, .debut = 2, .personnes = 5, .modes = 1}), infinitif, 0)
            .accepte);
    EXPECT_FALSE(
        Demande(&RattacheAGauche151, N({.categorie = 151, .debut = 2, .personnes = 2, .modes = 1}), infinitif, 0)
            .accepte);
    EXPECT_FALSE(
        Demande(&RattacheAGauche151, N({.categorie = 151, .debut = 2, .personnes = 3, .modes = 1}), infinitif, 0)
            .accepte);
}

TEST_F(RattachementsAdjectifsEtSujets, TheInterrogativeAdverb)
{
    Phrase(10);
    SArbre* etre = N({.categorie = 151, .lexie = 185, .debut = 1});
    SArbre* d525 = N({.categorie = 41, .lexie = 525, .debut = 2});
    SArbre* d529 = N({.categorie = 41, .lexie = 529, .debut = 2});
    EXPECT_FALSE(Demande(&RattacheADroite41, etre, d525, 9).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite41, etre, d525, 2).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite41, F(151, 1), d525, 2).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite41, F(151, 1), d529, 2).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite41, F(151, 1), d529, 9).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite41, F(151, 1), d525, 14).accepte);
    EXPECT_EQ(Admises(&RattacheADroite41, F(151, 1), F(41, 2)), M({1, 4, 6}));
    EXPECT_EQ(Admises(&RattacheAGauche41, F(151, 2), F(41, 1)), M({6}));
    // Lexeme 256 of node category 41 not ending the sentence: refused at
    // level 1-4, else 75 %.
    SArbre* niveau = N({.categorie = 41, .lexie = 256, .debut = 2, .sorte = 3});
    EXPECT_FALSE(Demande(&RattacheADroite41, F(151, 1), niveau, 6).accepte);
    EXPECT_EQ(Demande(&RattacheADroite41, F(151, 1), N({.categorie = 41, .lexie = 256, .debut = 2}), 6),
              (Reponse{true, 96}));
}

TEST_F(RattachementsAdjectifsEtSujets, TheRelationsOf343And380)
{
    SArbre* tete = F(151, 1);
    EXPECT_EQ(Admises(&RattacheADroite343, tete, F(343, 2)), M({1, 3, 4, 6, 8}));
    EXPECT_EQ(Admises(&RattacheADroite343, F(551, 1), F(343, 2)), M({1, 3, 4}));
    EXPECT_FALSE(Demande(&RattacheADroite343, F(551, 1), F(343, 2), 6).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite343, F(551, 1), F(343, 2), 3).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite343, tete, F(343, 2), 5).accepte);
    // A quantity phrase after its verb: no quantity analysis installed, the
    // short path accepts; never relation 0.
    EXPECT_EQ(Admises(&RattacheADroite380, tete, F(380, 2)), M({1, 6, 8, 14}));
}

TEST_F(RattachementsAdjectifsEtSujets, AnAuxiliaryOfLexeme185GivesTheMarkOfRelation1)
{
    SArbre* etre = N({.categorie = 206, .lexie = 185, .debut = 2});
    SArbre* tete = Reel(N({.categorie = 208, .debut = 3}), etre, 47);
    SArbre* la = F(148, 1);
    Frais();
    const bool marque = AjouteMarqueSiCompatible(4, tete);
    Frais();
    EXPECT_EQ(RattacheAGauche148(tete, la, 1), marque);
    EXPECT_EQ(DonneCandidatCourant()->marquesAAjouter & 4, marque ? 4u : 0u);
    // Without an auxiliary of 185: true, no mark.
    Frais();
    EXPECT_TRUE(RattacheAGauche148(F(151, 2), la, 1));
    EXPECT_EQ(DonneCandidatCourant()->marquesAAjouter, 0u);
    EXPECT_EQ(Admises(&RattacheAGauche148, F(151, 2), la), M({1, 2, 8}));
    EXPECT_EQ(Admises(&RattacheAGauche148, F(205, 2), la), M({1, 2}));
}

TEST_F(RattachementsAdjectifsEtSujets, APersonalPronounIsNeverASubject)
{
    Phrase(10);
    SArbre* tete = F(151, 2);
    SArbre* me = F(108, 1);
    EXPECT_EQ(Admises(&Rattache108, tete, me), M({1, 3, 5}));
    SArbre* marquee = F(151, 2);
    marquee->MetsMarques(0x8);
    EXPECT_EQ(Admises(&Rattache108, marquee, me), M({1, 3}));
    // Lexeme 249 at the start before a head whose auxiliary (110) is of
    // number 2 and person 1: the head's mark 0x1000 answers.
    SArbre* nous = N({.categorie = 108, .lexie = 249, .debut = 0});
    auto tete110 = [&](uint64_t marques) {
        SArbre* v = Reel(N({.categorie = 208, .debut = 2}),
                         N({.categorie = 206, .lexie = 110, .debut = 1, .nombre = 2, .personnes = 1}), 47);
        v->MetsMarques(marques);
        return v;
    };
    EXPECT_FALSE(Demande(&Rattache108, tete110(0), nous, 1).accepte);
    EXPECT_TRUE(Demande(&Rattache108, tete110(0x1000), nous, 1).accepte);
    EXPECT_FALSE(Demande(&Rattache108, tete110(0x1000), nous, 0).accepte);
}

TEST_F(RattachementsAdjectifsEtSujets, TheCategoryAndWeightsOf636)
{
    Phrase(10);
    SArbre* tete = F(151, 1);
    SArbre* d = F(636, 2);
    // Before a pronoun of lexeme 119 after a noun of semantic trait 1862
    // introduced by a word of category 8: only relation 4, at 85 %.
    SArbre* introduit = Reel(N({.categorie = 45, .sens = {S(0, 1862)}, .debut = 3}), F(8, 2), 227);
    SArbre* avecIntroduit = Reel(F(151, 1), introduit, 85);
    SArbre* pronom = N({.categorie = 119, .debut = 4, .categorieArbre = 636});
    EXPECT_EQ(Demande(&RattacheADroite636, avecIntroduit, pronom, 4), (Reponse{true, 108}));
    EXPECT_EQ(Admises(&RattacheADroite636, avecIntroduit, pronom), M({4}));
    // Relation 6 on a plain head: the head's category for the new node.
    EXPECT_EQ(Demande(&RattacheADroite636, tete, d, 6), (Reponse{true, 128}));
    EXPECT_EQ(CategorieCandidat(), 151);
    EXPECT_EQ(Admises(&RattacheADroite636, tete, d), M({2, 4, 6, 8, 9}));
    EXPECT_EQ(Admises(&RattacheADroite636, F(551, 1), d), M({4, 6}));
    // 412 refuses 2 and 9; the marks 0x18F00000 refuse 2, 4, 8, 9.
    EXPECT_EQ(Admises(&RattacheADroite636, tete, F(412, 2)), M({4, 6, 8}));
    SArbre* marque = F(636, 2);
    marque->MetsMarques(0x100000);
    EXPECT_EQ(Admises(&RattacheADroite636, tete, marque), M({6}));
    // A head of lexeme 110: relation 2 needs the determined object of 397;
    // relation 4 with relation 1 still open: 75 %.
    SArbre* avoir = AvecCoocs(N({.categorie = 151, .lexie = 110, .debut = 1}), 2, 0);
    EXPECT_FALSE(Demande(&RattacheADroite636, avoir, d, 2).accepte);
    EXPECT_EQ(Demande(&RattacheADroite636, avoir, d, 4), (Reponse{true, 96}));
    // Lexeme 185 in a compound tense with a child 187 before a noun
    // complement: category 297 for relation 6 only.
    SArbre* etait =
        Reel(N({.categorie = 151, .lexie = 185, .debut = 2, .nombre = 1, .personnes = 4, .modes = 1, .temps = 2}),
             F(35, 1), 187);
    EXPECT_EQ(Demande(&RattacheADroite636, etait, F(407, 3), 6), (Reponse{true, 128}));
    EXPECT_EQ(CategorieCandidat(), 297);
    EXPECT_EQ(Demande(&RattacheADroite636, etait, F(407, 3), 8), (Reponse{true, 128}));
    EXPECT_EQ(CategorieCandidat(), 151);
}

TEST_F(RattachementsAdjectifsEtSujets, PlacesAndComplementsOf634)
{
    SArbre* tete = AvecCoocs(F(151, 1), 8, 0);
    EXPECT_EQ(Demande(&RattacheADroite634, tete, F(634, 2), 6), (Reponse{true, 115}));
    EXPECT_EQ(Demande(&RattacheADroite634, F(151, 1), F(634, 2), 14), (Reponse{true, 128}));
    EXPECT_EQ(Demande(&RattacheADroite634, F(151, 1), F(634, 2), 3), (Reponse{true, 128}));
    SArbre* marque = F(634, 2);
    marque->MetsMarques(0x8000000);
    EXPECT_EQ(Demande(&RattacheADroite634, F(151, 1), marque, 3), (Reponse{true, 83}));
    // A determined noun group (a right child 92) without the complements 85,
    // 87, 137, 248, 206: 85 %.
    SArbre* determine = Reel(F(634, 2), F(45, 3), 92);
    EXPECT_EQ(Demande(&RattacheADroite634, F(151, 1), determine, 3), (Reponse{true, 108}));
    EXPECT_EQ(Demande(&RattacheADroite634, tete, determine, 6), (Reponse{true, 128}));
    SArbre* v995 = N({.categorie = 151, .lexie = 995, .debut = 1, .marques = 0x2});
    EXPECT_FALSE(Demande(&RattacheADroite634, v995, F(634, 2), 3).accepte);
    // Lexeme 185 refuses a dependant of category 397 but for relation 6.
    SArbre* etre = N({.categorie = 151, .lexie = 185, .debut = 1});
    EXPECT_EQ(Admises(&RattacheADroite634, etre, F(397, 2)), M({6}));
    EXPECT_EQ(Admises(&RattacheADroite634, F(151, 1), F(634, 2)), M({3, 6, 14}));
}

TEST_F(RattachementsAdjectifsEtSujets, ShortPredicatesOfThisFamily)
{
    Phrase(10);
    SArbre* tete = F(151, 1);
    // 35: the marks 0x18F00000 weigh 55 % under 185, 90 % otherwise.
    SArbre* adverbe = F(35, 2);
    adverbe->MetsMarques(0x10000000);
    EXPECT_EQ(Demande(&RattacheADroite35, tete, adverbe, 6), (Reponse{true, 115}));
    EXPECT_EQ(Demande(&RattacheADroite35, N({.categorie = 151, .lexie = 185, .debut = 1}), adverbe, 14),
              (Reponse{true, 70}));
    EXPECT_EQ(Admises(&RattacheADroite35, tete, F(35, 2)), M({6, 14}));
    // After a noun group of 511 determined by trait 1068, a bare word of
    // lexeme 206 is refused.
    SArbre* groupe = Reel(N({.categorie = 45, .debut = 3, .categorieArbre = 511}),
                          N({.categorie = 53, .traits = {T(1068)}, .debut = 2}), 110);
    SArbre* avecGroupe = Reel(F(151, 1), groupe, 74);
    EXPECT_FALSE(Demande(&RattacheADroite35, avecGroupe, N({.categorie = 35, .lexie = 206, .debut = 4}), 6).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite35, avecGroupe, N({.categorie = 35, .lexie = 207, .debut = 4}), 6).accepte);
    // 434: 75 % after an adjective of trait 2528 before an introducer 284.
    SArbre* adjectif = Reel(F(151, 1), N({.categorie = 51, .traits = {T(2528)}, .debut = 2}), 45);
    SArbre* introduit = Reel(F(434, 4), N({.categorie = 6, .lexie = 284, .debut = 3}), 227);
    EXPECT_EQ(Demande(&RattacheADroite434, adjectif, introduit, 7), (Reponse{true, 96}));
    EXPECT_EQ(Admises(&RattacheADroite434, tete, F(434, 2)), M({6, 7}));
    // 45: the subject needs the subject test; lexeme 658 never.
    EXPECT_EQ(Admises(&RattacheAGauche45, F(151, 2), F(45, 1)), M({6}));
    EXPECT_FALSE(Demande(&RattacheAGauche45, F(151, 2), N({.categorie = 45, .lexie = 658, .debut = 1}), 0).accepte);
    // 380 on the left: an introducer of lexeme 642 takes relation 0 at 85 %.
    SArbre* i642 = Reel(F(380, 2), N({.categorie = 6, .lexie = 642, .debut = 1}), 227);
    EXPECT_EQ(Demande(&RattacheAGauche380, F(151, 3), i642, 0), (Reponse{true, 108}));
    EXPECT_FALSE(Demande(&RattacheAGauche380, F(151, 3), F(380, 2), 0).accepte);
    EXPECT_FALSE(
        Demande(&RattacheAGauche380, N({.categorie = 151, .traits = {T(2658)}, .debut = 3, .nombre = 1}), i642, 0)
            .accepte);
    // 346: relation 4 only; under lexeme 110 with relation 1 open, 75 %.
    EXPECT_EQ(Admises(&RattacheADroite346, tete, F(346, 2)), M({4}));
    EXPECT_EQ(
        Demande(&RattacheADroite346, AvecCoocs(N({.categorie = 151, .lexie = 110, .debut = 1}), 2, 0), F(346, 2), 4),
        (Reponse{true, 96}));
    // 354: an adjective attribute that fits the head, without a subject.
    SArbre* content = N({.categorie = 51, .traits = {T(983)}, .debut = 1});
    EXPECT_TRUE(
        Demande(&RattacheAGauche354, N({.categorie = 151, .traits = {T(2512)}, .debut = 2}), content, 2).accepte);
    EXPECT_FALSE(Demande(&RattacheAGauche354, F(151, 2), content, 2).accepte);
    EXPECT_EQ(Admises(&RattacheAGauche354, F(151, 2), F(354, 1)), M({2}));
    // 146: lexemes 594 and 1042 refuse relation 2.
    EXPECT_EQ(Admises(&RattacheAGauche146, F(151, 2), F(146, 1)), M({1, 2, 4, 6, 7, 8, 9, 11}));
    EXPECT_EQ(Admises(&RattacheAGauche146, N({.categorie = 151, .lexie = 594, .debut = 2}), F(146, 1)),
              M({1, 4, 6, 7, 8, 9, 11}));
    // 347: relation 6 only, as the complement test answers.
    Frais();
    const bool admis = ComplementAdmis(F(151, 2), F(347, 1), false);
    EXPECT_EQ(Admises(&RattacheAGauche347, F(151, 2), F(347, 1)), admis ? M({6}) : 0u);
}

TEST_F(RattachementsAdjectifsEtSujets, NoNodeNoRelation)
{
    for (PredicatRattachement p :
         {&RattacheAGauche354, &RattacheADroite144, &RattacheADroite127, &RattacheAGauche151, &RattacheADroite434,
          &RattacheAGauche347, &RattacheAGauche380, &RattacheAGauche45, &RattacheADroite346, &RattacheADroite636,
          &RattacheAGauche148, &RattacheAGauche146, &RattacheADroite634, &RattacheADroite41, &RattacheAGauche41,
          &RattacheADroite35, &Rattache108, &RattacheADroite343, &RattacheADroite380}) {
        for (int r : {-1, 0, 1, 6, 16, 0xFFFF}) {
            EXPECT_FALSE(p(nullptr, F(45, 2), r));
            EXPECT_FALSE(p(F(151, 1), nullptr, r));
        }
        EXPECT_FALSE(Demande(p, F(151, 1), F(45, 2), 16).accepte);
        EXPECT_FALSE(Demande(p, F(151, 1), F(45, 2), -1).accepte);
    }
}

}  // namespace

namespace {

TEST_F(RattachementsAdjectifsEtSujets, ThePronounsNousAndVousBeforeAParticiple)
{
    Phrase(10);
    // « nous » (249) before a participle whose auxiliary 110 is singular:
    // with a candidate of 2539 under relation 3 and trait 1281, trait 2168
    // decides, at 75 %.
    auto tete = [&](std::vector<TraitLexie> traits) {
        SArbre* v = Reel(N({.categorie = 208, .traits = traits, .debut = 2, .genre = 1, .nombre = 1}),
                         N({.categorie = 206, .lexie = 110, .debut = 1, .nombre = 1, .personnes = 4}), 47);
        return AvecCandidat(v, 2539, 3);
    };
    SArbre* nous = N({.categorie = 108, .lexie = 249, .debut = 0});
    EXPECT_EQ(Demande(&Rattache108, tete({T(1281)}), nous, 1), (Reponse{false, 128}));
    EXPECT_EQ(Demande(&Rattache108, tete({T(1281), T(2168)}), nous, 1), (Reponse{true, 96}));
    EXPECT_EQ(Demande(&Rattache108, tete({T(1281), T(2169)}), nous, 1), (Reponse{true, 128}));
    EXPECT_EQ(Demande(&Rattache108, tete({}), nous, 1), (Reponse{true, 128}));
}

TEST_F(RattachementsAdjectifsEtSujets, APastParticipleHeadTakesMark32)
{
    // A head of category 205 without trait 2031: mark 32 must be taken.
    SArbre* participe = F(205, 2);
    Frais();
    const bool compatible = AjouteMarqueSiCompatible(32, participe);
    EXPECT_EQ(Demande(&RattacheAGauche146, participe, F(146, 1), 4).accepte, compatible);
    EXPECT_EQ(DonneCandidatCourant()->marquesAAjouter & 32, compatible ? 32u : 0u);
}

}  // namespace
