// The word tests on competing readings: another reading of the word's first
// token competes when it is of another family (modifiers, adverbs, words
// before a noun).

#include <gtest/gtest.h>

#include "engine/rules/admissions/AdmissionsDeLaBase.h"
#include "engine/rules/admissions/AdmissionsEnAttente.h"
#include "engine/rules/admissions/LecturesConcurrentes.h"

#include "engine/parse/SArbre.h"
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

TEST_F(LecturesConcurrentes, ACoordinatedHeadWithACompetingReadingIsTold)
{
    // «des fichiers et la ferme»: «fichiers» is read one way only, «ferme»
    // also as an adjective and a verb; the installed test answers the same.
    const auto p = Phrase({
        {.debut = 0, .categorie = 45, .forme = "fichiers"},
        {.debut = 2, .categorie = 45, .forme = "ferme"},
        {.debut = 2, .categorie = 51, .forme = "ferme"},
        {.debut = 2, .categorie = 151, .forme = "ferme"},
    });
    auto* fichiers = new (&tas) SArbre(p[0], &tas);
    auto* ferme = new (&tas) SArbre(p[1], &tas);
    EXPECT_FALSE(NoyauALectureConcurrente(fichiers));
    EXPECT_TRUE(NoyauALectureConcurrente(ferme));
    EXPECT_FALSE(NoyauALectureConcurrente(nullptr));
    InstalleAdmissionsEnAttente(DonneAdmissionsDeLaBase());
    EXPECT_FALSE(NoyauAAutreLectureCompatible(fichiers));
    EXPECT_TRUE(NoyauAAutreLectureCompatible(ferme));
    InstalleAdmissionsEnAttente(nullptr);
    EXPECT_FALSE(NoyauAAutreLectureCompatible(ferme));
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
