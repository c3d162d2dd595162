// The searches of the generated members with a condition on the candidate,
// "tout", a term on the reading found and "avant", and the two branches of
// "si ... alors ... sinon", on a small sentence of hand-written readings.

#include <gtest/gtest.h>

#include "bons/MembresEssai.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class RecherchesEssai : public PhrasesEssai {};

// «le chat noirs»: a masculine known lexeme 3, then the word, then a
// plural reading and a masculine singular one at the last token.
TEST_F(RecherchesEssai, AConditionOnTheCandidateAndATermOnTheReadingFound)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 108, .forme = "le", .lexie = 3, .genre = 1, .nombre = 1},
        {.debut = 1, .categorie = 45, .forme = "chat", .genre = 1, .nombre = 1},
        {.debut = 2, .categorie = 51, .forme = "noirs", .genre = 1, .nombre = 2},
        {.debut = 2, .categorie = 45, .forme = "noirs", .genre = 1, .nombre = 1},
    });
    // The condition is tested on each candidate: the reading before «chat».
    EXPECT_TRUE(MotApresLexie3Masculin(p[1]));
    EXPECT_FALSE(MotApresLexie3Masculin(p[2]));
    // Nothing before the first word: every search backwards is false.
    EXPECT_FALSE(MotApresUnMot(p[0]));
    EXPECT_FALSE(MotApresLexie3Masculin(p[0]));
    EXPECT_TRUE(MotApresUnMot(p[1]));
    // The term is read on the first reading found only.
    EXPECT_TRUE(MotSuiviDUnPluriel(p[1]));
    // Past the last token nothing is found: the term is false, and true
    // behind "non".
    EXPECT_FALSE(MotSuiviDUnPluriel(p[2]));
    EXPECT_TRUE(MotSansSuivantPluriel(p[2]));
    EXPECT_FALSE(MotSansSuivantPluriel(p[1]));
    // A search inside the term: two readings back.
    EXPECT_TRUE(MotApresApresLexie3(p[2]));
    EXPECT_TRUE(MotApresApresLexie3(p[3]));
    EXPECT_FALSE(MotApresApresLexie3(p[1]));
    // The nearest reading at or before the start.
    EXPECT_TRUE(MotAvantLexie3(p[1]));
    EXPECT_TRUE(MotAvantLexie3(p[2]));
}

TEST_F(RecherchesEssai, TheConditionChoosesOneBranch)
{
    const auto p = Phrase({
        {.debut = 0, .genre = 1, .nombre = 1},
        {.debut = 1, .genre = 1, .nombre = 2},
        {.debut = 2, .genre = 2, .nombre = 2},
        {.debut = 3, .genre = 2, .nombre = 1},
        {.debut = 4, .lexie = 3, .genre = 2, .nombre = 1},
    });
    EXPECT_TRUE(MotSelonGenre(p[0]));
    EXPECT_FALSE(MotSelonGenre(p[1]));
    EXPECT_TRUE(MotSelonGenre(p[2]));
    EXPECT_FALSE(MotSelonGenre(p[3]));
    EXPECT_TRUE(MotSelonGenre(p[4]));
    EXPECT_FALSE(MotSelonGenre(nullptr));
}

// A vowel first and a written form of at most three bytes.
TEST_F(RecherchesEssai, AnInitialVowelAndAShortForm)
{
    const auto p = Phrase({
        {.debut = 0, .forme = "une"},
        {.debut = 1, .forme = "aube"},
        {.debut = 2, .forme = "ton"},
        {.debut = 3, .forme = "eau"},
    });
    EXPECT_TRUE(MotCourtVoyelle(p[0]));
    EXPECT_FALSE(MotCourtVoyelle(p[1]));
    EXPECT_FALSE(MotCourtVoyelle(p[2]));
    EXPECT_TRUE(MotCourtVoyelle(p[3]));
}

// A range of bare categories, both bounds included.
TEST_F(RecherchesEssai, ARangeOfBareCategories)
{
    const auto p = Phrase({
        {.debut = 0, .categorie = 107},
        {.debut = 1, .categorie = 108},
        {.debut = 2, .categorie = 150},
        {.debut = 3, .categorie = 151},
    });
    EXPECT_FALSE(MotCategorieNue108a150(p[0]));
    EXPECT_TRUE(MotCategorieNue108a150(p[1]));
    EXPECT_TRUE(MotCategorieNue108a150(p[2]));
    EXPECT_FALSE(MotCategorieNue108a150(p[3]));
}

}  // namespace
