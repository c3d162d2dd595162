// The services fixer over application folders of its own.
#include "tools/nettoyeur/NettoyeurServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/appleevents/RegistreApplications.h"
#include "platform/defaults/ListeProprietes.h"
#include "platform/sys/Dossiers.h"

namespace {

namespace fs = std::filesystem;
using plat::ValeurPref;

std::string Lis(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class NettoyeurServicesTest : public testing::Test {
protected:
    void SetUp() override
    {
        char modele[] = "/tmp/elvorin-nettoyeur-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        maRacine = modele;
        const char* avant = std::getenv("ELVORIN_APPLICATIONS");
        monAncien = avant != nullptr ? avant : "";
        ::setenv("ELVORIN_APPLICATIONS", (maRacine / "Applications").string().c_str(), 1);
    }
    void TearDown() override
    {
        if (monAncien.empty())
            ::unsetenv("ELVORIN_APPLICATIONS");
        else
            ::setenv("ELVORIN_APPLICATIONS", monAncien.c_str(), 1);
        ::unsetenv("SUDO_UID");
        fs::remove_all(maRacine);
    }

    // An application whose services entries have these port names (none:
    // no «NSServices»).
    fs::path Application(const std::string& nom, const std::vector<std::string>& ports, bool avecServices = true)
    {
        ValeurPref::Dictionnaire info = {{"CFBundleIdentifier", ValeurPref::Chaine("org.exemple." + nom)},
                                         {"CFBundleVersion", ValeurPref::Chaine("6.2")}};
        ValeurPref::Tableau services;
        for (const std::string& port : ports)
            services.push_back(ValeurPref::DeDictionnaire(
                {{"NSPortName", ValeurPref::Chaine(port)}, {"NSMessage", ValeurPref::Chaine("corrige")}}));
        if (avecServices) info["NSServices"] = ValeurPref::DeTableau(services);
        const fs::path paquet = maRacine / "Applications" / (nom + ".app");
        fs::create_directories(paquet / "Contents");
        std::string texte;
        EXPECT_TRUE(plat::EcrisListeProprietes(ValeurPref::DeDictionnaire(info), texte));
        std::ofstream(paquet / "Contents/Info.plist") << texte;
        return paquet;
    }

    fs::path maRacine;
    std::string monAncien;
};

TEST_F(NettoyeurServicesTest, AnciennesEditionsDesactivees)
{
    const fs::path ferlo = Application("Ferlo", {"Elvorin Ferlo", "Autre"});
    const fs::path darvi = Application("Darvi", {"Elvorin Darvi"});
    const fs::path ostel = Application("Ostel", {"Elvorin Ostel"});
    const fs::path autre = Application("Autre", {"Autre service", "Elvorin Darvi"});
    const fs::path vide = Application("Vide", {});
    const fs::path sans = Application("Sans", {}, false);
    std::map<fs::path, std::string> avant;
    for (const fs::path& p : {ostel, autre, vide, sans}) avant[p] = Lis(p / "Contents/Info.plist");

    EXPECT_EQ(outils::TrouveToutesLesApplications(),
              (std::vector<std::string>{autre.string(), darvi.string(), ferlo.string(), ostel.string(), sans.string(),
                                        vide.string()}));
    outils::TrouverElvorins();
    for (const fs::path& p : {ferlo, darvi}) {
        const auto info = plat::RegistreApplications::InfoPaquet(p.string());
        ASSERT_TRUE(info) << p;
        EXPECT_EQ(info->count("NSServices"), 0u) << p;
        const auto sauvegarde = info->find("org.elvorin.Vantor miseaniveau NSServices");
        ASSERT_NE(sauvegarde, info->end()) << p;
        EXPECT_TRUE(sauvegarde->second.EstTableau());
        EXPECT_EQ(info->at("CFBundleVersion").DonneChaine(), "6.2");
    }
    EXPECT_EQ(plat::RegistreApplications::InfoPaquet(ferlo.string())
                  ->at("org.elvorin.Vantor miseaniveau NSServices")
                  .DonneTableau()
                  .size(),
              2u);
    // Another port name first, an older edition named later, an empty or
    // missing array: untouched, byte for byte.
    for (const auto& [p, texte] : avant) EXPECT_EQ(Lis(p / "Contents/Info.plist"), texte) << p;
    // Fixed once: skipped the second time.
    const std::string corrige = Lis(ferlo / "Contents/Info.plist");
    EXPECT_FALSE(outils::VerifieServices(ferlo.string()));
    EXPECT_EQ(Lis(ferlo / "Contents/Info.plist"), corrige);
}

TEST_F(NettoyeurServicesTest, LienEtFichierAbimeNeSontPasTouches)
{
    const fs::path ailleurs = maRacine / "ailleurs";
    fs::create_directories(ailleurs);
    const fs::path ferlo = Application("Ferlo", {"Elvorin Ferlo"});
    fs::rename(ferlo / "Contents/Info.plist", ailleurs / "Info.plist");
    fs::create_symlink(ailleurs / "Info.plist", ferlo / "Contents/Info.plist");
    const std::string texte = Lis(ailleurs / "Info.plist");
    EXPECT_FALSE(outils::VerifieServices(ferlo.string()));
    EXPECT_EQ(Lis(ailleurs / "Info.plist"), texte);
    const fs::path abime = Application("Abime", {"Elvorin Ferlo"});
    std::ofstream(abime / "Contents/Info.plist") << "<plist><dict><key>NSServices";
    EXPECT_FALSE(outils::VerifieServices(abime.string()));
    EXPECT_EQ(Lis(abime / "Contents/Info.plist"), "<plist><dict><key>NSServices");
}

TEST_F(NettoyeurServicesTest, UtilisateurDeSudo)
{
    ::setenv("SUDO_UID", std::to_string(::getuid()).c_str(), 1);
    EXPECT_EQ(plat::UtilisateurReel(), ::getuid());
    const fs::path ferlo = Application("Ferlo", {"Elvorin Ferlo"});
    EXPECT_EQ(outils::TrouveToutesLesApplications(), std::vector<std::string>{ferlo.string()});
    // Under sudo the applications are listed as the user of «SUDO_UID»:
    // run as root (as the tests are here), a folder only root may read
    // shows nothing to that user, and the same folder opened to everyone
    // shows its application; root's identity comes back after.
    ::setenv("SUDO_UID", "4242", 1);
    EXPECT_EQ(plat::UtilisateurReel(), 4242u);
    const uid_t effectif = ::geteuid();
    fs::permissions(maRacine, fs::perms::owner_all);
    if (effectif == 0) {
        EXPECT_EQ(outils::TrouveToutesLesApplications(), std::vector<std::string>{});
    } else {
        // Only root may take another identity: the process keeps its own.
        EXPECT_EQ(outils::TrouveToutesLesApplications(), std::vector<std::string>{ferlo.string()});
    }
    EXPECT_EQ(::geteuid(), effectif);
    fs::permissions(maRacine, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(outils::TrouveToutesLesApplications(), std::vector<std::string>{ferlo.string()});
    EXPECT_EQ(::geteuid(), effectif);
}

}  // namespace
