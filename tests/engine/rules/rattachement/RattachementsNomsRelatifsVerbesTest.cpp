// The attachment predicates of a noun after its head, of the relative and
// personal pronouns 126, 128 and 461 before their verb and of the
// dependants 123, 151 and 428 after their head, on fixture nodes: the
// categories the relative pronouns choose, the weights, the relations each
// refuses, and their tests.

#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

class RattachementsNomsRelatifsVerbes : public CandidatTetesEssai {
protected:
    struct Reponse {
        bool accepte;
        int poids;
        uint16_t categorie;
    };
    Reponse Demande(bool (*p)(SArbre*, SArbre*, int), SArbre* tete, SArbre* dependant, int relation)
    {
        CandidatArbre* c = Frais();
        c->categorie = 0;
        const bool r = p(tete, dependant, relation);
        return {r, c->facteurPoids, c->categorie};
    }
    SArbre* Verbe(int lexie = 0, int debut = 2, uint16_t modes = 1)
    {
        return N({.categorie = 151,
                  .lexie = lexie,
                  .debut = debut,
                  .nombre = 1,
                  .personnes = 4,
                  .modes = modes,
                  .temps = 1});
    }
    SArbre* Relatif(uint16_t categorie = 126, int debut = 1) { return N({.categorie = categorie, .debut = debut}); }
    Analyseur::Courant courant{&analyseur};
};

}  // namespace

// The relative pronoun 126 chooses the relative node's category by the
// relation, at the weights given, and writes it only when it accepts.
TEST_F(RattachementsNomsRelatifsVerbes, TheRelative126ChoosesItsCategory)
{
    struct Cas {
        int relation;
        bool accepte;
        int poids;
        uint16_t categorie;
    } cas[] = {
        {1, true, 128, 489}, {2, true, 128, 489}, {4, true, 76, 481},   {6, true, 128, 491},
        {8, true, 128, 493}, {9, true, 128, 492}, {14, true, 128, 490}, {0, false, 128, 0},
        {5, false, 128, 0},  {15, false, 128, 0}, {3, false, 128, 0},  // lexeme 430 with a left child 263 is needed
    };
    for (const Cas& c : cas) {
        const Reponse r = Demande(&RattacheAGauche126, Verbe(), Relatif(), c.relation);
        EXPECT_EQ(r.accepte, c.accepte) << c.relation;
        EXPECT_EQ(r.poids, c.poids) << c.relation;
        EXPECT_EQ(r.categorie, c.categorie) << c.relation;
    }
    SArbre* construit = Avec(Verbe(430), F(148, 1), 263, 1);
    EXPECT_EQ(Demande(&RattacheAGauche126, construit, Relatif(126, 0), 3).categorie, 487);
    EXPECT_FALSE(Demande(&RattacheAGauche126, Avec(Verbe(430), F(148, 1), 263, 1), Relatif(126, 0), 4).accepte);
}

// The relative 128 takes the subject relation only, as 477 for the
// subjunctive construction of lexeme 185, else 455.
TEST_F(RattachementsNomsRelatifsVerbes, TheRelative128)
{
    EXPECT_EQ(Demande(&RattacheAGauche128, Verbe(), Relatif(128), 0).categorie, 455);
    SArbre* etre = Avec(N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 2}), F(206, 1), 47, 1);
    EXPECT_EQ(Demande(&RattacheAGauche128, etre, Relatif(128), 0).categorie, 477);
    SArbre* indicatif = Avec(N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 1}), F(206, 1), 47, 1);
    EXPECT_EQ(Demande(&RattacheAGauche128, indicatif, Relatif(128), 0).categorie, 455);
    const Reponse objet = Demande(&RattacheAGauche128, Verbe(), Relatif(128), 1);
    EXPECT_FALSE(objet.accepte);
    EXPECT_EQ(objet.categorie, 0);
}

// The pronoun 461: refused by the construction of lexeme 185; the direct
// object only before the lexemes listed.
TEST_F(RattachementsNomsRelatifsVerbes, ThePronoun461)
{
    EXPECT_TRUE(Demande(&RattacheAGauche461, Verbe(1166), Relatif(461), 1).accepte);
    EXPECT_FALSE(Demande(&RattacheAGauche461, Verbe(), Relatif(461), 1).accepte);
    SArbre* etre = Avec(N({.categorie = 151, .lexie = 185, .debut = 2, .modes = 1}), F(206, 1), 47, 1);
    EXPECT_FALSE(Demande(&RattacheAGauche461, etre, Relatif(461), 0).accepte);
    EXPECT_FALSE(Demande(&RattacheAGauche461, Verbe(), Relatif(461), 2).accepte);
}

// A verb after its head never takes relation 9; relation 6 stands unless
// the verb's mood is 32 under a head category refused.
TEST_F(RattachementsNomsRelatifsVerbes, TheVerbAfterItsHead)
{
    SArbre* tete = Avec(Verbe(0, 0), F(45, 1), 74, 2);
    EXPECT_FALSE(Demande(&RattacheADroite151, tete, Verbe(0, 2, 16), 9).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite151, Verbe(0, 0), Verbe(0, 2, 16), 9).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite151, Verbe(0, 0), Verbe(0, 2, 16), 6).accepte);
    SArbre* t551 = N({.categorie = 151, .debut = 0, .modes = 1, .categorieArbre = 551});
    EXPECT_FALSE(Demande(&RattacheADroite151, t551, Verbe(0, 2, 32), 6).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite151, Verbe(0, 0), Verbe(0, 2, 32), 6).accepte);
    EXPECT_TRUE(Demande(&RattacheADroite151, Verbe(0, 0), Verbe(0, 2, 16), 7).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite151, Verbe(0, 0), Verbe(0, 2, 16), 3).accepte);
}

// A noun after its head under relation 6 stands, after the weight of a
// dependant that may be read as a participle or a preposition.
TEST_F(RattachementsNomsRelatifsVerbes, TheNounAfterItsHeadUnderRelation6)
{
    const Reponse simple = Demande(&RattacheADroite45, Verbe(0, 0), N({.categorie = 45, .debut = 1}), 6);
    EXPECT_TRUE(simple.accepte);
    EXPECT_EQ(simple.poids, 128);
    SArbre* marque = N({.categorie = 45, .traits = {TraitLexie{0, 1223}}, .debut = 1});
    const Reponse douteux = Demande(&RattacheADroite45, Verbe(0, 0), marque, 6);
    EXPECT_TRUE(douteux.accepte);
    EXPECT_EQ(douteux.poids, 89);
    EXPECT_FALSE(Demande(&RattacheADroite45, Verbe(0, 0), N({.categorie = 45, .debut = 1}), 3).accepte);
}

// The dependant 428: through the verb tests for a head of class 648,
// through the tests of 420 at 85 % for a head of class 643 only (509),
// else refused.
TEST_F(RattachementsNomsRelatifsVerbes, TheDependant428ByTheHeadsClass)
{
    auto tete = [&](uint16_t categorie) {
        return N({.categorie = 151, .debut = 0, .modes = 1, .categorieArbre = categorie});
    };
    auto dependant = [&]() { return N({.categorie = 151, .debut = 1, .modes = 16, .categorieArbre = 428}); };
    const Reponse par420 = Demande(&RattacheADroite428, tete(509), dependant(), 1);
    EXPECT_TRUE(par420.accepte);
    EXPECT_EQ(par420.poids, 108);
    const Reponse par151 = Demande(&RattacheADroite428, tete(151), dependant(), 1);
    EXPECT_TRUE(par151.accepte);
    EXPECT_EQ(par151.poids, 128);
    EXPECT_FALSE(Demande(&RattacheADroite428, tete(407), dependant(), 1).accepte);
    EXPECT_FALSE(Demande(&RattacheADroite428, tete(509), dependant(), 9).accepte);
}

// The dependant 123: relation 2 stands, relation 9 at 90 % more, the others
// refused; a dependant without dependants weighs 90 % first.
TEST_F(RattachementsNomsRelatifsVerbes, TheDependant123)
{
    SArbre* tete = Avec(Verbe(0, 0), F(35, 3), 59, 2);
    const Reponse attribut = Demande(&RattacheADroite123, tete, N({.categorie = 123, .debut = 1}), 2);
    EXPECT_TRUE(attribut.accepte);
    EXPECT_EQ(attribut.poids, 115);
    const Reponse neuf =
        Demande(&RattacheADroite123, Avec(Verbe(0, 0), F(35, 3), 59, 2), N({.categorie = 123, .debut = 1}), 9);
    EXPECT_TRUE(neuf.accepte);
    EXPECT_EQ(neuf.poids, 103);
    EXPECT_FALSE(Demande(&RattacheADroite123, Verbe(0, 0), N({.categorie = 123, .debut = 1}), 1).accepte);
}

// The tests only these predicates use.
TEST_F(RattachementsNomsRelatifsVerbes, TheirTests)
{
    SArbre* quatre = N({.categorie = 45, .debut = 0});
    for (int i = 1; i < 4; ++i) quatre = Reel(quatre, F(51, i), 137);
    EXPECT_TRUE(MotCompteEntre4Et8(quatre));
    EXPECT_FALSE(MotCompteEntre4Et8(F(45)));
    EXPECT_TRUE(VerbeLexie189Ou1027AvecDependant1193(Verbe(189), N({.traits = {TraitLexie{0, 1193}}})));
    EXPECT_FALSE(VerbeLexie189Ou1027AvecDependant1193(Verbe(110), N({.traits = {TraitLexie{0, 1193}}})));
    EXPECT_TRUE(RelatifSansAntecedentLexie2485(Relatif(), Verbe()));
    EXPECT_TRUE(VerbeLexie430AvecPronom263(Avec(Verbe(430), F(148, 1), 263, 1), false));
    EXPECT_FALSE(VerbeLexie430AvecPronom263(Verbe(430), true));
    EXPECT_TRUE(Fonction94SansMarques(F(45), 94));
    EXPECT_FALSE(Fonction94SansMarques(N({.marques = 0x100000}), 94));
    EXPECT_TRUE(PrecedePronom108(F(108, 0), F(151, 1)));
    EXPECT_FALSE(PrecedePronom108(F(148, 0), F(151, 1)));
    SArbre* le = N({.categorie = 148, .debut = 1, .genre = 1, .nombre = 1});
    EXPECT_TRUE(Pronom148SingulierMasculinAvant(le, F(151, 0)));
    EXPECT_FALSE(Pronom148SingulierMasculinAvant(le, F(151, 1)));
    EXPECT_TRUE(
        MotLexie169PresentSingulier(N({.lexie = 169, .nombre = 1, .modes = 1, .temps = 1})->DonneNoyau(), nullptr));
    EXPECT_FALSE(MotPreposition4Pleine(N({.categorie = 4, .sorte = 2})->DonneNoyau(), nullptr));
    EXPECT_TRUE(MotPreposition4Pleine(N({.categorie = 4})->DonneNoyau(), nullptr));
}
