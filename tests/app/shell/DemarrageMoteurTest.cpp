/*
 * Starts the engine twice in one process to pin the once-only rule: the first DemarreMoteur keeps
 * its folder and sets the budget and its default to one of nine steps. State lasts for the
 * process, so no earlier test may start it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "app/shell/CalibreBudgetTemps.h"
#include "app/shell/DemarrageMoteur.h"
#include "engine/lexicon/DonneesZaduzodu.h"
#include "settings/Prefs.h"

TEST(DemarrageMoteur, UneFoisEtBudgetCalibre)
{
    gTempsMaxParPhrase.store(120);
    const std::string vide = (std::filesystem::temp_directory_path() / "elvorin-sans-lexique").string();
    EXPECT_FALSE(DemarreMoteur(vide));  // no lexicon in that folder
    EXPECT_EQ(DonneDossierLexique(), vide);
    const std::int32_t budget = gTempsMaxParPhrase.load();
    const std::int32_t budgets[] = {50, 60, 75, 90, 120, 150, 180, 210, 240};
    EXPECT_NE(std::find(std::begin(budgets), std::end(budgets), budget), std::end(budgets)) << budget;
    EXPECT_EQ(gTempsMaxParPhraseParDefaut.load(), budget);
    // A second start-up does nothing, whatever its folder.
    gTempsMaxParPhrase.store(33);
    // The 33 stored just above is no calibrated step, so it shows that no second calibration ran.
    EXPECT_FALSE(DemarreMoteur("/ailleurs"));
    EXPECT_EQ(DonneDossierLexique(), vide);
    EXPECT_EQ(gTempsMaxParPhrase.load(), 33);
    MetsDossierLexique("");
}
