/*
 * Redirects the configuration folder to a temporary place and checks the preferences path in both
 * its forms, the returned string and the caller's buffer. Asking for the path also creates the
 * folders, so a creation failure shows as an empty path.
 */
#include "base/io/DossierPreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/base/io/OutilsFichiersTest.h"

namespace {

// Points XDG_CONFIG_HOME at the "conf" folder, not made yet, of a fresh
// folder for the life of the object.
struct ConfigurationTemporaire {
    // Members are initialised in this order and destroyed in reverse: the path needs the folder,
    // and the variable needs the path.
    outils_fichiers::DossierTemporaire dossier;
    const std::string mesDossier = dossier.Chemin();
    outils_fichiers::VariableTemporaire configuration{"XDG_CONFIG_HOME", (mesDossier + "/conf").c_str()};
};

TEST(DossierPreferences, CheminCreeSousLaConfiguration)
{
    ConfigurationTemporaire conf;
    const std::string attendu = conf.mesDossier + "/conf/Quorel/";
    EXPECT_EQ(DonneCheminDossierPreferences(), attendu);
    struct stat etat {};
    // "conf" did not exist either, so the call above made both levels.
    ASSERT_EQ(::stat((conf.mesDossier + "/conf/Quorel").c_str(), &etat), 0);
    EXPECT_TRUE(S_ISDIR(etat.st_mode));
    EXPECT_EQ(DonneCheminDossierPreferences("Sous"), attendu + "Sous/");
    EXPECT_EQ(DonneCheminDossierPreferences(""), attendu);
    // Only a plain name is accepted as a sub-folder.
    EXPECT_EQ(DonneCheminDossierPreferences(".."), "");
    EXPECT_EQ(DonneCheminDossierPreferences("a/b"), "");
}

TEST(DossierPreferences, TamponTropCourtNeRecoitPasUnCheminCoupe)
{
    ConfigurationTemporaire conf;
    const std::string attendu = conf.mesDossier + "/conf/Quorel/";
    char tampon[1024];
    ASSERT_TRUE(DonneCheminDossierPreferences(tampon, nullptr, sizeof tampon));
    EXPECT_EQ(std::string(tampon), attendu);
    // One byte short: the length leaves no room for the terminator, so the call fails and empties
    // the buffer.
    EXPECT_FALSE(DonneCheminDossierPreferences(tampon, nullptr, attendu.size()));
    EXPECT_STREQ(tampon, "");
    EXPECT_TRUE(DonneCheminDossierPreferences(tampon, nullptr, attendu.size() + 1));
}

TEST(DossierPreferences, DossierImpossibleACreer)
{
    ConfigurationTemporaire conf;
    // A file stands where the configuration folder should be.
    FILE* f = std::fopen((conf.mesDossier + "/conf").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(DonneCheminDossierPreferences(), "");
    // Starts non-empty so that the clearing by the failed call is visible.
    char tampon[64] = "x";
    EXPECT_FALSE(DonneCheminDossierPreferences(tampon, nullptr, sizeof tampon));
    EXPECT_STREQ(tampon, "");
}

}  // namespace
