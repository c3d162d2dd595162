// Tests of the reading of the program's arguments: which browser started
// it, whether its extension is the connector's, and the road it takes.

#include "hostplugins/navigateur/AppelNavigateur.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using navigateur::AppelNavigateur;
using navigateur::Navigateur;
using navigateur::Route;

// The program's own path comes first in the list, as in argv, so what the browser passes begins at
// index 1. A list with this path alone is refused with the same reason as an empty list.
const std::string kProgramme = "/usr/lib/elvorin/elvorin-pair";

TEST(AppelNavigateur, ChaqueNavigateurSaRoute)
{
    // Lis fills this through a reference when it refuses, so a failed ASSERT below prints why the
    // arguments were turned down.
    std::string raison;
    auto firefox = AppelNavigateur::Lis(
        {kProgramme, "/home/u/.mozilla/native-messaging-hosts/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr"},
        raison);
    // Firefox and the mail client both pass a manifest path and then the same extension
    // identifier. The manifest is what separates them: fr.elvorin.pair.firefox gives kFirefox
    // here, fr.elvorin.pair.thunderbird gives kCourrielleur below.
    ASSERT_TRUE(firefox.has_value()) << raison;
    EXPECT_EQ(firefox->navigateur, Navigateur::kFirefox);
    EXPECT_EQ(firefox->DonneRoute(), Route::kComposant);
    EXPECT_STREQ(firefox->DonneSorteBibliotheque(), "navigateur");
    // The component road has no single relay server to name, hence the empty string.
    EXPECT_EQ(firefox->DonneNomServeurRelais(), "");

    auto courrielleur =
        AppelNavigateur::Lis({kProgramme, "/usr/lib/mozilla/native-messaging-hosts/fr.elvorin.pair.thunderbird.json",
                              "connecteur@elvorin.fr"},
                             raison);
    ASSERT_TRUE(courrielleur.has_value()) << raison;
    EXPECT_EQ(courrielleur->navigateur, Navigateur::kCourrielleur);
    EXPECT_EQ(courrielleur->DonneRoute(), Route::kRelais);
    EXPECT_STREQ(courrielleur->DonneSorteBibliotheque(), "courrielleur");
    EXPECT_EQ(courrielleur->DonneNomServeurRelais(), "ElvorinThunderbird");
    EXPECT_EQ(courrielleur->DonneLettre(), 'T');

    // A Chromium browser passes the extension's origin in one argument, with no manifest. The
    // second list adds a parent window option, which must not change the result or be counted as
    // one argument too many.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{kProgramme, "chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/"},
          std::vector<std::string>{kProgramme, "chrome-extension://bcmfeikeanckpmlilncgingfkagknaml/",
                                   "--parent-window=0"}}) {
        auto chromium = AppelNavigateur::Lis(arguments, raison);
        ASSERT_TRUE(chromium.has_value()) << raison;
        EXPECT_EQ(chromium->navigateur, Navigateur::kChromium);
        // The identifier is what stands between the scheme and the closing slash of the origin.
        EXPECT_EQ(chromium->extension, "bcmfeikeanckpmlilncgingfkagknaml");
        EXPECT_EQ(chromium->DonneRoute(), Route::kRelais);
        EXPECT_STREQ(chromium->DonneSorteBibliotheque(), "navigateur");
        EXPECT_EQ(chromium->DonneNomServeurRelais(), "ElvorinGoogleChrome");
        EXPECT_EQ(chromium->DonneLettre(), 'C');
    }
    // The package the integration installs has the identifier of the key
    // that signed it.
    auto paquet = AppelNavigateur::Lis(
        {kProgramme, std::string("chrome-extension://") + navigateur::kExtensionPaquetChromium + "/"}, raison);
    ASSERT_TRUE(paquet.has_value()) << raison;
    EXPECT_EQ(paquet->navigateur, Navigateur::kChromium);
    // The extension kept is the one that called, so the two accepted Chromium identifiers stay
    // distinguishable after the reading.
    EXPECT_EQ(paquet->extension, navigateur::kExtensionPaquetChromium);
}

struct CasRefuse {
    std::vector<std::string> arguments;
    std::string raison;
};

TEST(AppelNavigateur, RefuseToutAutreAppelant)
{
    // The identifier ending in «mlx» is the accepted one with a letter added, so a comparison by
    // prefix would wrongly let it in. The capitals of CONNECTEUR check that case counts. The
    // manifest is named in its reason without folder or «.json».
    const std::vector<CasRefuse> cas = {
        {{kProgramme}, "a manifest and an extension, or an extension's origin, expected"},
        {{}, "a manifest and an extension, or an extension's origin, expected"},
        {{kProgramme, "chrome-extension://aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/"},
         "the extension aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa is not the connector's"},
        {{kProgramme, "chrome-extension://bcmfeikeanckpmlilncgingfkagknamlx/"},
         "the extension bcmfeikeanckpmlilncgingfkagknamlx is not the connector's"},
        {{kProgramme, "/m/fr.elvorin.pair.firefox.json", "autre@exemple.org"},
         "the extension autre@exemple.org is not the connector's"},
        {{kProgramme, "/m/fr.elvorin.pair.firefox.json", "CONNECTEUR@elvorin.fr"},
         "the extension CONNECTEUR@elvorin.fr is not the connector's"},
        {{kProgramme, "/m/fr.elvorin.pair.chromium.json", "connecteur@elvorin.fr"},
         "the manifest fr.elvorin.pair.chromium is not one of this program's"},
        {{kProgramme, "/m/autre.json", "connecteur@elvorin.fr"}, "the manifest autre is not one of this program's"},
        {{kProgramme, "/m/fr.elvorin.pair.firefox.json", "connecteur@elvorin.fr", "de trop"},
         "a manifest and an extension, or an extension's origin, expected"},
        {{kProgramme, "connecteur@elvorin.fr"}, "a manifest and an extension, or an extension's origin, expected"},
    };
    for (const auto& c : cas) {
        // A new string for each case, so that a reason left by the case before cannot satisfy the
        // comparison.
        std::string raison;
        EXPECT_FALSE(AppelNavigateur::Lis(c.arguments, raison).has_value()) << c.raison;
        EXPECT_EQ(raison, c.raison);
    }
}

}  // namespace
