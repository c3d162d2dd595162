// The installer's wait step on screen: with a fake application process of
// the application's bundle identifier running, the alert shows, shows
// again after each dismissal while the process runs, kept above the other
// windows on the X server, and the step ends once it has quit.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/Alerte.h"
#include "tests/platform/ui/gtk/EssaiEcran.h"
#include "tools/attente/AttenteFinElvorinAppDelegate.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

class AttenteGtkTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(essai_ecran::InstalleBackEnd());
        char modele[] = "/tmp/elvorin-attente-XXXXXX";
        ASSERT_NE(::mkdtemp(modele), nullptr);
        maRacine = modele;
    }
    void TearDown() override
    {
        ArreteFaux();
        fs::remove_all(maRacine);
    }

    // A program of a bundle of that identifier, a copy of sleep, started.
    void LanceFaux(const std::string& identifiant)
    {
        const fs::path paquet = maRacine / "Elvorin.app";
        fs::create_directories(paquet / "Contents/MacOS");
        std::ofstream(paquet / "Contents/Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>CFBundleIdentifier</key>"
               "<string>"
            << identifiant << "</string></dict></plist>";
        fs::copy_file("/bin/sleep", paquet / "Contents/MacOS/elvorin");
        const std::string programme = (paquet / "Contents/MacOS/elvorin").string();
        char* const arguments[] = {const_cast<char*>(programme.c_str()), const_cast<char*>("60"), nullptr};
        ASSERT_EQ(::posix_spawn(&monFaux, programme.c_str(), nullptr, nullptr, arguments, environ), 0);
        ASSERT_TRUE(essai_ecran::AttendsQue([&] { return outils::ApplicationLancee(identifiant); }));
    }
    void ArreteFaux()
    {
        if (monFaux <= 0) return;
        ::kill(monFaux, SIGTERM);
        ::waitpid(monFaux, nullptr, 0);
        monFaux = 0;
    }

    // The application's identifier made unique to this run: other programs
    // of the same user (the product's own tests) may run the real one.
    const std::string kIdentifiant = "org.elvorin.Vantor.essai" + std::to_string(::getpid());
    fs::path maRacine;
    pid_t monFaux = 0;
};

TEST_F(AttenteGtkTest, AlerteJusquAuDepartDeLApplication)
{
    LanceFaux(kIdentifiant);
    int vues = 0;
    bool photo = false;
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        ++vues;
        EXPECT_EQ(a.Message(), outils::kMessageAttente);
        EXPECT_EQ(a.Information(), "");
        EXPECT_EQ(a.Boutons().size(), 1u);
        if (vues == 1) {
            EXPECT_TRUE(essai_ecran::AttendsFenetre(a));
            // Above every other window: kept above on the X server.
            EXPECT_TRUE(essai_ecran::AttendsQue([&] { return essai_ecran::AuDessusSurLeServeur(a); }));
            photo = essai_ecran::Capture(a, std::string(ELVORIN_DOSSIER_ESSAI) + "/attente.png");
        }
        // The application quits while the third alert is shown.
        if (vues == 3) ArreteFaux();
    });
    bool fini = false;
    outils::AttenteFinElvorinAppDelegate delegue([&] { fini = true; }, kIdentifiant);
    delegue.applicationDidFinishLaunching();
    EXPECT_TRUE(essai_ecran::AttendsQue([&] { return fini; }, std::chrono::seconds(30)));
    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_EQ(vues, 3);
    EXPECT_EQ(delegue.NbAlertes(), 3);
    EXPECT_TRUE(photo);
    EXPECT_GT(fs::file_size(std::string(ELVORIN_DOSSIER_ESSAI) + "/attente.png"), 1000u);
}

TEST_F(AttenteGtkTest, SansLApplicationLEtapeFinitSansAlerte)
{
    // Another bundle's process does not hold the step.
    LanceFaux("org.exemple.Autre");
    int vues = 0;
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte&) { ++vues; });
    bool fini = false;
    outils::AttenteFinElvorinAppDelegate delegue([&] { fini = true; }, kIdentifiant);
    delegue.applicationDidFinishLaunching();
    plat::ui::Alerte::MetsRepondeur(ancien);
    EXPECT_TRUE(fini);
    EXPECT_EQ(vues, 0);
}

}  // namespace
