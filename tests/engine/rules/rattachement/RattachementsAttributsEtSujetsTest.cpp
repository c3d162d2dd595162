// The attachment predicates of attribute adjectives after their head, of
// the personal pronoun 113 as subject and of a noun phrase on the left of
// its verb, on fixture nodes: the relations each refuses, their weights and
// their tests.

#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "tests/engine/rules/predicates/CandidatTetesEssai.h"

namespace {

class RattachementsAttributsEtSujets : public CandidatTetesEssai {
protected:
    struct Reponse {
        bool accepte;
        int poids;
    };
    Reponse Demande(bool (*p)(SArbre*, SArbre*, int), SArbre* tete, SArbre* dependant, int relation)
    {
        Analyseur::Courant courant(&analyseur);
        CandidatArbre* c = Frais();
        const bool r = p(tete, dependant, relation);
        return {r, c->facteurPoids};
    }
    SArbre* Verbe(int debut = 1) { return N({.categorie = 151, .debut = debut, .modes = 1}); }
};

TEST_F(RattachementsAttributsEtSujets, TheAttributeOf66TakesRelation2Only)
{
    for (int r = 0; r < 16; ++r) {
        if (r == 2) continue;
        EXPECT_FALSE(RattacheADroite66(Verbe(0), N({.categorie = 51, .debut = 1}), r)) << r;
    }
    EXPECT_FALSE(RattacheADroite66(Verbe(0), N({.categorie = 51, .debut = 1}), -1));
    EXPECT_FALSE(RattacheADroite66(Verbe(0), N({.categorie = 51, .debut = 1}), 16));
}

// Relation 9 is the attribute of the verb, after the weights of a dependant
// 123; relations other than 2 and 9 are refused.
TEST_F(RattachementsAttributsEtSujets, Relation9IsDecidedByTheAttributeTestAfterTheWeights)
{
    Analyseur::Courant courant(&analyseur);
    SArbre* attribut = N({.categorie = 45, .debut = 1});
    // The same steps by hand on a fresh candidate.
    CandidatArbre* c = Frais();
    PondereRattachement123(Verbe(0), attribut, 9);
    const bool admis = AttributDuVerbeAdmis(attribut, Verbe(0), nullptr);
    const uint8_t attendu = c->facteurPoids;
    Reponse r = Demande(&RattacheADroite354, Verbe(0), attribut, 9);
    EXPECT_EQ(r.accepte, admis);
    EXPECT_EQ(r.poids, attendu);
    for (int rel : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15})
        EXPECT_FALSE(RattacheADroite354(Verbe(0), attribut, rel)) << rel;
}

// « allons-nous »: lexeme 250 after a simple verb weighs 90 %; relation 0
// only.
TEST_F(RattachementsAttributsEtSujets, ThePronoun113AfterItsVerb)
{
    SArbre* nous = N({.categorie = 113, .lexie = 250, .debut = 2});
    Reponse r = Demande(&Rattache113, Verbe(1), nous, 0);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.poids, 115);
    // Before the verb, or another pronoun: no weight.
    r = Demande(&Rattache113, Verbe(1), N({.categorie = 113, .lexie = 250, .debut = 0}), 0);
    EXPECT_TRUE(r.accepte);
    EXPECT_EQ(r.poids, 128);
    r = Demande(&Rattache113, Verbe(1), N({.categorie = 113, .lexie = 200, .debut = 2}), 0);
    EXPECT_EQ(r.poids, 128);
    for (int rel = 1; rel < 16; ++rel) EXPECT_FALSE(Rattache113(Verbe(1), nous, rel)) << rel;
}

// Relation 6 is refused for the relatives 456 and 494 only; relations 3, 4,
// 5, 7, 9-13 and 15 always.
TEST_F(RattachementsAttributsEtSujets, TheNounPhraseBeforeItsVerbByRelation)
{
    for (uint16_t categorie : {427, 457, 458, 633, 511}) {
        EXPECT_TRUE(RattacheAGauche427(Verbe(1), N({.debut = 0, .categorieArbre = categorie}), 6)) << categorie;
    }
    EXPECT_FALSE(RattacheAGauche427(Verbe(1), N({.debut = 0, .categorieArbre = 456}), 6));
    EXPECT_FALSE(RattacheAGauche427(Verbe(1), N({.debut = 0, .categorieArbre = 494}), 6));
    for (int rel : {3, 4, 5, 7, 9, 10, 11, 12, 13, 15})
        EXPECT_FALSE(RattacheAGauche427(Verbe(1), N({.debut = 0, .categorieArbre = 427}), rel)) << rel;
    EXPECT_FALSE(RattacheAGauche427(nullptr, F(45, 0), 0));
}

// The test steps of the predicates.
TEST_F(RattachementsAttributsEtSujets, TheVerbTestsOfLexemes110And189)
{
    EXPECT_TRUE(NoyauLexie110AvecTestVerbal(
        N({.categorie = 151, .lexie = 110, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1})));
    EXPECT_FALSE(NoyauLexie110AvecTestVerbal(
        N({.categorie = 151, .lexie = 110, .nombre = 2, .personnes = 4, .modes = 1, .temps = 1})));
    EXPECT_FALSE(NoyauLexie110AvecTestVerbal(
        N({.categorie = 151, .lexie = 185, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1})));
    // « il faut »: a masculine subject of lexeme 200, singular.
    SArbre* faut = N({.categorie = 151, .lexie = 189, .debut = 1, .nombre = 1, .personnes = 4, .modes = 1});
    SArbre* il = N({.categorie = 113, .lexie = 200, .debut = 0, .genre = 1, .nombre = 1});
    EXPECT_FALSE(NoyauLexie189AvecTestVerbal(faut));
    Avec(faut, il, 270, 1);
    EXPECT_EQ(NoyauLexie189AvecTestVerbal(faut), NoyauEstLexie200Masculin(il));
}

TEST_F(RattachementsAttributsEtSujets, TheGateBeforeAVerbForRelationsOtherThan0)
{
    Analyseur::Courant courant(&analyseur);
    SArbre* h = Verbe(1);
    EXPECT_TRUE(PreRattachementVerbal(N({.traits = {{0, 1445, 0}}}), h, 0));
    EXPECT_FALSE(PreRattachementVerbal(N({.traits = {{0, 1445, 0}}}), h, 1));
    // Trait 1431: 75 % under the relations other than 8 and 2.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(PreRattachementVerbal(N({.traits = {{0, 1431, 0}}}), h, 1));
    EXPECT_EQ(c->facteurPoids, 96);
    c = Frais();
    EXPECT_TRUE(PreRattachementVerbal(N({.traits = {{0, 1431, 0}}}), h, 8));
    EXPECT_EQ(c->facteurPoids, 128);
    // The last step: lexeme 122 with a dependant.
    EXPECT_FALSE(PreRattachementVerbal(Reel(N({.categorie = 122, .lexie = 122}), F(45, 1), 137), h, 2));
    EXPECT_TRUE(PreRattachementVerbal(N({.categorie = 122, .lexie = 122}), h, 2));
}

TEST_F(RattachementsAttributsEtSujets, TheComplementTestsOfTheAttribute)
{
    // NoyauEstLexie189Ou1027 and trait 2665 or 2666 of the dependant.
    SArbre* falloir = N({.categorie = 151, .lexie = 189});
    EXPECT_TRUE(VerbeLexie189Ou1027Trait2665Ou2666(falloir, N({.traits = {{0, 2666, 0}}})));
    EXPECT_FALSE(VerbeLexie189Ou1027Trait2665Ou2666(falloir, F(45)));
    EXPECT_FALSE(VerbeLexie189Ou1027Trait2665Ou2666(Verbe(), N({.traits = {{0, 2665, 0}}})));
    // No right child 84 of category 424: not refused.
    EXPECT_FALSE(ComplementDroit84Categorie424Refuse(F(51)));
    EXPECT_FALSE(ComplementDroit84Categorie424Refuse(Avec(F(51), F(45, 1), 84, 2)));
    // A full adjective of trait 2529 without a right child 84.
    EXPECT_FALSE(AdjectifTrait2529OuVerbeCooc2529(F(51)));
    EXPECT_FALSE(AdjectifTrait2529OuVerbeCooc2529(Verbe()));
}

}  // namespace
