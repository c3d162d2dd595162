#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/DemarrageMoteur.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "engine/parse/Analyseur.h"
#include "settings/Prefs.h"

// A process that counts the analysis budget in work starts without timing
// the machine: the clock limit stays as it was (77 is no calibrated band).
TEST(DemarrageBudgetTravail, TheClockLimitIsNotCalibrated)
{
    gTempsMaxParPhrase.store(77);
    gTempsMaxParPhraseParDefaut.store(77);
    Analyseur::MetsBudgetTravail(1000);
    const std::string vide = (std::filesystem::temp_directory_path() / "elvorin-sans-lexique-travail").string();
    EXPECT_FALSE(DemarreMoteur(vide));
    EXPECT_EQ(DonneDossierLexique(), vide);
    EXPECT_EQ(gTempsMaxParPhrase.load(), 77);
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), 77);
    Analyseur::MetsBudgetTravail(0);
    MetsDossierLexique("");
}
