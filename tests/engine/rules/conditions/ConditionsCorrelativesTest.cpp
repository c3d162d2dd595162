// The conditions of the correlative clause or comparison reference that a
// comparative calls (functions 238 and 242), on fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using tetes_essai::Tete;

class ConditionsCorrelatives : public CandidatEssai {
protected:
    // A compound verb form («a été», through its auxiliary, function 47)
    // at the sentence start, with the first-word marks given.
    SArbre* Compose(uint64_t marques)
    {
        SArbre* n = Reel(N({.categorie = 205, .debut = 1}), N({.categorie = 206, .modes = 1}), 47);
        n->MetsMarques(marques);
        return n;
    }
};

TEST_F(ConditionsCorrelatives, EveryCorrelativeConditionRefusesADependantOfMark10000)
{
    Phrase(3);
    struct Cas {
        const char* quoi;
        bool (*condition)(SArbre*, SArbre*);
        SArbre* tete;
        uint16_t dependant;
    };
    const std::vector<Cas> cas = {
        {"469", &Cond238Correlative469, Avec(N({.categorie = 35, .debut = 1}), F(37, 0), 216), 469},
        {"585", &Cond238Correlative585, Avec(N({.categorie = 35, .debut = 1}), F(37, 0), 216), 469},
        {"participle 595", &Cond238Participe595, F(205), 595},
        {"verb", &Cond238VerbeCorrelative, N({.categorie = 151, .marques = 0x20000}), 469},
        {"noun group", &Cond238NomCorrelative, N({.categorie = 45, .categorieArbre = 511, .marques = 0x40000}), 469},
        {"compound verb 551", &Cond238VerbeCorrelative551, Compose(0x20000), 551},
        {"compound verb 325", &Cond238VerbeCorrelative325, Compose(0), 325},
        {"comparative group 581", &Cond238Correlative581, N({.categorie = 151, .categorieArbre = 561}), 469},
        {"adjective", &Cond238AdjectifCorrelative, N({.categorie = 51, .marques = 0x20000}), 469},
    };
    for (const Cas& k : cas) {
        Frais();
        EXPECT_TRUE(k.condition(k.tete, N({.categorie = 45, .debut = 2, .categorieArbre = k.dependant}))) << k.quoi;
        Frais();
        EXPECT_FALSE(
            k.condition(k.tete, N({.categorie = 45, .debut = 2, .categorieArbre = k.dependant, .marques = 0x10000})))
            << k.quoi;
    }
}

TEST_F(ConditionsCorrelatives, ANounCallsTheCorrelativeOnlyWithAComparativeMark)
{
    Phrase(3);
    SArbre* correlative = F(469, 2);
    EXPECT_FALSE(Cond238NomCorrelative(N({.categorie = 45, .debut = 1}), correlative));
    // With mark 0x20000 the noun gives the new node its second mark 0x20000.
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond238NomCorrelative(N({.categorie = 45, .debut = 1, .marques = 0x20000}), correlative));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x20000u);
    EXPECT_EQ(c->facteurPoids, 128);
    // A modifier of function 138 of lexeme 446 («plus de»): x 80 %.
    c = Frais();
    SArbre* plus = Avec(N({.categorie = 45, .debut = 1, .marques = 0x40000}), N({.categorie = 35, .lexie = 446}), 138);
    EXPECT_TRUE(Cond238NomCorrelative(plus, correlative));
    EXPECT_EQ(c->facteurPoids, 102);
    // A noun group that is no noun (511) stops before the mark.
    c = Frais();
    EXPECT_TRUE(Cond238NomCorrelative(N({.categorie = 45, .debut = 1, .categorieArbre = 511, .marques = 0x20000}),
                                      correlative));
    EXPECT_EQ(c->marquesEtatAAjouter, 0u);
}

TEST_F(ConditionsCorrelatives, ANodeOfTheRightEdgeTakesTheCorrelativeItself)
{
    Phrase(4);
    // A noun group of mark 0x20000 with its left child 216 and an epithet
    // (function 137) at its right edge: a comparative adverb node (36)
    // without trait 1047 takes the correlative; one of trait 1047 does not.
    auto tete = [this](bool trait1047) {
        SArbre* n = Reel(Avec(N({.categorie = 45, .debut = 1, .categorieArbre = 511}), F(37, 0), 216),
                         N({.categorie = 36,
                            .traits = trait1047 ? std::vector<TraitLexie>{T(1047)} : std::vector<TraitLexie>{},
                            .debut = 2}),
                         137);
        n->MetsMarques(0x20000);
        return n;
    };
    for (auto condition : {&Cond238Correlative469, &Cond238VerbeCorrelative, &Cond238NomCorrelative,
                           &Cond238AdjectifCorrelative, &Cond242VerbeComparatif, &Cond242Comparatif}) {
        Frais();
        EXPECT_TRUE(condition(tete(true), F(469, 3)));
        EXPECT_FALSE(condition(tete(false), F(469, 3)));
    }
}

TEST_F(ConditionsCorrelatives, TheVerbsCorrelativeAndTheSentencesComparativeWords)
{
    Phrase(3);
    SArbre* infinitif = N({.categorie = 151, .modes = 16});
    // Without a comparative mark: a comparative or correlative word in the
    // sentence, an infinitive and the second marks 0x120.
    EXPECT_FALSE(Cond238VerbeCorrelative(infinitif, F(469, 1)));
    DrapeauxAdverbes(2);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond238VerbeCorrelative(infinitif, F(469, 1)));
    EXPECT_EQ(c->marquesEtatAAjouter, 0x120u);
    EXPECT_FALSE(Cond238VerbeCorrelative(N({.categorie = 151, .modes = 1}), F(469, 1)));
    DrapeauxAdverbes(0);
    // The pair's cooccurrence kinds 0x11a weigh a verb without mark 0x40000.
    CooccurrencesPaire(0x10);
    c = Frais();
    EXPECT_TRUE(Cond238VerbeCorrelative(N({.categorie = 151, .marques = 0x20000}), F(469, 1)));
    EXPECT_EQ(c->facteurPoids, 108);
    c = Frais();
    EXPECT_TRUE(Cond238VerbeCorrelative(N({.categorie = 151, .marques = 0x40000}), F(469, 1)));
    EXPECT_EQ(c->facteurPoids, 128);
    CooccurrencesPaire(0);
    // A subordinate of category 469 with a left child 96 that has a child
    // of function 131.
    SArbre* subordonnee = Avec(F(469, 2), Avec(F(170, 1), F(45, 0), 131), 96);
    EXPECT_FALSE(Cond238VerbeCorrelative(N({.categorie = 151, .marques = 0x20000}), subordonnee));
}

TEST_F(ConditionsCorrelatives, TheComparisonOfAVerb)
{
    Phrase(3);
    // Without mark 0x20000: a comparative word in the sentence (flag 1),
    // an infinitive and the second mark 16, x 85 %.
    SArbre* infinitif = N({.categorie = 151, .modes = 16});
    EXPECT_FALSE(Cond242VerbeComparatif(infinitif, F(170, 1)));
    DrapeauxAdverbes(2);
    EXPECT_FALSE(Cond242VerbeComparatif(infinitif, F(170, 1)));
    DrapeauxAdverbes(1);
    CandidatArbre* c = Frais();
    EXPECT_TRUE(Cond242VerbeComparatif(infinitif, F(170, 1)));
    EXPECT_EQ(c->marquesEtatAAjouter, 16u);
    EXPECT_EQ(c->facteurPoids, 108);
    DrapeauxAdverbes(0);
    // With it: a dependant other than 288 at once; a 288 after a plural verb
    // at once, after a singular one x 85 %.
    c = Frais();
    EXPECT_TRUE(Cond242VerbeComparatif(N({.categorie = 151, .nombre = 1, .modes = 16, .marques = 0x20000}),
                                       N({.categorie = 170, .debut = 1})));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(Cond242VerbeComparatif(N({.categorie = 151, .nombre = 2, .modes = 16, .marques = 0x20000}),
                                       N({.categorie = 45, .debut = 1, .categorieArbre = 288})));
    EXPECT_EQ(c->facteurPoids, 128);
    EXPECT_TRUE(Cond242VerbeComparatif(N({.categorie = 151, .nombre = 1, .modes = 16, .marques = 0x20000}),
                                       N({.categorie = 45, .debut = 1, .categorieArbre = 288})));
    EXPECT_EQ(c->facteurPoids, 108);
}

TEST_F(ConditionsCorrelatives, TheComparisonOfOtherHeads)
{
    Phrase(4);
    SArbre* que = F(170, 3);
    struct Cas {
        const char* quoi;
        SArbre* tete;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        // A noun: its modifier 138 of lexeme 446 without a determiner,
        // number or preposition before it; lexeme 226 only after one.
        {"noun plus", Avec(N({.categorie = 45, .debut = 2}), N({.categorie = 35, .lexie = 446, .debut = 1}), 138),
         true},
        {"noun autant", Avec(N({.categorie = 45, .debut = 2}), N({.categorie = 35, .lexie = 226, .debut = 1}), 138),
         false},
        {"bare noun", N({.categorie = 45, .debut = 2}), false},
        // An adjective of trait 996, of lexeme 226 or with a modifier 23.
        {"adjective 996", Avec(N({.categorie = 51, .traits = {T(996)}, .debut = 2}), F(37, 0), 216), false},
        {"adjective", Avec(N({.categorie = 51, .debut = 2}), F(37, 0), 216), true},
        // A group of class 612 needs its left child 216.
        {"612 with 216", Avec(N({.categorie = 45, .debut = 2, .categorieArbre = 407}), F(37, 0), 216), true},
        {"612 alone", N({.categorie = 45, .debut = 2, .categorieArbre = 407}), false},
        // Class 585: mark 0x20000 alone decides; neither mark refuses.
        {"585 marked", N({.categorie = 45, .debut = 2, .categorieArbre = 328, .marques = 0x20000}), true},
        {"585 unmarked", Avec(N({.categorie = 45, .debut = 2, .categorieArbre = 328}), F(37, 0), 216), false},
        {"585 of 0x40000 outside 632", N({.categorie = 45, .debut = 2, .categorieArbre = 328, .marques = 0x40000}),
         false},
        // Category 324.
        {"324", Avec(N({.categorie = 45, .debut = 2, .categorieArbre = 324}), F(37, 0), 216), false},
    };
    for (const Cas& k : cas) EXPECT_EQ(Cond242Comparatif(k.tete, que), k.attendu) << k.quoi;
    // An attribute 261 ending where the dependant starts, without its marks.
    SArbre* attribut = Reel(Avec(N({.categorie = 51, .debut = 1}), F(37, 0), 216), F(45, 2), 261);
    EXPECT_FALSE(Cond242Comparatif(attribut, que));
    // Cond242Comparatif585 refuses an adverb head and class 612.
    EXPECT_FALSE(Cond242Comparatif585(Avec(N({.categorie = 35, .debut = 2}), F(37, 0), 216), que));
    EXPECT_TRUE(Cond242Comparatif585(Avec(N({.categorie = 51, .debut = 2}), F(37, 0), 216), que));
}

TEST_F(ConditionsCorrelatives, TheCorrelativeOfAComparativeGroupByItsDependant)
{
    Phrase(4);
    // A comparative group of category 561 (a compound verb, with an object
    // noun 74) and its comparison reference 242.
    auto tete = [this](uint16_t reference) {
        SArbre* n = Reel(Reel(N({.categorie = 151, .debut = 0, .categorieArbre = 561}), F(45, 1), 74),
                         N({.categorie = 170, .debut = 2, .categorieArbre = reference}), 242);
        return n;
    };
    struct Cas {
        const char* quoi;
        Tete dependant;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"clause", {.categorie = 45, .debut = 3, .categorieArbre = 469}, true},
        {"clause of mark 0x800000", {.categorie = 45, .debut = 3, .categorieArbre = 469, .marques = 0x800000}, false},
        {"clause of mark 0x10000", {.categorie = 45, .debut = 3, .categorieArbre = 469, .marques = 0x10000}, false},
        {"marked clause", {.categorie = 45, .debut = 3, .categorieArbre = 469, .marques = 0x100000}, false},
        {"infinitive", {.categorie = 151, .debut = 3, .modes = 16}, true},
        {"finite verb", {.categorie = 151, .debut = 3, .modes = 1}, false},
        {"past participle", {.categorie = 208, .debut = 3}, false},
        {"participle 205", {.categorie = 205, .debut = 3}, false},
        {"auxiliary", {.categorie = 206, .debut = 3}, false},
        {"noun after the object noun", {.categorie = 45, .debut = 3}, true},
        {"negative adverb", {.categorie = 21, .debut = 3}, false},
        {"lexeme 752", {.categorie = 21, .lexie = 752, .debut = 3}, true},
    };
    for (const Cas& k : cas) EXPECT_EQ(Cond238Correlative581(tete(170), N(k.dependant)), k.attendu) << k.quoi;
    // A reference of category 288 asks for lexeme 447 determined by a plural
    // determiner of trait 1066.
    EXPECT_FALSE(Cond238Correlative581(tete(288), N({.categorie = 45, .debut = 3, .categorieArbre = 469})));
    SArbre* fois = Reel(N({.categorie = 45, .lexie = 447, .debut = 3}),
                        N({.categorie = 53, .traits = {T(1066)}, .debut = 2, .nombre = 2}), 110);
    EXPECT_TRUE(Cond238Correlative581(tete(288), fois));
    // A noun dependant needs a head of category 561 with its object noun.
    EXPECT_FALSE(Cond238Correlative581(N({.categorie = 151, .categorieArbre = 561}), N({.categorie = 45, .debut = 1})));
}

}  // namespace
