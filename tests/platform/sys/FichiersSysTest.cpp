/*
 * Checks the small system helpers against the real machine: paths, the user's folders,
 * four-character codes, file type and creator, the process table and the clocks. The folder tests
 * steer the answers through environment variables held by scoped objects, so the order and the
 * nesting of the blocks decide which value is in force. The installed-data folder also depends on
 * a setting kept for the whole process, which its test clears before ending. Where the answer
 * depends on the machine, the checks compare with a system call or accept a range.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/sys/AttributsMac.h"
#include "platform/sys/CodesQuatreCar.h"
#include "platform/sys/Dossiers.h"
#include "platform/sys/Horloge.h"
#include "platform/sys/Processus.h"
#include "platform/sys/URLFichier.h"
#include "tests/base/io/OutilsFichiersTest.h"

namespace {

using outils_fichiers::DossierTemporaire;
using outils_fichiers::VariableTemporaire;

TEST(URLFichier, FormeAbsolueEtComposants)
{
    // Doubled slashes, «.» components and the final slash all go, so two spellings of one folder
    // compare equal.
    EXPECT_EQ(plat::URLFichier::DepuisChemin("/a//b/./c/").CheminPOSIX(), "/a/b/c");
    EXPECT_EQ(plat::URLFichier::DepuisChemin("/").CheminPOSIX(), "/");
    // An empty path gives the null URL; it is not taken as the current folder.
    EXPECT_TRUE(plat::URLFichier::DepuisChemin("").EstNulle());
    char courant[4096];
    ASSERT_NE(::getcwd(courant, sizeof courant), nullptr);
    // A relative path is completed with the current folder. When that folder is the root, its
    // slash is dropped here, so that the expected text is «/x/y» and not «//x/y».
    EXPECT_EQ(plat::URLFichier::DepuisChemin("x/y").CheminPOSIX(),
              (std::string(courant) == "/" ? "" : std::string(courant)) + "/x/y");

    auto dossier = plat::URLFichier::DepuisChemin("/tmp/");
    EXPECT_EQ(dossier.AvecComposant("nom.txt").CheminPOSIX(), "/tmp/nom.txt");
    EXPECT_EQ(dossier.AvecComposant("nom.txt").DernierComposant(), "nom.txt");
    // Parent undoes AvecComposant. The equality holds although the folder was given as «/tmp/»,
    // because the final slash was removed when the URL was built.
    EXPECT_EQ(dossier.AvecComposant("nom.txt").Parent(), dossier);
    EXPECT_EQ(dossier.Parent().CheminPOSIX(), "/");
    EXPECT_EQ(plat::URLFichier::DepuisChemin("/").AvecComposant("a").CheminPOSIX(), "/a");
}

TEST(Dossiers, DonneesUtilisateurSelonXDG)
{
    {
        VariableTemporaire xdg("XDG_DATA_HOME", "/tmp/xdg-elvorin");
        EXPECT_EQ(plat::DossierDonneesUtilisateur(), "/tmp/xdg-elvorin");
    }
    {
        // A relative XDG value counts as absent, so the answer falls back to the default place
        // under HOME.
        VariableTemporaire xdg("XDG_DATA_HOME", "relatif");  // not absolute: ignored
        VariableTemporaire home("HOME", "/tmp/maison-elvorin");
        EXPECT_EQ(plat::DossierDonneesUtilisateur(), "/tmp/maison-elvorin/.local/share");
    }
}

TEST(Dossiers, ConfigurationUtilisateurSelonXDG)
{
    {
        VariableTemporaire xdg("XDG_CONFIG_HOME", "/tmp/xdg-config-elvorin");
        EXPECT_EQ(plat::DossierConfigurationUtilisateur(), "/tmp/xdg-config-elvorin");
    }
    {
        VariableTemporaire xdg("XDG_CONFIG_HOME", "relatif");  // not absolute: ignored
        // The final slash on HOME is deliberate: the result must not contain «//.config».
        VariableTemporaire home("HOME", "/tmp/maison-elvorin/");
        EXPECT_EQ(plat::DossierConfigurationUtilisateur(), "/tmp/maison-elvorin/.config");
    }
}

// The process runs as the user who started it here, so the environment
// speaks for that user (the other case needs a set-user-identifier program).
TEST(Dossiers, UtilisateurReelSelonEnvironnement)
{
    // HOME stays set for the whole test, since the state and data folders below fall back on it.
    VariableTemporaire home("HOME", "/tmp/maison-reelle");
    {
        VariableTemporaire xdg("XDG_STATE_HOME", "/tmp/etat-elvorin");
        EXPECT_EQ(plat::DossierPersonnelUtilisateurReel(), "/tmp/maison-reelle");
        EXPECT_EQ(plat::DossierEtatUtilisateurReel(), "/tmp/etat-elvorin");
    }
    VariableTemporaire xdg("XDG_STATE_HOME", "relatif");
    EXPECT_EQ(plat::DossierEtatUtilisateurReel(), "/tmp/maison-reelle/.local/state");
    VariableTemporaire config("XDG_CONFIG_HOME", "/tmp/config-reelle");
    // With no value given for XDG_DATA_HOME, the data folder comes from HOME, while the
    // configuration folder beside it still follows its own variable.
    VariableTemporaire donnees("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(plat::DossierConfigurationUtilisateurReel(), "/tmp/config-reelle");
    EXPECT_EQ(plat::DossierDonneesUtilisateurReel(), "/tmp/maison-reelle/.local/share");
}

TEST(Dossiers, DonneesInstalleesReglageVariablePuisPrefixe)
{
    // Three sources in order: the setting made by the program, then ELVORIN_DATA, then the
    // installation prefix. The variable is removed first so that the prefix can be seen.
    VariableTemporaire data("ELVORIN_DATA", nullptr);
    std::string prefixe = plat::DossierDonneesInstallees();
    // The prefix varies with the installation, so only the end is compared; 14 is the length of
    // «/share/elvorin».
    EXPECT_EQ(prefixe.substr(prefixe.size() - 14), "/share/elvorin");
    {
        VariableTemporaire env("ELVORIN_DATA", "/opt/donnees");
        EXPECT_EQ(plat::DossierDonneesInstallees(), "/opt/donnees");
        plat::MetsDossierDonneesInstallees("/srv/reglage");
        EXPECT_EQ(plat::DossierDonneesInstallees(), "/srv/reglage");
        // An empty path withdraws the setting and the variable counts again. Without this call the
        // setting would last into the tests run after this one in the same process.
        plat::MetsDossierDonneesInstallees("");
        EXPECT_EQ(plat::DossierDonneesInstallees(), "/opt/donnees");
    }
}

TEST(CodesQuatreCar, TexteEtValeur)
{
    // Checked at compile time, so CodeQuatreCar must stay constexpr. The first character goes in
    // the highest byte: Q is 0x51, R 0x52, L 0x4C and 1 0x31.
    static_assert(plat::CodeQuatreCar("QRL1") == 0x51524C31u);
    // A text of three characters is filled with a space at the end, hence the last byte 0x20.
    static_assert(plat::CodeQuatreCar("psi") == 0x70736920u);
    EXPECT_EQ(plat::TexteQuatreCar(0x51524C31u), "QRL1");
}

TEST(AttributsMac, TypeEtCreateurConservesOuAbandonnes)
{
    DossierTemporaire tmp;
    const std::string& dossier = tmp.Chemin();
    ASSERT_FALSE(dossier.empty());
    std::string chemin = dossier + "/f";
    std::ofstream(chemin) << "x";
    // Both start at 1 so that the zeros seen after the failed read are known to have been written
    // by DonneTypeCreateur.
    plat::OSType type = 1;
    plat::OSType createur = 1;
    EXPECT_FALSE(plat::DonneTypeCreateur(chemin, &type, &createur));
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(createur, 0u);
    // Storing the codes may fail where the temporary folder lies; the read-back is then skipped
    // and the test does not fail.
    if (plat::MetsTypeCreateur(chemin, plat::CodeQuatreCar("TEXT"), plat::CodeQuatreCar("QRL1"))) {
        EXPECT_TRUE(plat::DonneTypeCreateur(chemin, &type, &createur));
        EXPECT_EQ(type, plat::CodeQuatreCar("TEXT"));
        EXPECT_EQ(createur, plat::CodeQuatreCar("QRL1"));
    }
    EXPECT_FALSE(plat::MetsTypeCreateur(dossier + "/absent", 1, 2));
}

TEST(Processus, TableEtDescriptionDuProcessusCourant)
{
    auto liste = plat::ListeProcessus();
    ASSERT_FALSE(liste.empty());
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
    // The binary search relies on the order checked just before.
    EXPECT_TRUE(std::binary_search(liste.begin(), liste.end(), ::getpid()));
    plat::DescriptionProcessus d;
    ASSERT_TRUE(plat::DecrisProcessus(::getpid(), d));
    EXPECT_EQ(d.pid, ::getpid());
    EXPECT_EQ(d.ppid, ::getppid());
    EXPECT_FALSE(d.nom.empty());
    // Ties the test to the name of its own program: renaming the test executable means changing
    // this text.
    EXPECT_NE(d.cheminExecutable.find("test_platform_sys"), std::string::npos);
}

TEST(Horloge, TicksEtTempsAbsolu)
{
    uint64_t avant = plat::DonneTicks();
    ::usleep(50000);
    // Only a lower bound is checked, because a sleep may last longer than asked on a busy machine.
    EXPECT_GE(plat::DonneTicks(), avant + 2);
    // 1 January 2001 is the origin of the absolute time.
    EXPECT_DOUBLE_EQ(plat::TempsAbsoluDepuisUnix(978307200, 0), 0.0);
    // 7e8 seconds after the origin falls in March 2023, so the check relies on the machine's date
    // being right.
    EXPECT_GT(plat::DonneTempsAbsolu(), 7e8);  // after 2023
}

}  // namespace
