// The verb complement and interjection tests that read the readings after a
// node or the other readings of its head word, on hand-written sentences.

#include <gtest/gtest.h>

#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "tests/engine/rules/predicates/voisins/NoeudsVoisinsEssai.h"

namespace {

class ComplementsVerbeVoisins : public NoeudsVoisinsEssai {};

TEST_F(ComplementsVerbeVoisins, Trait1029ChoosesTheDeterminantBeforeAnyLexeme)
{
    // A word of trait 1039, lexeme 346 (which asks for 1084) and trait 1029
    // (which asks for 1083), before a determiner 55 and a preposition 6.
    auto phrase = [&](uint16_t traitDeterminant, bool trait1029) {
        std::vector<TraitLexie> traits = {T(1039)};
        if (trait1029) traits.push_back(T(1029));
        return Feuilles({{.debut = 0, .categorie = 35, .lexie = 346, .traits = traits},
                         {.debut = 1, .categorie = 55, .traits = {T(traitDeterminant)}},
                         {.debut = 2, .categorie = 6}});
    };
    EXPECT_TRUE(MotSuivantConvientATrait1039(phrase(1083, true)[0]));
    EXPECT_FALSE(MotSuivantConvientATrait1039(phrase(1084, true)[0]));
    EXPECT_TRUE(MotSuivantConvientATrait1039(phrase(1084, false)[0]));
    EXPECT_FALSE(MotSuivantConvientATrait1039(phrase(1083, false)[0]));
    // Any other word asks for 1089; without a preposition after it, none.
    auto autre = Feuilles({{.debut = 0, .categorie = 35, .traits = {T(1039)}},
                           {.debut = 1, .categorie = 55, .traits = {T(1089)}},
                           {.debut = 2, .categorie = 6}});
    EXPECT_TRUE(MotSuivantConvientATrait1039(autre[0]));
    auto sansPreposition = Feuilles({{.debut = 0, .categorie = 35, .traits = {T(1039)}},
                                     {.debut = 1, .categorie = 55, .traits = {T(1089)}},
                                     {.debut = 2, .categorie = 45}});
    EXPECT_FALSE(MotSuivantConvientATrait1039(sansPreposition[0]));
    // Without trait 1039: false.
    auto sans1039 = Feuilles({{.debut = 0, .categorie = 35},
                              {.debut = 1, .categorie = 55, .traits = {T(1089)}},
                              {.debut = 2, .categorie = 6}});
    EXPECT_FALSE(MotSuivantConvientATrait1039(sans1039[0]));
}

TEST_F(ComplementsVerbeVoisins, AnAdverbialOfTrait375Or1043ByTheWordAfterIt)
{
    // b (an adverb) before the word the test reads, a before b.
    auto cas = [&](std::vector<TraitLexie> traits, uint16_t categorieApres, std::vector<TraitLexie> traitsApres = {}) {
        return Feuilles({{.debut = 0, .categorie = 151},
                         {.debut = 1, .categorie = 36, .traits = traits},
                         {.debut = 2, .categorie = categorieApres, .traits = traitsApres}});
    };
    auto p = cas({T(375)}, 35);
    EXPECT_TRUE(AdmetComplementTrait1016(p[0], p[1]));
    p = cas({T(375)}, 35, {T(1046)});
    EXPECT_FALSE(AdmetComplementTrait1016(p[0], p[1]));
    p = cas({T(1043)}, 36);
    EXPECT_TRUE(AdmetComplementTrait1016(p[0], p[1]));
    p = cas({T(1043)}, 45);
    EXPECT_FALSE(AdmetComplementTrait1016(p[0], p[1]));
    // Marks 0x18F00000 on b refuse before the traits are read.
    p = cas({T(375)}, 35);
    p[1]->MetsMarques(0x100000);
    EXPECT_FALSE(AdmetComplementTrait1016(p[0], p[1]));
    // Trait 1016 after a, before a quantifier (a cardinal 69), even marked.
    auto q = Feuilles({{.debut = 0, .categorie = 151},
                       {.debut = 1, .categorie = 35, .traits = {T(1016)}},
                       {.debut = 2, .categorie = 69}});
    q[1]->MetsMarques(0x100000);
    EXPECT_TRUE(AdmetComplementTrait1016(q[0], q[1]));
    q = Feuilles({{.debut = 0, .categorie = 151},
                  {.debut = 1, .categorie = 35, .traits = {T(1016)}},
                  {.debut = 2, .categorie = 45}});
    EXPECT_FALSE(AdmetComplementTrait1016(q[0], q[1]));
    EXPECT_FALSE(AdmetComplementTrait1016(nullptr, q[1]));
}

TEST_F(ComplementsVerbeVoisins, AnInterjectionReadAsAnotherReadingOfItsWord)
{
    // «ah» read as a noun, with an interjection reading of trait 2536 over
    // the same token, at the sentence start, before a node of category 405.
    auto p = Feuilles({{.debut = 0, .categorie = 45, .forme = "ah"},
                       {.debut = 0, .categorie = 1, .forme = "ah", .traits = {T(2536)}},
                       {.debut = 1, .categorie = 45}});
    p[2]->MetsCategorie(405);
    EXPECT_TRUE(EstInterjectionAdmiseSelonAutre(p[0], p[2]));
    p[2]->MetsCategorie(424);
    EXPECT_FALSE(EstInterjectionAdmiseSelonAutre(p[0], p[2]));
    // The trait must be the other reading's.
    auto q = Feuilles({{.debut = 0, .categorie = 45, .forme = "ah", .traits = {T(2536)}},
                       {.debut = 0, .categorie = 1, .forme = "ah"},
                       {.debut = 1, .categorie = 45}});
    q[2]->MetsCategorie(405);
    EXPECT_FALSE(EstInterjectionAdmiseSelonAutre(q[0], q[2]));
    // After a conjunction 157 rather than at the start.
    auto r = Feuilles({{.debut = 0, .categorie = 45},
                       {.debut = 1, .categorie = 157},
                       {.debut = 2, .categorie = 1, .traits = {T(2536)}},
                       {.debut = 3, .categorie = 45}});
    r[3]->MetsCategorie(405);
    EXPECT_TRUE(EstInterjectionAdmiseSelonAutre(r[2], r[3]));
}

}  // namespace
