// The application object and its location record: made (French) at
// start-up when none exists, kept when one does, gone when the application
// quits; a plain-text request through it opens the application's
// dictionaries window on the word of the preferred language.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/PreferencesGenerales.h"
#include "tests/app/shell/appli/AppliEssai.h"

namespace appli_essai {
namespace {

TEST_F(AppliTest, TheLocationRecordIsMadeAtStartUpAndGoesAtTheEnd)
{
    ASSERT_EQ(PreferencesGenerales::DonneInstance(), nullptr);
    Cree();
    EXPECT_EQ(PreferencesGenerales::DonneInstance(), nullptr) << "not before the launch";
    ASSERT_TRUE(appli->InitialiseApresLancement());
    PreferencesGenerales* prefs = PreferencesGenerales::DonneInstance();
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(prefs->maLangue, 1);
    EXPECT_TRUE(std::filesystem::exists(PreferencesGenerales::CheminFichier()));

    prefs->TraiteRequete("412%fr%a%%b%un%deux");
    ASSERT_FALSE(dictionnaires->appels.empty());
    EXPECT_EQ(dictionnaires->appels.back(), "MontreMot deux 1 sauve");
    EXPECT_EQ(prefs->maGeneration, 2);

    appli->Termine();
    EXPECT_EQ(PreferencesGenerales::DonneInstance(), nullptr);
    appli.reset();
}

TEST_F(AppliTest, AnInstanceMadeBeforeTheLaunchIsKept)
{
    PreferencesGenerales& avant = PreferencesGenerales::Assure();
    avant.maLangue = 3;
    Cree();
    ASSERT_TRUE(appli->InitialiseApresLancement());
    EXPECT_EQ(PreferencesGenerales::DonneInstance(), &avant);
    EXPECT_EQ(avant.maLangue, 3);
    appli->Termine();
    EXPECT_EQ(PreferencesGenerales::DonneInstance(), nullptr);
    appli.reset();
}

}  // namespace
}  // namespace appli_essai
