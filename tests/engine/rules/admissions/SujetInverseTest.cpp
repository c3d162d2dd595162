// The subject pronoun put after its verb lets the verb stand without a
// subject before it.

#include <gtest/gtest.h>

#include "engine/parse/SArbre.h"
#include "engine/rules/admissions/SujetInverse.h"
#include "tests/engine/predicates/TetesEssai.h"

namespace {

class SujetInverse : public TetesEssai {};

TEST_F(SujetInverse, ASubjectPronounAfterTheVerbIsAdmitted)
{
    // «Pars-tu», «Est-ce».
    EXPECT_TRUE(MotEstSujetInverse(N({.categorie = 113, .forme = "tu"})->DonneNoyau()));
    EXPECT_TRUE(MotEstSujetInverse(N({.categorie = 122, .forme = "ce"})->DonneNoyau()));
}

TEST_F(SujetInverse, AnObjectPronounOrANounIsRefused)
{
    // «Prends-le», «Prends ton temps».
    EXPECT_FALSE(MotEstSujetInverse(N({.categorie = 148, .forme = "le"})->DonneNoyau()));
    EXPECT_FALSE(MotEstSujetInverse(N({.categorie = 45, .forme = "temps"})->DonneNoyau()));
    EXPECT_FALSE(MotEstSujetInverse(nullptr));
}

}  // namespace
