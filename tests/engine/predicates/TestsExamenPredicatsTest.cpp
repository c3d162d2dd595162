// The review taggers' tests that the predicate library answers.

#include <gtest/gtest.h>

#include "engine/predicates/TestsExamenPredicats.h"

namespace {

// Content words are watched for repetitions, grammatical words are not.
TEST(TestsExamenPredicats, CategoriesSuiviesEnRepetitions)
{
    struct Cas {
        int categorie;
        bool suivie;
    };
    const Cas cas[] = {
        {45, true},  {68, true},   {51, true},   {208, true},  {151, true},  {205, true}, {35, true},
        {36, true},  {37, true},   {53, false},  {108, false}, {113, false}, {4, false},  {6, false},
        {17, false}, {174, false}, {206, false}, {20, false},  {0, false},   {-1, false}, {600, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(CategorieSuivieEnRepetitions(c.categorie), c.suivie) << c.categorie;
        EXPECT_EQ(TesteExamenPredicats(TestExamen::CategorieIndicateurs, nullptr, nullptr, nullptr, c.categorie),
                  c.suivie)
            << c.categorie;
    }
}

// The tests not built yet fail, whatever the argument.
TEST(TestsExamenPredicats, AutresTestsEchouent)
{
    for (const TestExamen t : {TestExamen::NoeudSansVerbe, TestExamen::Passif, TestExamen::Locuteur,
                               TestExamen::NoeudPersonne, TestExamen::NombreTemporelSuivant})
        EXPECT_FALSE(TesteExamenPredicats(t, nullptr, nullptr, nullptr, 45)) << static_cast<int>(t);
}

}  // namespace
