// The short epithet conditions (after the head, function 137; before it,
// 138), the determiner of the pronoun 502 and the ordinal before a noun on
// fixture pairs.

#include <gtest/gtest.h>

#include <vector>

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/SArbre.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "tests/engine/rules/conditions/CandidatEssai.h"

namespace {

using ConditionsEpithetesCourtes = CandidatEssai;

TEST_F(ConditionsEpithetesCourtes, ThePronoun502TakesADeterminant57WhenPluralOrFeminine)
{
    struct Cas {
        const char* nom;
        int lexie;
        uint16_t genre, nombre, categorieDependant;
        bool attendu;
    };
    const std::vector<Cas> cas = {
        {"plural", 502, 1, 2, 57, true},
        {"feminine", 502, 2, 1, 57, true},
        {"masculine singular", 502, 1, 1, 57, false},
        {"another lexeme", 117, 2, 2, 57, false},
        {"another determiner", 502, 2, 2, 53, false},
    };
    for (const Cas& k : cas) {
        SArbre* h = N({.categorie = 121,
                       .lexie = k.lexie,
                       .debut = 1,
                       .genre = k.genre,
                       .nombre = k.nombre,
                       .categorieArbre = 334});
        EXPECT_EQ(Cond118PronomLexie502Determinant57(h, N({.categorie = k.categorieDependant, .categorieArbre = 257})),
                  k.attendu)
            << k.nom;
    }
}

TEST_F(ConditionsEpithetesCourtes, AnOrdinalAfterItsNoun)
{
    Phrase(3);
    // A day ordinal (trait 1082) right after the noun: 75 %; lexeme 1052:
    // 65 %; another ordinal is refused unless detached.
    Frais();
    EXPECT_TRUE(Cond137OrdinalApresNom(N({.categorie = 45}), N({.categorie = 73, .traits = {T(1082)}, .debut = 1})));
    EXPECT_EQ(Poids(), 96);
    Frais();
    EXPECT_TRUE(Cond137OrdinalApresNom(N({.categorie = 45}), N({.categorie = 73, .lexie = 1052, .debut = 1})));
    EXPECT_EQ(Poids(), 83);
    EXPECT_FALSE(Cond137OrdinalApresNom(N({.categorie = 45}), N({.categorie = 73, .debut = 1})));
    // Not right after the noun.
    EXPECT_FALSE(Cond137OrdinalApresNom(N({.categorie = 45}), N({.categorie = 73, .traits = {T(1082)}, .debut = 2})));
    // A proper noun head takes only a detached ordinal.
    EXPECT_FALSE(Cond137OrdinalApresNom(N({.categorie = 68}), N({.categorie = 73, .traits = {T(1082)}, .debut = 1})));
}

TEST_F(ConditionsEpithetesCourtes, AnOrdinalBeforeItsNoun)
{
    Phrase(3);
    SArbre* ordinal = N({.categorie = 73});
    EXPECT_TRUE(Cond138OrdinalAvantNom(N({.categorie = 45, .debut = 1}), ordinal));
    // Lexeme 658, a proper noun with the indicator 0x400000000 is left to
    // other rules; a noun with an ordinal epithet already.
    EXPECT_FALSE(Cond138OrdinalAvantNom(N({.categorie = 45, .lexie = 658, .debut = 1}), ordinal));
    SArbre* deja = Reel(N({.categorie = 45, .debut = 2}), N({.categorie = 73, .debut = 1}), 138);
    EXPECT_FALSE(Cond138OrdinalAvantNom(deja, ordinal));
    // A date noun (semantic 1711) takes a day ordinal only when it is
    // determined.
    EXPECT_FALSE(Cond138OrdinalAvantNom(N({.categorie = 45, .sens = {{0, 1711}}, .debut = 1}),
                                        N({.categorie = 73, .traits = {T(1082)}})));
}

TEST_F(ConditionsEpithetesCourtes, SmallConditionsBeforeTheHead)
{
    Phrase(3);
    // The ordinal 984 with its adjective: lexeme 446 as it stands, trait
    // 1000 at 70 %, another adjective refused.
    SArbre* ordinal984 = N({.categorie = 73, .lexie = 984, .debut = 1, .genre = 2});
    Frais();
    EXPECT_TRUE(Cond138OrdinalAdjectif(ordinal984, N({.categorie = 51, .lexie = 446})));
    EXPECT_EQ(Poids(), 128);
    Frais();
    EXPECT_TRUE(Cond138OrdinalAdjectif(ordinal984, N({.categorie = 51, .traits = {T(1000)}})));
    EXPECT_EQ(Poids(), 89);
    EXPECT_FALSE(Cond138OrdinalAdjectif(ordinal984, N({.categorie = 51})));
    // Lexeme 716 needs a feminine ordinal.
    EXPECT_TRUE(Cond138OrdinalAdjectif(ordinal984, N({.categorie = 51, .lexie = 716})));
    EXPECT_FALSE(Cond138OrdinalAdjectif(N({.categorie = 73, .lexie = 984, .debut = 1, .genre = 1}),
                                        N({.categorie = 51, .lexie = 716})));
    // A possessive pronoun after a placed adjective (trait 1005), not 1112.
    EXPECT_TRUE(
        Cond138EpithetePronomPossessif(N({.categorie = 123, .debut = 1}), N({.categorie = 51, .traits = {T(1005)}})));
    EXPECT_FALSE(Cond138EpithetePronomPossessif(N({.categorie = 123, .debut = 1}),
                                                N({.categorie = 51, .lexie = 1112, .traits = {T(1005)}})));
    // Two nouns of traits 1185 and 1186 side by side.
    EXPECT_TRUE(Cond138EpitheteNomTrait1185(N({.categorie = 45, .traits = {T(1185), T(1186)}, .debut = 1}),
                                            N({.categorie = 45})));
    EXPECT_FALSE(
        Cond138EpitheteNomTrait1185(N({.categorie = 45, .traits = {T(1185)}, .debut = 1}), N({.categorie = 45})));
}

TEST_F(ConditionsEpithetesCourtes, SmallConditionsAfterTheHead)
{
    Phrase(4);
    // Lexeme 1127, feminine, with an adjective of trait 996.
    EXPECT_TRUE(Cond137EpitheteNomTrait1127(N({.categorie = 45, .lexie = 1127, .genre = 2}),
                                            N({.categorie = 51, .traits = {T(996)}, .debut = 1})));
    EXPECT_FALSE(Cond137EpitheteNomTrait1127(N({.categorie = 45, .lexie = 1127, .genre = 1}),
                                             N({.categorie = 51, .traits = {T(996)}, .debut = 1})));
    // The participle 1082 after a pronoun of the first person alone; a
    // modifier weighs 60 %.
    Frais();
    EXPECT_TRUE(Cond137ParticipeLexie1082(N({.categorie = 113, .personnes = 1}),
                                          N({.categorie = 208, .lexie = 1082, .debut = 1})));
    EXPECT_EQ(Poids(), 128);
    EXPECT_FALSE(Cond137ParticipeLexie1082(N({.categorie = 113, .personnes = 4}),
                                           N({.categorie = 208, .lexie = 1082, .debut = 1})));
    Frais();
    SArbre* modifie = Reel(N({.categorie = 208, .lexie = 1082, .debut = 2}), N({.categorie = 35, .debut = 1}), 23);
    EXPECT_TRUE(Cond137ParticipeLexie1082(N({.categorie = 113, .personnes = 1}), modifie));
    EXPECT_EQ(Poids(), 76);
    // A possessive pronoun with lexeme 1002 right after it, or an element
    // with both marks 0x200000 and 0x100000.
    EXPECT_TRUE(Cond137EpithetePronomPossessif(N({.categorie = 123}), N({.categorie = 51, .lexie = 1002, .debut = 1})));
    EXPECT_TRUE(
        Cond137EpithetePronomPossessif(N({.categorie = 123}), N({.categorie = 51, .debut = 2, .marques = 0x300000})));
    EXPECT_FALSE(Cond137EpithetePronomPossessif(N({.categorie = 123}), N({.categorie = 51, .debut = 1})));
}

}  // namespace
