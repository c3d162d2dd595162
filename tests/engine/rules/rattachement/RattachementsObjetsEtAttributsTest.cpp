// The tests of the attachment predicates of objects and attributes on the
// right of a verbal head on fixture nodes: the relations each lets stand,
// the weights it leaves, the candidate category of 642 and the rule
// indicator of 405.

#include "engine/rules/rattachement/RattachementsObjetsEtAttributs.h"

#include <gtest/gtest.h>

#include "tests/engine/rules/rattachement/ObjetsAttributsEssai.h"

namespace {

using tetes_essai::Tete;

class RattachementsObjetsEtAttributs : public ObjetsAttributsEssai {};

TEST_F(RattachementsObjetsEtAttributs, TheRelationsEachLetsStand)
{
    Phrase(10);
    SArbre* tete = F(151, 1);
    SArbre* refusee = F(551, 1);
    const struct {
        const char* quoi;
        PredicatRattachement p;
        uint16_t categorie;
        uint32_t admises;
        uint32_t sous551;
    } cas[] = {
        {"379 (2 only for a proper noun)", &RattacheADroite379, 379, M({1}), M({1})},
        {"131", &RattacheADroite131, 131, M({1, 2, 8}), M({1, 2, 8})},
        {"112", &RattacheADroite112, 112, M({1, 2, 8}), M({1})},
        {"642", &RattacheADroite642, 642, M({1, 2, 8}), M({1})},
        {"356", &RattacheADroite356, 356, M({1, 8}), M({1})},
        {"64", &RattacheADroite64, 64, M({1, 8}), M({1})},
        {"424", &RattacheADroite424, 424, M({1, 2, 3, 4, 6, 7, 8}), M({1, 3, 4, 6, 7})},
        {"420", &RattacheADroite420, 420, M({1, 3, 6, 7, 8, 10}), M({1, 3, 6, 7})},
        {"469", &RattacheADroite469, 469, M({1, 2, 3, 4, 6, 8}), M({1, 2, 3, 4, 6})},
        {"405", &RattacheADroite405, 405, M({1, 2, 4, 6, 8, 9}), M({1, 4, 6})},
        {"133", &RattacheADroite133, 133, M({1, 2, 8}), M({1, 2, 8})},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Admises(c.p, tete, F(c.categorie, 2)), c.admises) << c.quoi;
        EXPECT_EQ(Admises(c.p, refusee, F(c.categorie, 2)), c.sous551) << c.quoi;
        for (int r : {-1, 16, 0xFFFF}) EXPECT_FALSE(Demande(c.p, tete, F(c.categorie, 2), r).accepte) << c.quoi;
        EXPECT_FALSE(c.p(nullptr, F(c.categorie, 2), 1)) << c.quoi;
        EXPECT_FALSE(c.p(tete, nullptr, 1)) << c.quoi;
    }
}

TEST_F(RattachementsObjetsEtAttributs, AProperNounAsAttributeOf379)
{
    EXPECT_FALSE(Demande(&RattacheADroite379, F(151, 1), F(45, 2), 2).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite379, F(151, 1), F(68, 2), 2).accepte);
    // An object after a right subject that is not a pronoun of 113 or 122.
    SArbre* inverse = Reel(F(151, 1), F(45, 3), 270);
    EXPECT_FALSE(Demande(&RattacheADroite379, inverse, F(379, 4), 1).accepte);
}

TEST_F(RattachementsObjetsEtAttributs, ThePronounSubjectOf642)
{
    SArbre* tete = F(151, 1);
    // Category 109 without dependants, third person, feminine, without
    // flag 4: 10 %, then 50 %.
    EXPECT_EQ(Demande(&RattacheADroite642, tete, N({.categorie = 109, .debut = 2, .genre = 2, .personnes = 4}), 0),
              (Reponse{true, 6}));
    EXPECT_EQ(Demande(&RattacheADroite642, tete, N({.categorie = 109, .debut = 2, .genre = 1, .personnes = 4}), 0),
              (Reponse{true, 64}));
    // A child 29 of lexeme 457: a further 50 %.
    SArbre* avec29 = Reel(N({.categorie = 109, .debut = 2, .genre = 1, .personnes = 4}),
                          N({.categorie = 35, .lexie = 457, .debut = 3}), 29);
    avec29->MetsCategorie(109);
    EXPECT_EQ(Demande(&RattacheADroite642, tete, avec29, 0), (Reponse{false, 128}))
        << "a dependant with a child is not bare";
    EXPECT_FALSE(Demande(&RattacheADroite642, tete, N({.categorie = 109, .debut = 2, .personnes = 2}), 0).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite642, tete, F(642, 2), 0).accepte);
    // The head's category stays the candidate's on that path.
    EXPECT_EQ(CategorieCandidat(), 151);
    // Lexeme 185 in a compound tense with a child 187: the new node takes
    // category 297.
    SArbre* etait =
        Reel(N({.categorie = 151, .lexie = 185, .debut = 2, .nombre = 1, .personnes = 4, .modes = 1, .temps = 2}),
             F(35, 1), 187);
    EXPECT_EQ(Demande(&RattacheADroite642, etait, F(109, 3), 0), (Reponse{true, 128}));
    EXPECT_EQ(CategorieCandidat(), 297);
}

TEST_F(RattachementsObjetsEtAttributs, TheComplementsOf420)
{
    EXPECT_FALSE(Demande(&RattacheADroite420, F(551, 1), F(420, 2), 10).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite420, F(551, 1), F(420, 2), 3).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite420, F(151, 1), F(420, 3), 7).accepte);
    // A head that ends on a numeral attribute of category 511 refuses a
    // mark-free complement 7, and weighs 50 % one after a noun of 2529.
    SArbre* nombre = Reel(F(151, 1), N({.categorie = 73, .debut = 2, .categorieArbre = 511}), 45);
    EXPECT_FALSE(Demande(&RattacheADroite420, nombre, F(420, 3), 7).accepte);
    SArbre* nom = Reel(F(151, 1), N({.categorie = 45, .traits = {T(2529)}, .debut = 2}), 74);
    EXPECT_EQ(Demande(&RattacheADroite420, nom, F(420, 3), 7), (Reponse{true, 64}));
    // A head that ends on an adjective of trait 2529 refuses a mark-free
    // complement 7 (RefusComplementRelation7) and accepts the others.
    SArbre* adjectif = Reel(F(151, 1), N({.categorie = 51, .traits = {T(2529)}, .debut = 2}), 45);
    EXPECT_FALSE(Demande(&RattacheADroite420, adjectif, F(420, 3), 7).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite420, adjectif, F(420, 3), 1).accepte);
    // A relative pronoun without a right dependant on the head's right edge
    // refuses every relation.
    SArbre* relatif = Reel(F(151, 1), N({.categorie = 145, .debut = 2, .categorieArbre = 370}), 74);
    EXPECT_EQ(Admises(&RattacheADroite420, relatif, F(420, 3)), 0u);
}

TEST_F(RattachementsObjetsEtAttributs, TheObjectsOf405AndTheRuleIndicator)
{
    // Relation 9 already attached refuses relation 1.
    EXPECT_FALSE(Demande(&RattacheADroite405, AvecCoocs(F(151, 1), 0, 512), F(405, 2), 1).accepte);
    // Relation 1 accepted through the pronominal-construction step: 0x2000
    // in the rule's indicator word.
    EXPECT_TRUE(Demande(&RattacheADroite405, F(151, 1), F(405, 2), 1).accepte);
    EXPECT_EQ(IndicateursRegle() & 0x2000, 0x2000);
    // A head of category 208 skips that step.
    EXPECT_TRUE(Demande(&RattacheADroite405, F(208, 1), F(405, 2), 1).accepte);
    EXPECT_EQ(IndicateursRegle(), 0);
    // Relation 6 never reaches it.
    EXPECT_TRUE(Demande(&RattacheADroite405, F(151, 1), F(405, 2), 6).accepte);
    EXPECT_EQ(IndicateursRegle(), 0);
    for (int r : {0, 3, 5, 7, 10, 11, 12, 13, 14, 15})
        EXPECT_FALSE(Demande(&RattacheADroite405, F(151, 1), F(405, 2), r).accepte) << r;
    // A dependant marked 0x20000 under a head without 0x20000 or 0x100:
    // relations 1 and 2 refused.
    SArbre* marque = F(405, 2);
    marque->MetsMarques(0x20000);
    EXPECT_FALSE(Demande(&RattacheADroite405, F(151, 1), marque, 1).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite405, N({.categorie = 151, .debut = 1, .marques = 0x100}), marque, 2).accepte);
}

TEST_F(RattachementsObjetsEtAttributs, TheWeightsOf131And133)
{
    Phrase(10);
    // 131: relation 0 weighs 70 %, then the inverted subject's own steps
    // (80 % here) come before the subject test refuses.
    EXPECT_EQ(Demande(&RattacheADroite131, F(151, 1), F(131, 2), 0), (Reponse{false, 70}));
    // 133: relation 2 after a subject that is not 119, 499 or of 121, with
    // nothing after the dependant: 85 %; a plural dependant: 70 %.
    SArbre* avecSujet = Reel(F(151, 2), F(45, 1), 270);
    SArbre* singulier = N({.categorie = 133, .debut = 3, .nombre = 1});
    EXPECT_EQ(Demande(&RattacheADroite133, avecSujet, singulier, 2), (Reponse{true, 108}));
    EXPECT_EQ(Demande(&RattacheADroite133, avecSujet, F(133, 3), 2), (Reponse{true, 75}));
    EXPECT_EQ(Demande(&RattacheADroite133, F(151, 2), singulier, 2), (Reponse{true, 128}));
    EXPECT_EQ(Demande(&RattacheADroite133, F(151, 2), N({.categorie = 133, .debut = 3, .nombre = 2}), 8),
              (Reponse{true, 89}));
    // Lexeme 189 with a right child 78 refuses relation 1.
    SArbre* v189 = Reel(N({.categorie = 151, .lexie = 189, .debut = 1}), F(149, 2), 78);
    EXPECT_FALSE(Demande(&RattacheADroite133, v189, F(133, 3), 1).accepte);
}

TEST_F(RattachementsObjetsEtAttributs, TheAdjectiveAtTheEndVetoes424And469)
{
    SArbre* tete2532 = Reel(F(151, 1), N({.categorie = 51, .traits = {T(2532)}, .debut = 2}), 45);
    EXPECT_EQ(Admises(&RattacheADroite424, tete2532, F(424, 3)), M({1, 2, 3, 6}));
    EXPECT_FALSE(Demande(&RattacheADroite424, F(151, 1), F(425, 2), 2).accepte);
    SArbre* tete2481 = Reel(F(151, 1), N({.categorie = 51, .traits = {T(2481)}, .debut = 2}), 45);
    EXPECT_EQ(Admises(&RattacheADroite469, tete2481, F(469, 3)), M({1, 2}));
    // 469: a head of lexeme 110 of level 1-4 refuses relation 1.
    EXPECT_FALSE(Demande(&RattacheADroite469, N({.categorie = 151, .lexie = 110, .debut = 1, .sorte = 1}), F(469, 2), 1)
                     .accepte);
}

}  // namespace

namespace {

TEST_F(RattachementsObjetsEtAttributs, TheAttributeOfEtreBeforeAComplement7)
{
    SArbre* etre = N({.categorie = 151, .lexie = 185, .debut = 1});
    // A right attribute 45 of category 511: a numeral attribute after a
    // pronoun subject 122 refuses a complement without an object; a marked
    // entry, or an attribute of another category, accepts at once.
    SArbre* attribut = N({.categorie = 73, .debut = 2, .categorieArbre = 511});
    SArbre* avecSujet = Reel(Reel(etre, attribut, 45), F(122, 0), 270);
    EXPECT_FALSE(Demande(&RattacheADroite420, avecSujet, F(420, 3), 7).accepte);
    SArbre* sujetNom = Reel(Reel(N({.categorie = 151, .lexie = 185, .debut = 1}),
                                 N({.categorie = 73, .debut = 2, .categorieArbre = 511}), 45),
                            F(45, 0), 270);
    EXPECT_TRUE(Demande(&RattacheADroite420, sujetNom, F(420, 3), 7).accepte);
    SArbre* marque = Reel(N({.categorie = 151, .lexie = 185, .debut = 1}),
                          N({.categorie = 73, .debut = 2, .categorieArbre = 511}), 45, true);
    EXPECT_TRUE(Demande(&RattacheADroite420, Reel(marque, F(122, 0), 270), F(420, 3), 7).accepte);
}

TEST_F(RattachementsObjetsEtAttributs, TheAttributeOf469AfterAnInvertedPronoun)
{
    // « est-ce » : lexeme 185 in the present, third person singular, with a
    // right subject 122 of word flag 4 ending where the dependant starts.
    auto etre = [&](int debutDependant) {
        SArbre* sujet = F(122, 2);
        sujet->DonneNoyau()->MetsEtatBit4(true);
        SArbre* v =
            Reel(N({.categorie = 151, .lexie = 185, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1}),
                 sujet, 270);
        return Demande(&RattacheADroite469, v, F(469, debutDependant), 2).accepte;
    };
    EXPECT_FALSE(etre(3));
    EXPECT_TRUE(etre(4));
}

TEST_F(RattachementsObjetsEtAttributs, ThePronouns882And1167Of642)
{
    Phrase(10);
    // Lexical flag 4 refuses relations 0 and 2.
    SArbre* drapeau = N({.categorie = 642, .lexie = 882, .debut = 2});
    drapeau->DonneNoyau()->MetsEtatBit4(true);
    EXPECT_EQ(Admises(&RattacheADroite642, F(151, 1), drapeau), M({1, 8}));
}

}  // namespace
