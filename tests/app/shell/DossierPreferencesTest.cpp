/*
 * Checks where the preferences folder is placed and that asking for its path creates it, through
 * both the string-returning and the buffer-filling forms of the call. Each test first builds a
 * ConfigurationTemporaire, so the environment already points into a private folder when the path
 * is asked for. A refusal or a failure shows as an empty string in one form, and as false with an
 * emptied buffer in the other.
 */
#include "app/shell/DossierPreferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Points XDG_CONFIG_HOME at a fresh folder for the life of the object.
class ConfigurationTemporaire {
 public:
  ConfigurationTemporaire() {
    // mkdtemp writes the generated name over the X's, so the template must be a writable array,
    // not a string literal.
    char modele[] = "/tmp/elvorin-config-XXXXXX";
    mesDossier = ::mkdtemp(modele);
    const char* ancien = std::getenv("XDG_CONFIG_HOME");
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // flag tells an unset variable from one set to an empty text.
    if (ancien != nullptr) mesAncien = ancien, mesAvaitAncien = true;
    ::setenv("XDG_CONFIG_HOME", (mesDossier + "/conf").c_str(), 1);
  }
  ~ConfigurationTemporaire() {
    if (mesAvaitAncien)
      ::setenv("XDG_CONFIG_HOME", mesAncien.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(mesDossier);
  }
  std::string mesDossier;

 private:
  std::string mesAncien;
  bool mesAvaitAncien = false;
};

TEST(DossierPreferences, CheminCreeSousLaConfiguration) {
  ConfigurationTemporaire conf;
  const std::string attendu = conf.mesDossier + "/conf/Quorel/";
  EXPECT_EQ(DonneCheminDossierPreferences(), attendu);
  struct stat etat {};
  ASSERT_EQ(::stat((conf.mesDossier + "/conf/Quorel").c_str(), &etat), 0);
  EXPECT_TRUE(S_ISDIR(etat.st_mode));
  EXPECT_EQ(DonneCheminDossierPreferences("Sous"), attendu + "Sous/");
  EXPECT_EQ(DonneCheminDossierPreferences(""), attendu);
  // Only a plain name is accepted as a sub-folder.
  EXPECT_EQ(DonneCheminDossierPreferences(".."), "");
  EXPECT_EQ(DonneCheminDossierPreferences("a/b"), "");
}

TEST(DossierPreferences, TamponTropCourtNeRecoitPasUnCheminCoupe) {
  ConfigurationTemporaire conf;
  const std::string attendu = conf.mesDossier + "/conf/Quorel/";
  char tampon[1024];
  ASSERT_TRUE(DonneCheminDossierPreferences(tampon, nullptr, sizeof tampon));
  EXPECT_EQ(std::string(tampon), attendu);
  // A size equal to the path's length leaves no room for the final zero; one more is the smallest
  // that fits.
  EXPECT_FALSE(DonneCheminDossierPreferences(tampon, nullptr, attendu.size()));
  EXPECT_STREQ(tampon, "");
  EXPECT_TRUE(DonneCheminDossierPreferences(tampon, nullptr, attendu.size() + 1));
}

TEST(DossierPreferences, DossierImpossibleACreer) {
  ConfigurationTemporaire conf;
  // A file stands where the configuration folder should be.
  FILE* f = std::fopen((conf.mesDossier + "/conf").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_EQ(DonneCheminDossierPreferences(), "");
  // The buffer starts non-empty so that the last check proves the failed call cleared it.
  char tampon[64] = "x";
  EXPECT_FALSE(DonneCheminDossierPreferences(tampon, nullptr, sizeof tampon));
  EXPECT_STREQ(tampon, "");
}

}  // namespace
