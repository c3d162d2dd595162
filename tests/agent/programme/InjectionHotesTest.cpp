// The agent's delegate against fake hosts of their own processes: the fake
// host program copied into bundles of the test's identifier and version in
// a temporary Applications folder, a module in a temporary Library, the
// real process table and the real events; the front process from a fake
// source.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "agent/DecouverteModules.h"
#include "agent/DefautsAgent.h"
#include "agent/PaletteAppDelegate.h"
#include "tests/hotes/LanceHote.h"

namespace {

namespace fs = std::filesystem;

std::string Lis(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void Info(const std::string& paquet, const std::string& identifiant, const std::string& version)
{
    fs::create_directories(paquet + "/Contents/MacOS");
    std::ofstream(paquet + "/Contents/Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>CFBundleIdentifier</key><string>"
        << identifiant << "</string><key>CFBundleVersion</key><string>" << version
        << "</string><key>CFBundleShortVersionString</key><string>" << version
        << "</string><key>CFBundleExecutable</key><string>hote-injection</string></dict></plist>\n";
}

class Hotes : public ::testing::Test {
protected:
    void SetUp() override
    {
        essai::PrepareDossierServices();
        setenv("ELVORIN_DATA", ELVORIN_DONNEES_ESSAI, 1);
        char modele[] = "/tmp/hotes-agent-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        Info(dossier + "/Library/Contextual Menu Items/Elvorin MC.plugin", agent::kIdentifiantModule, "320");
        preferences = std::make_unique<plat::PreferencesUtilisateur>(agent::kDomaineAgent, dossier + "/prefs");
        configuration.bibliotheque = dossier + "/Library";
        configuration.dossiersApps = {dossier + "/Applications"};
        services = ServicesAgent::Reels();
        services.processusDevant = [this](plat::ProcessSerialNumber& psn) {
            if (devant == 0) return false;
            psn = {0, static_cast<uint32_t>(devant)};
            return true;
        };
        services.lanceOutil = [this](int32_t version, int commande, const plat::ProcessSerialNumber& hote) {
            outils.push_back(std::to_string(version) + " " + std::to_string(commande) + " " +
                             std::to_string(hote.lowLongOfPSN));
        };
    }
    void TearDown() override
    {
        hotes.clear();
        delegue.reset();
        fs::remove_all(dossier);
    }
    // A fake host in a bundle of that identifier and version.
    essai::HoteLance& Hote(const std::string& nom, const std::string& identifiant, const std::string& version,
                           const std::vector<std::string>& errn = {})
    {
        const std::string paquet = dossier + "/Applications/" + nom + ".app";
        Info(paquet, identifiant, version);
        fs::copy_file(ELVORIN_HOTE_INJECTION, paquet + "/Contents/MacOS/hote-injection",
                      fs::copy_options::overwrite_existing);
        std::vector<std::string> arguments{dossier + "/" + nom + ".journal"};
        arguments.insert(arguments.end(), errn.begin(), errn.end());
        hotes.push_back(std::make_unique<essai::HoteLance>(paquet + "/Contents/MacOS/hote-injection", arguments));
        return *hotes.back();
    }
    std::string Journal(const std::string& nom) { return Lis(dossier + "/" + nom + ".journal"); }
    // A host writes its journal as it serves an event, which may come after
    // the agent's thread is done with it: the journal waited for (5 s at
    // most) until it holds what is expected.
    std::string JournalAttendu(const std::string& nom, const std::string& attendu)
    {
        for (int k = 0; k < 500 && Journal(nom) != attendu; ++k)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Journal(nom);
    }
    void Demarre()
    {
        delegue = std::make_unique<PaletteAppDelegate>(*preferences, configuration, services);
        delegue->applicationWillFinishLaunching();
        delegue->awakeFromNib();
        delegue->Surveillance().Releve();
    }

    std::string dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> preferences;
    ConfigurationAgent configuration;
    ServicesAgent services;
    std::unique_ptr<PaletteAppDelegate> delegue;
    std::vector<std::unique_ptr<essai::HoteLance>> hotes;
    pid_t devant = 0;
    std::vector<std::string> outils;
};

TEST_F(Hotes, AHostLaunchedAfterTheAgentGetsGdutThenLoad)
{
    Demarre();
    ASSERT_TRUE(delegue->CheminModuleMenu());
    Hote("Hote", "org.essai.Hote", "1.0");
    Hote("Sourd", "org.essai.Sourd", "1.0", {"-1708"});
    delegue->Surveillance().Releve();
    ASSERT_TRUE(delegue->AttendsInjections(std::chrono::seconds(20)));
    const std::string attendu =
        "ascr gdut\nTePa Load file://" + dossier + "/Library/Contextual%20Menu%20Items/Elvorin%20MC.plugin\n";
    EXPECT_EQ(JournalAttendu("Hote", attendu), attendu);
    EXPECT_EQ(Journal("Sourd"), "ascr gdut\n") << "gdut failing: nothing more";
    // Already running at the next scan: not injected again.
    delegue->Surveillance().Releve();
    ASSERT_TRUE(delegue->AttendsInjections(std::chrono::seconds(20)));
    EXPECT_EQ(
        Journal("Hote").size(),
        ("ascr gdut\nTePa Load file://" + dossier + "/Library/Contextual%20Menu%20Items/Elvorin%20MC.plugin\n").size());
}

TEST_F(Hotes, TheContextCommandAndItsFallback)
{
    preferences->Mets("VisibleDans com.apple.Safari", plat::ValeurPref::Booleen(true));
    auto& repond = Hote("Navigateur", "com.apple.Safari", "5.1.7");
    auto& refuse = Hote("Refuse", "com.apple.Safari", "5.1", {"0", "5"});
    Demarre();
    delegue->applicationDidFinishLaunching();
    ASSERT_EQ(delegue->Partenaires().size(), 2u);
    devant = repond.Pid();
    delegue->verifieApplicationActive();
    EXPECT_TRUE(delegue->Barre().EstVisible());
    delegue->doCmdDictionnaire(0);
    EXPECT_NE(Journal("Navigateur").find("TePa Ctxt 54657870\n"), std::string::npos) << Journal("Navigateur");
    EXPECT_TRUE(outils.empty()) << "answered without errn: nothing more";
    devant = refuse.Pid();
    delegue->verifieApplicationActive();
    delegue->doCmdGuides(0);
    EXPECT_NE(Journal("Refuse").find("TePa Ctxt 5465787B\n"), std::string::npos) << Journal("Refuse");
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0], "232 12 " + std::to_string(getpid()));
    delegue->applicationWillTerminate();
}

}  // namespace
