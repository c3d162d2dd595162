// The word tests on competing readings: another reading of the word's first
// token competes when it is of another family (modifiers, adverbs, words
// before a noun).

#include <gtest/gtest.h>

#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/LecturesConcurrentes.h"
#include "tests/engine/predicates/PhrasesEssai.h"

namespace {

class LecturesConcurrentes : public PhrasesEssai {};

TEST_F(LecturesConcurrentes, AnAdjectiveAlsoReadAsAParticipleHasNoCompetition)
{
    // «détaillée»: adjective and participle; «ferme»: adjective, noun and
    // verb.
    const auto p = Phrase({
        {.debut = 0, .categorie = 51, .forme = "détaillée"},
        {.debut = 0, .categorie = 208, .forme = "détaillée"},
        {.debut = 1, .categorie = 51, .forme = "ferme"},
        {.debut = 1, .categorie = 45, .forme = "ferme"},
        {.debut = 1, .categorie = 151, .forme = "ferme"},
    });
    EXPECT_TRUE(MotSansLectureConcurrente(p[0]));
    EXPECT_TRUE(MotSansLectureConcurrente(p[1]));
    EXPECT_FALSE(MotSansLectureConcurrente(p[2]));
    EXPECT_FALSE(MotSansLectureConcurrente(nullptr));
}

TEST_F(LecturesConcurrentes, ANounAloneHasNoCompetitionANounAlsoAVerbHas)
{
    // «fichiers», «montre» (also «il montre»).
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "fichiers"},
        {.debut = 1, .categorie = 45, .forme = "montre"},
        {.debut = 1, .categorie = 151, .forme = "montre"},
    });
    EXPECT_TRUE(NomSansLectureConcurrente(p[0]));
    EXPECT_FALSE(NomSansLectureConcurrente(p[1]));
    // Not a noun.
    EXPECT_FALSE(NomSansLectureConcurrente(p[2]));
}

TEST_F(LecturesConcurrentes, APrepositionAlsoADeterminerIsAdmittedNotOneAlsoAVerb)
{
    // «de» (preposition and determiner); «a» read as «à» and as the verb.
    const auto p = Phrase({
        {.debut = 0, .categorie = 6, .forme = "de"},
        {.debut = 0, .categorie = 53, .forme = "de"},
        {.debut = 1, .categorie = 5, .forme = "a"},
        {.debut = 1, .categorie = 206, .forme = "a"},
    });
    EXPECT_TRUE(PrepositionSansLectureConcurrente(p[0]));
    EXPECT_FALSE(PrepositionSansLectureConcurrente(p[1]));
    EXPECT_FALSE(PrepositionSansLectureConcurrente(p[2]));
}

TEST(FamilleDeLecture, CategoriesOfOneFamilyReadAlike)
{
    EXPECT_EQ(FamilleDeLecture(51), FamilleDeLecture(208));
    EXPECT_EQ(FamilleDeLecture(35), FamilleDeLecture(38));
    EXPECT_EQ(FamilleDeLecture(6), FamilleDeLecture(53));
    EXPECT_NE(FamilleDeLecture(51), FamilleDeLecture(35));
    EXPECT_EQ(FamilleDeLecture(45), 0);
}

}  // namespace
