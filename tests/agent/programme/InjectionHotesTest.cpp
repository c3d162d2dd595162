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
#include "connectors/office/FonctionsOffice.h"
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

// The word processor's menus cleaned of an older connector's items: in
// its Tools menus (in any of their languages) and its pop-up bars, two
// neighbours both taken out; nothing elsewhere.
TEST_F(Hotes, TheWordProcessorsMenusLoseTheOldItems)
{
    auto& word = Hote("Word", "com.microsoft.Word", "12.3",
                      {"0", "0",
                       "Menu Bar@1:Fichier[Ouvrir|Elvorin - Fichier],"
                       "Outils[Orthographe|Elvorin - Correcteur|Elvorin - Guides|Macros],Utilitários[Elvorin|Autre];"
                       "Texte@7602178:Couper,Elvorin - Correcteur,Elvorin - Dictionnaires,Copier;"
                       "Standard@1:Elvorin - Barre"});
    EXPECT_TRUE(EstOffice2008({0, static_cast<uint32_t>(word.Pid())}));
    EXPECT_TRUE(NettoieMenusOffice({0, static_cast<uint32_t>(word.Pid())}));
    const std::string attendu =
        "core delo Elvorin - Correcteur\ncore delo Elvorin - Guides\ncore delo Elvorin\n"
        "core delo Elvorin - Correcteur\ncore delo Elvorin - Dictionnaires\n";
    EXPECT_EQ(JournalAttendu("Word", attendu), attendu);
    // Once cleaned, nothing more to take out; the menu bar is still read.
    EXPECT_TRUE(NettoieMenusOffice({0, static_cast<uint32_t>(word.Pid())}));
    EXPECT_EQ(Journal("Word"), attendu);
}

TEST_F(Hotes, WithoutAMenuBarNothingIsCleaned)
{
    struct Cas {
        std::string nom, version, barres;
    };
    const Cas cas[] = {{"SansBarre", "12.1", "Standard@1:Outils[Elvorin]"},
                       {"BarreVide", "12.1", "Menu Bar@1:"},
                       {"Aucune", "14.0", ""}};
    for (const Cas& un : cas) {
        auto& hote = Hote(un.nom, "com.microsoft.Word", un.version, {"0", "0", un.barres});
        EXPECT_FALSE(NettoieMenusOffice({0, static_cast<uint32_t>(hote.Pid())})) << un.nom;
        EXPECT_EQ(EstOffice2008({0, static_cast<uint32_t>(hote.Pid())}), un.version == "12.1") << un.nom;
        // A host that counts no slide show.
        EXPECT_FALSE(DiaporamaEnCours({0, static_cast<uint32_t>(hote.Pid())})) << un.nom;
        EXPECT_EQ(Journal(un.nom), "") << un.nom;
    }
    // A process without a bundle, and none at all.
    EXPECT_FALSE(NettoieMenusOffice({0, static_cast<uint32_t>(getpid())}));
    EXPECT_FALSE(EstOffice2008({0, static_cast<uint32_t>(getpid())}));
    EXPECT_FALSE(NettoieMenusOffice({0, 0}));
    EXPECT_FALSE(EstOffice2008({0, 0x7FFFFFF0u}));
}

// The agent started with the word processor of 2008 running: the clean-up
// scheduled for it runs on its own thread against the host.
TEST_F(Hotes, TheAgentCleansTheWordProcessorsMenus)
{
    auto& word = Hote("Word", "com.microsoft.Word", "12.3", {"0", "0", "Menu Bar@1:Outils[Elvorin - Guides|Macros]"});
    Demarre();
    delegue->applicationDidFinishLaunching();
    ASSERT_EQ(delegue->Partenaires().size(), 1u);
    EXPECT_EQ(delegue->NettoyagesPrevus(), 1u);
    delegue->verifieMenuWord({"com.microsoft.Word", "", {0, static_cast<uint32_t>(word.Pid())}});
    ASSERT_TRUE(delegue->AttendsNettoyages(std::chrono::seconds(20)));
    EXPECT_TRUE(delegue->NettoyageMenusFait());
    // Beside the injection's events.
    for (int k = 0; k < 500 && Journal("Word").find("core delo ") == std::string::npos; ++k)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string journal = Journal("Word");
    EXPECT_NE(journal.find("core delo Elvorin - Guides\n"), std::string::npos) << journal;
    EXPECT_EQ(journal.find("core delo Macros"), std::string::npos) << journal;
    delegue->applicationWillTerminate();
}

}  // namespace
