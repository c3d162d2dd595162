// The favourable state of the calling thread's analyser.

#include <gtest/gtest.h>

#include "engine/parse/Analyseur.h"
#include "engine/rules/admissions/AnalyseurFavorable.h"

namespace {

TEST(AnalyseurFavorable, AnAnalyserAtItsOrdinaryStepsIsFavourable)
{
    Analyseur analyseur;
    Analyseur::Courant courant{&analyseur};
    EXPECT_TRUE(AnalyseurEnEtatFavorable());
}

TEST(AnalyseurFavorable, WithoutAnAnalyserTheStateIsNotFavourable)
{
    EXPECT_FALSE(AnalyseurEnEtatFavorable());
    {
        Analyseur analyseur;
        Analyseur::Courant courant{&analyseur};
        EXPECT_TRUE(AnalyseurEnEtatFavorable());
    }
    // The guard gone, no analyser is at work on the thread.
    EXPECT_FALSE(AnalyseurEnEtatFavorable());
}

}  // namespace
