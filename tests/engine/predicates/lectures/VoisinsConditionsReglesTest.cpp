// The word tests of the rule conditions that read the readings around the
// word: the last comma, the determiner before an adjective, the way to a
// conjunction of category 170, the conjunction at the sentence start.

#include <gtest/gtest.h>

#include "engine/predicates/mots/MembresMots.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

// The word rows that read the readings around the word.
class VoisinsConditionsRegles : public PhrasesEssai {};

TEST_F(VoisinsConditionsRegles, WordRowsOverTheNeighbouringReadings)
{
    auto p = Phrase({{.debut = 0, .categorie = 45}, {.debut = 1, .categorie = 184, .forme = ","}});
    EXPECT_TRUE(MotEstVirguleFinale(p[1]));
    EXPECT_FALSE(MotEstVirguleFinale(p[0]));
    p = Phrase({{.debut = 0, .categorie = 184, .forme = ","}, {.debut = 1, .categorie = 45}});
    EXPECT_FALSE(MotEstVirguleFinale(p[0])) << "a word follows";

    p = Phrase({{.debut = 0, .categorie = 53}, {.debut = 1, .categorie = 51}, {.debut = 2, .categorie = 51}});
    EXPECT_TRUE(MotEstDeterminantOuAdjectifDetermine(p[0]));
    EXPECT_TRUE(MotEstDeterminantOuAdjectifDetermine(p[1]));
    EXPECT_FALSE(MotEstDeterminantOuAdjectifDetermine(p[2]));

    p = Phrase({{.debut = 0, .categorie = 45},
                {.debut = 1, .categorie = 35, .lexie = 813},
                {.debut = 2, .categorie = 170},
                {.debut = 3, .categorie = 45}});
    EXPECT_TRUE(MotMeneAConjonction170(p[2]));
    EXPECT_TRUE(MotMeneAConjonction170(p[1])) << "813 before 170";
    EXPECT_TRUE(MotMeneAConjonction170(p[0])) << "before 813 and 170";
    EXPECT_FALSE(MotMeneAConjonction170(p[3]));

    p = Phrase({{.debut = 0, .categorie = 157}, {.debut = 1, .categorie = 157}});
    EXPECT_TRUE(MotEstConjonctionEnDebut(p[0]));
    EXPECT_FALSE(MotEstConjonctionEnDebut(p[1]));
}

}  // namespace
