// The shared complement tests that ask the complement and apposition
// decisions, on fixture nodes: the noun agreeing with its dependant, the
// infinitive and adverbial complements with the tests built on them, and
// the weightings of the complement 58 and of the quantifiable noun.

#include "engine/rules/conditions/ComplementsSelonDecisions.h"

#include <gtest/gtest.h>

#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/SArbre.h"
#include "engine/words/ClassesCategories.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ComplementsSelonDecisions : public CandidatEssai {};

TEST_F(ComplementsSelonDecisions, ANounAgreesWithItsDependant)
{
    SArbre* nom = N({.genre = 1, .nombre = 1});
    auto dependant = [&](uint16_t genre, uint16_t nombre, uint16_t categorie = 0) {
        return N({.categorie = 51, .debut = 1, .genre = genre, .nombre = nombre, .categorieArbre = categorie});
    };
    EXPECT_TRUE(NomAccordeAvecDependant(nom, dependant(1, 1)));
    EXPECT_TRUE(NomAccordeAvecDependant(nom, dependant(3, 3)));
    EXPECT_FALSE(NomAccordeAvecDependant(nom, dependant(2, 1)));
    EXPECT_FALSE(NomAccordeAvecDependant(nom, dependant(1, 2)));
    // A dependant of category 455 or 456 agrees whatever its masks.
    EXPECT_TRUE(NomAccordeAvecDependant(nom, dependant(2, 2, 455)));
    EXPECT_TRUE(NomAccordeAvecDependant(nom, dependant(2, 2, 456)));
    // Not a noun, or a right child the noun does not admit.
    EXPECT_FALSE(NomAccordeAvecDependant(N({.categorie = 51, .genre = 1, .nombre = 1}), dependant(1, 1)));
    SArbre* avecRelative = Reel(N({.genre = 1, .nombre = 1}), F(469, 1), 248);
    EXPECT_FALSE(NomAccordeAvecDependant(avecRelative, dependant(1, 1)));
    EXPECT_FALSE(NomAccordeAvecDependant(nullptr, dependant(1, 1)));
}

TEST_F(ComplementsSelonDecisions, Lexeme874BeforeOrAfterItsComplement)
{
    // b before a: only the last step refuses, for b of trait 2148 without
    // an object 74.
    SArbre* avant2148 = N({.categorie = 151, .traits = {T(2148)}, .modes = 16});
    SArbre* avantSans = N({.categorie = 151, .modes = 16});
    auto l874 = [&](int debut) { return N({.categorie = 35, .lexie = 874, .debut = debut}); };
    EXPECT_FALSE(AdmetComplementInfinitif59(l874(1), avant2148, false));
    EXPECT_TRUE(AdmetComplementInfinitif59(l874(1), avantSans, false));
    SArbre* avecObjet = Reel(N({.categorie = 151, .traits = {T(2148)}, .modes = 16}), F(45, 1), 74);
    EXPECT_TRUE(AdmetComplementInfinitif59(l874(2), avecObjet, false));
    // a before b: a participle b (node category 205) takes mark 2.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(AdmetComplementInfinitif59(l874(0), N({.categorie = 205, .debut = 1}), false));
    EXPECT_NE(c->marquesAAjouter & 2, 0u);
    // Another b: lexeme 874 must stand apart, which a bare node does not.
    EXPECT_FALSE(AdmetComplementInfinitif59(l874(0), N({.categorie = 151, .debut = 1, .modes = 16}), false));
    EXPECT_FALSE(AdmetComplementInfinitif59(nullptr, avantSans, false));
}

TEST_F(ComplementsSelonDecisions, TheTestsBuiltOnTheInfinitiveComplement)
{
    // An adverb of trait 1013 after a childless adjective: refused by
    // AdmetComplementInfinitif59.
    auto adverbe = [&](std::vector<TraitLexie> traits, int lexie = 0) {
        return N({.categorie = 35, .lexie = lexie, .traits = traits, .debut = 1});
    };
    SArbre* adjectif = F(51, 0);
    ASSERT_FALSE(AdmetComplementInfinitif59(adverbe({T(1013)}), adjectif, false));
    // The exclusion is then true, whatever the traits; a plain adverb is not
    // excluded.
    EXPECT_TRUE(ExclutComplementTrait1344(adverbe({T(1013)}), adjectif, false));
    EXPECT_FALSE(ExclutComplementTrait1344(adverbe({}), adjectif, false));
    EXPECT_TRUE(ExclutComplementTrait1344(adverbe({T(1344)}), adjectif, false));
    // Lexeme 108 as the complement: the new node does not inherit mark
    // 0x20000, even when the answer is false.
    CandidatArbre* c = Frais();
    EXPECT_FALSE(AdmetComplementVerbeTrait1044(adjectif, adverbe({T(1013)}, 108), false));
    EXPECT_EQ(c->blocageTransmission & 0x20000, 0x20000u);
    c = Frais();
    EXPECT_TRUE(AdmetComplementVerbeTrait1044(adjectif, adverbe({}, 108), false));
    EXPECT_EQ(c->blocageTransmission & 0x20000, 0x20000u);
    c = Frais();
    EXPECT_TRUE(AdmetComplementVerbeTrait1044(adjectif, adverbe({}), false));
    EXPECT_EQ(c->blocageTransmission & 0x20000, 0u);
    // Trait 1044 refuses at once.
    EXPECT_FALSE(AdmetComplementVerbeTrait1044(adjectif, adverbe({T(1044)}), false));
}

TEST_F(ComplementsSelonDecisions, APronoun109AfterAVerbWithoutAFinalPronounIsNotWeighedByIt)
{
    // A verb of trait 2658 before a personal pronoun 109: without a final
    // pronoun 42 or 133 the pronoun's own step weighs nothing, so the weight
    // is that of the same verb without the trait.
    SArbre* pronom = N({.categorie = 109, .debut = 1});
    Frais();
    EXPECT_TRUE(PondereComplementVerbal58(N({.categorie = 151, .traits = {T(2658)}}), pronom));
    const uint8_t avecTrait = Poids();
    Frais();
    EXPECT_TRUE(PondereComplementVerbal58(F(151, 0), pronom));
    EXPECT_EQ(avecTrait, Poids());
    // An adjective complement: x 85 % then x 80 %.
    Frais();
    EXPECT_TRUE(PondereComplementVerbal58(F(151, 0), F(51, 1)));
    EXPECT_EQ(Poids(), PoidsPondere(PoidsPondere(128, 85), 80));
    // Lexicalised cooccurrences of kind 3 with the verb first refuse; plain
    // ones of kind 6 weigh x 25 %.
    CooccurrencesPaire(0);
    analyseur.AjouteSortesSatisfaites(1u << 3, true);
    EXPECT_FALSE(PondereComplementVerbal58(F(151, 0), F(45, 1)));
    CooccurrencesPaire(1u << 6);
    Frais();
    EXPECT_TRUE(PondereComplementVerbal58(F(151, 0), F(45, 1)));
    EXPECT_EQ(Poids(), PoidsPondere(128, 25));
    CooccurrencesPaire(0);
}

TEST_F(ComplementsSelonDecisions, AQuantifiableNounAsComplement129)
{
    uint16_t classe636 = 0;
    for (uint16_t c = 0; c < 576 && classe636 == 0; ++c)
        if (EstCategorieDeClasse(c, 636) && !EstCategorieDeClasse(c, 634)) classe636 = c;
    ASSERT_NE(classe636, 0);
    Frais();
    EXPECT_TRUE(PondereNomQuantifiable129(N({.categorieArbre = classe636})));
    EXPECT_EQ(Poids(), 128);  // not a quantifiable noun
    EXPECT_TRUE(PondereNomQuantifiable129(N({.categorie = 35, .categorieArbre = 35})));
    // Any cooccurrence of the pair, or a left child 216, refuses.
    CooccurrencesPaire(1);
    EXPECT_FALSE(PondereNomQuantifiable129(N({.categorieArbre = classe636})));
    CooccurrencesPaire(0);
    EXPECT_FALSE(PondereNomQuantifiable129(Reel(N({.debut = 1, .categorieArbre = classe636}), F(35, 0), 216)));
    EXPECT_FALSE(PondereNomQuantifiable129(nullptr));
}

}  // namespace
