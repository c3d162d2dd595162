// The installed applications: bundles found by signature in the folders of
// $ELVORIN_APPLICATIONS in order, the Trash only when asked; links and
// missing keys make no bundle; a bundle's program launched with its
// parameters as arguments, never one outside its bundle.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/appleevents/RegistreApplications.h"

namespace {

namespace fs = std::filesystem;
using plat::CodeQuatreCar;
using plat::RegistreApplications;

// Each test gets its own root under /tmp, with un then deux as the application folders and
// donnees/Trash/files as the Trash, all made known through the environment. Tests place bundles
// there with Paquet and then query the registry.
class Registre : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so it needs a writable array, and racine
        // can be copied from it only afterwards.
        char modele[] = "/tmp/elvorin-registre-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        racine = modele;
        fs::create_directories(racine + "/un");
        fs::create_directories(racine + "/deux");
        fs::create_directories(racine + "/donnees/Trash/files");
        setenv("ELVORIN_APPLICATIONS", (racine + "/un:" + racine + "/deux").c_str(), 1);
        setenv("XDG_DATA_HOME", (racine + "/donnees").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ELVORIN_APPLICATIONS");
        fs::remove_all(racine);
    }
    // A bundle with the information keys given ("" leaves a key out).
    std::string Paquet(const std::string& chemin, const std::string& signature, const std::string& version,
                       const std::string& executable = "")
    {
        fs::create_directories(chemin + "/Contents/MacOS");
        std::ofstream f(chemin + "/Contents/Info.plist");
        // The values go into the XML unescaped, so they must hold no markup characters. The stream
        // closes when f goes out of scope, so the file is complete once the function returns.
        f << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
        if (!signature.empty()) f << "<key>CFBundleSignature</key><string>" << signature << "</string>";
        if (!version.empty()) f << "<key>CFBundleVersion</key><string>" << version << "</string>";
        if (!executable.empty()) f << "<key>CFBundleExecutable</key><string>" << executable << "</string>";
        f << "</dict></plist>";
        return chemin;
    }
    // A program of the bundle that writes its arguments to `sortie`.
    void Programme(const std::string& paquet, const std::string& nom, const std::string& sortie)
    {
        // The MacOS folder must exist already, so Paquet has to be called first.
        const std::string chemin = paquet + "/Contents/MacOS/" + nom;
        std::ofstream f(chemin);
        // The script joins its arguments with spaces and ends with a newline, so a run without
        // arguments leaves a newline alone. Each run overwrites the output of the one before.
        f << "#!/bin/sh\necho \"$@\" > '" << sortie << "'\n";
        // Closed so that the script is complete and no longer open for writing when it is
        // launched; Linux refuses to execute a file that is. The mode is set next because a new
        // file is not executable.
        f.close();
        chmod(chemin.c_str(), 0755);
    }
    // Gives an empty string when the file can't be opened, which differs from the newline left by
    // a program run without arguments.
    static std::string Lis(const std::string& chemin)
    {
        std::ifstream f(chemin);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::string racine;
};

// The copy in deux is written first and the one in un second, so the result shows that the order
// of the folders decides, not the order of creation.
TEST_F(Registre, TheFirstFolderThatHoldsTheSignatureWins)
{
    Paquet(racine + "/deux/B.app", "TeQX", "7.1");
    const std::string a = Paquet(racine + "/un/Z.app", "TeQX", "7.3");
    Paquet(racine + "/un/Autre.app", "ABCD", "1.0");
    std::string trouve;
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), false, trouve), 0);
    EXPECT_EQ(trouve, a);
    EXPECT_EQ(RegistreApplications::ChaineInfo(trouve, "CFBundleVersion"), "7.3");
    // trouve still holds the path found above; a failed search must clear it.
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("WXYZ"), true, trouve),
              plat::kStatutApplicationIntrouvable);
    EXPECT_EQ(trouve, "");
}

// A bundle found in the Trash gives its path with a status of its own, not 0, so a caller can tell
// it from an installed one. The installed 7.2 then wins over the 7.3 in the Trash: place counts
// before version.
TEST_F(Registre, TheTrashAnswersOnlyWhenAskedAndOnlyAfterTheFolders)
{
    const std::string jete = Paquet(racine + "/donnees/Trash/files/Vantor.app", "TeQX", "7.3");
    std::string trouve;
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), false, trouve),
              plat::kStatutApplicationIntrouvable);
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), true, trouve),
              plat::kStatutApplicationDansCorbeille);
    EXPECT_EQ(trouve, jete);
    const std::string installe = Paquet(racine + "/deux/Vantor.app", "TeQX", "7.2");
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), true, trouve), 0);
    EXPECT_EQ(trouve, installe);
}

TEST_F(Registre, LinksAndMissingKeysMakeNoBundle)
{
    // A complete bundle kept outside the folders searched. Its information reads well, as checked
    // below, so the refusals come from the links that lead to it.
    const std::string dehors = Paquet(racine + "/dehors/Vrai.app", "TeQX", "7.3");
    // The bundle folder a link; the information file a link out of the
    // bundle; no signature; a signature of another length; not ".app".
    fs::create_directory_symlink(dehors, racine + "/un/Lien.app");
    fs::create_directories(racine + "/un/Info.app/Contents");
    fs::create_symlink(dehors + "/Contents/Info.plist", racine + "/un/Info.app/Contents/Info.plist");
    fs::create_directories(racine + "/un/Contenu.app");
    fs::create_directory_symlink(dehors + "/Contents", racine + "/un/Contenu.app/Contents");
    Paquet(racine + "/un/SansSignature.app", "", "7.3");
    Paquet(racine + "/un/Longue.app", "TeQXX", "7.3");
    Paquet(racine + "/un/Dossier", "TeQX", "7.3");
    std::string trouve;
    // One search covers all the bundles above: if one of them were accepted, it would be found
    // here.
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), true, trouve),
              plat::kStatutApplicationIntrouvable);
    EXPECT_FALSE(RegistreApplications::InfoPaquet(racine + "/un/Info.app").has_value());
    EXPECT_FALSE(RegistreApplications::InfoPaquet(racine + "/un/Lien.app").has_value());
    EXPECT_TRUE(RegistreApplications::InfoPaquet(dehors).has_value());
    EXPECT_EQ(RegistreApplications::ChaineInfo(racine + "/un/SansSignature.app", "CFBundleSignature"), "");
}

TEST_F(Registre, InformationThatDoesNotReadIsNoBundle)
{
    fs::create_directories(racine + "/un/Casse.app/Contents");
    // The text stops before its closing tags. The temporary stream is destroyed at the end of the
    // statement, so the file is written out before it is read.
    std::ofstream(racine + "/un/Casse.app/Contents/Info.plist") << "<plist><dict><key>CFBundleSignature</key>";
    fs::create_directories(racine + "/un/Grand.app/Contents");
    // 1048577 bytes, one more than 1 MiB.
    std::ofstream(racine + "/un/Grand.app/Contents/Info.plist") << std::string((1 << 20) + 1, ' ');
    EXPECT_FALSE(RegistreApplications::InfoPaquet(racine + "/un/Casse.app").has_value());
    EXPECT_FALSE(RegistreApplications::InfoPaquet(racine + "/un/Grand.app").has_value());
    std::string trouve;
    EXPECT_EQ(RegistreApplications::TrouveParSignature(CodeQuatreCar("TeQX"), false, trouve),
              plat::kStatutApplicationIntrouvable);
}

TEST_F(Registre, TheLaunchGivesTheParametersAsArguments)
{
    const std::string p = Paquet(racine + "/un/Vantor.app", "TeQX", "7.3", "programme");
    const std::string sortie = racine + "/arguments";
    Programme(p, "programme", sortie);
    pid_t pid = 0;
    // The pair of codes reaches the program as the single argument --arriere-plan, which the
    // script's output shows below.
    ASSERT_EQ(RegistreApplications::Lance(
                  p, {{RegistreApplications::kCleLancement, RegistreApplications::kLancementArrierePlan}}, pid),
              0);
    EXPECT_GT(pid, 0);
    // The launch returned once the program ended (it opens no port).
    EXPECT_EQ(Lis(sortie), "--arriere-plan\n");
    EXPECT_EQ(RegistreApplications::Lance(p, {}, pid), 0);
    EXPECT_EQ(Lis(sortie), "\n");
    // A pair that Lance does not support is refused with an error, not silently dropped.
    EXPECT_EQ(RegistreApplications::Lance(p, {{CodeQuatreCar("prdt"), CodeQuatreCar("autr")}}, pid),
              plat::kStatutParametre);
}

// Whatever the reason a bundle has no program of its own to run, Lance gives the same status and
// leaves pid at 0.
TEST_F(Registre, NoProgramOutsideItsBundleIsLaunched)
{
    const std::string sortie = racine + "/arguments";
    const std::string dehors = Paquet(racine + "/dehors/Vrai.app", "TeQX", "7.3", "programme");
    Programme(dehors, "programme", sortie);
    // The program a link out; a name that climbs; no name; not executable.
    const std::string lien = Paquet(racine + "/un/Lien.app", "TeQX", "7.3", "programme");
    fs::create_symlink(dehors + "/Contents/MacOS/programme", lien + "/Contents/MacOS/programme");
    const std::string monte =
        Paquet(racine + "/un/Monte.app", "TeQX", "7.3", "../../../dehors/Vrai.app/Contents/MacOS/programme");
    const std::string sans = Paquet(racine + "/un/Sans.app", "TeQX", "7.3");
    const std::string inerte = Paquet(racine + "/un/Inerte.app", "TeQX", "7.3", "programme");
    // Written without Programme, which would set the execute bit; the file is in the right place
    // and is refused for its mode.
    std::ofstream(inerte + "/Contents/MacOS/programme") << "#!/bin/sh\n";
    for (const std::string& p : {lien, monte, sans, inerte}) {
        pid_t pid = 0;
        EXPECT_EQ(RegistreApplications::Lance(p, {}, pid), plat::kStatutSansExecutable) << p;
        EXPECT_EQ(pid, 0);
    }
    // The outside program would create this file if it ran, so its absence shows that none of the
    // calls started it.
    EXPECT_FALSE(fs::exists(sortie));
}

}  // namespace
