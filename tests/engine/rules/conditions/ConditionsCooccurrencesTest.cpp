// The conditions of the first cooccurrence attachment rules and the
// imperative and right-child-125 helpers they share, on fixture nodes.

#include <gtest/gtest.h>

#include "engine/rules/conditions/AidesCooccurrences.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

class ConditionsCooccurrences : public CandidatEssai {
protected:
    SArbre* Verbe(uint16_t modes, uint64_t marques = 0, int debut = 0)
    {
        return N({.categorie = 151, .debut = debut, .modes = modes, .marques = marques});
    }
};

TEST_F(ConditionsCooccurrences, AlwaysAcceptsAndLeavesTheCandidate)
{
    Frais();
    EXPECT_TRUE(ConditionCoocToujours(Verbe(1), F(45, 1)));
    EXPECT_TRUE(ConditionCoocToujours(nullptr, nullptr));
    EXPECT_EQ(Poids(), 128);
}

// Without the mark 0x20 the head must be an imperative that may take it;
// with it any mood passes.
TEST_F(ConditionsCooccurrences, TheImperativeTest)
{
    CandidatArbre* c = Frais();
    EXPECT_FALSE(VerifieImperatif(Verbe(1), F(150, 1)));
    EXPECT_EQ(c->marquesAAjouter & 0x20, 0u);
    c = Frais();
    EXPECT_TRUE(VerifieImperatif(Verbe(8), F(150, 1)));
    EXPECT_EQ(c->marquesAAjouter & 0x20, 0x20u);
    EXPECT_EQ(Poids(), 128);
    c = Frais();
    EXPECT_TRUE(VerifieImperatif(Verbe(1, 0x20), F(150, 1)));
    EXPECT_EQ(Poids(), 128);
    // An imperative with its auxiliary is a compound form: refused.
    Frais();
    EXPECT_FALSE(VerifieImperatif(Avec(Verbe(8, 0, 1), F(206, 0), 47), F(150, 2)));
    EXPECT_FALSE(VerifieImperatif(nullptr, F(150, 1)));
    EXPECT_FALSE(VerifieImperatif(Verbe(8), nullptr));
}

// The pronoun after its verb: a finite verb that may be an imperative here
// and no right child but the pronouns and guillemets the tests leave out.
TEST_F(ConditionsCooccurrences, TheImperativeConditions)
{
    for (auto condition : {&ConditionCoocImperatif150, &ConditionCoocImperatif146}) {
        Frais();
        EXPECT_TRUE(condition(Verbe(8), F(150, 1)));
        Frais();
        EXPECT_FALSE(condition(Verbe(1), F(150, 1)));
        Frais();
        EXPECT_FALSE(condition(Avec(Verbe(8), F(45, 1), 74, 2), F(150, 2)));
    }
}

TEST_F(ConditionsCooccurrences, TheRightChild125BeforeTheSentenceEnd)
{
    Phrase(6);
    SArbre* tete = Avec(Verbe(1), F(185, 1), 125, 2);
    Frais();
    EXPECT_TRUE(ADroit125SansFinDePhrase(tete, F(45, 2)));
    // No such child, a dependant that ends the sentence or ends with a
    // guillemet: false.
    EXPECT_FALSE(ADroit125SansFinDePhrase(Verbe(1), F(45, 2)));
    EXPECT_FALSE(ADroit125SansFinDePhrase(tete, F(45, 5)));
    EXPECT_FALSE(ADroit125SansFinDePhrase(tete, F(176, 2)));
    EXPECT_EQ(Poids(), 128);
    // A head of trait 1279: 70 percent, and false.
    SArbre* trait = Avec(N({.categorie = 151, .traits = {{0, 1279, 0}}, .modes = 1}), F(185, 1), 125, 2);
    Frais();
    EXPECT_FALSE(ADroit125SansFinDePhrase(trait, F(45, 2)));
    EXPECT_EQ(Poids(), 89);
}

TEST_F(ConditionsCooccurrences, TheGatesOnTheDependant)
{
    // A marked dependant is refused before any weight.
    Frais();
    EXPECT_FALSE(ConditionCoocDependant112(Verbe(1), N({.categorie = 112, .debut = 1, .marques = 0x100000})));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(ConditionCoocVerbeFiniDependantLibre(Verbe(1), N({.categorie = 45, .debut = 1, .marques = 0x100000})));
    // A coordination of kind 4 is refused, a plain dependant goes to the
    // finite-verb test.
    Frais();
    EXPECT_TRUE(ConditionCoocSansCoordination4(Verbe(1), F(133, 1)));
    // A head with a child of function 165.
    EXPECT_FALSE(ConditionCoocSansFils165(Avec(Verbe(1), F(149, 1), 165, 2), F(45, 2)));
    EXPECT_TRUE(ConditionCoocSansFils165(Verbe(1), F(45, 1)));
    // The dependant weighed by its own dependants.
    Frais();
    EXPECT_TRUE(ConditionCoocVerbeFiniDependantNu(Verbe(1), Reel(F(45, 2), F(53, 1), 110)));
    EXPECT_EQ(Poids(), 115);
    // The dependant 35 refuses (its attachment raised a false alarm on real
    // prose with the epithet-or-attribute test in place).
    EXPECT_FALSE(ConditionCoocDependant35(Verbe(1), F(35, 1)));
    EXPECT_FALSE(ConditionCoocDependant35(Verbe(1), F(51, 1)));
}

// A non-verbal head passes the dependant-of-verb condition at once.
TEST_F(ConditionsCooccurrences, TheDependantOfAVerb)
{
    Frais();
    EXPECT_TRUE(ConditionCoocDependantDeVerbe(F(45), F(433, 1)));
    EXPECT_FALSE(ConditionCoocDependantDeVerbe(nullptr, F(433, 1)));
}

// The infinitive after a finite verb: the relation 0 open, the dependant in
// the infinitive alone and not marked.
TEST_F(ConditionsCooccurrences, TheInfinitiveAfterItsVerb)
{
    Frais();
    EXPECT_FALSE(ConditionCoocInfinitif151(Verbe(1), Verbe(17, 0, 1)));
    EXPECT_FALSE(ConditionCoocInfinitif151(Verbe(1), F(45, 1)));
    EXPECT_FALSE(ConditionCoocInfinitif151(Verbe(16), Verbe(16, 0, 1)));
}

}  // namespace

namespace {

// A pronoun that may be the verb's inverted subject halves the weight,
// taken before the finite-verb test.
TEST_F(ConditionsCooccurrences, ThePronoun112WeighsBeforeTheFiniteVerbTest)
{
    SArbre* verbe = N({.categorie = 151, .nombre = 1, .personnes = 4, .modes = 1, .temps = 1});
    SArbre* pronom = N({.categorie = 112, .debut = 1, .nombre = 1, .personnes = 4});
    Frais();
    EXPECT_TRUE(ConditionCoocDependant112(verbe, pronom));
    EXPECT_EQ(Poids(), 64);
    // Not a subject (lexeme 329): no weight.
    Frais();
    EXPECT_TRUE(ConditionCoocDependant112(verbe, N({.categorie = 112, .lexie = 329, .debut = 1})));
    EXPECT_EQ(Poids(), 128);
}

}  // namespace
