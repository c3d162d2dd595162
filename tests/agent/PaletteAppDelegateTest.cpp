// The agent's delegate against a fake session: temporary settings, session
// folders, Library and Applications folders; a fake list of running
// applications, a fake front-process source and a fake event sender that
// records what the hosts would get and answers as each test sets.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "agent/DecouverteModules.h"
#include "agent/DefautsAgent.h"
#include "agent/EntreesSession.h"
#include "agent/PaletteAppDelegate.h"
#include "connectors/core/UtilAE.h"
#include "platform/sys/EntreeBureau.h"
#include "platform/ui/Alerte.h"
#include "tests/hotes/LanceHote.h"

namespace {

namespace fs = std::filesystem;
using plat::CodeQuatreCar;

std::string Code(plat::OSType c)
{
    return {static_cast<char>(c >> 24), static_cast<char>(c >> 16), static_cast<char>(c >> 8), static_cast<char>(c)};
}

void EcrisFichier(const std::string& chemin, const std::string& texte)
{
    fs::create_directories(fs::path(chemin).parent_path());
    std::ofstream(chemin) << texte;
}

std::string LisFichier(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A bundle folder with its information.
void Paquet(const std::string& chemin, const std::string& identifiant, const std::string& version,
            const std::string& versionCourte = {})
{
    std::string info =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
        "<key>CFBundleIdentifier</key><string>" +
        identifiant + "</string><key>CFBundleVersion</key><string>" + version + "</string>";
    if (!versionCourte.empty()) info += "<key>CFBundleShortVersionString</key><string>" + versionCourte + "</string>";
    info += "</dict></plist>\n";
    EcrisFichier(chemin + "/Contents/Info.plist", info);
    ::chmod(chemin.c_str(), 0755);
    ::chmod((chemin + "/Contents").c_str(), 0755);
    ::chmod((chemin + "/Contents/Info.plist").c_str(), 0644);
}

struct EvenementRecu {
    std::string classe, id;
    uint32_t pid;
    std::string direct;  // the direct object's bytes
};

class Delegue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services this process registers, in a folder of its own.
        essai::PrepareDossierServices();
        char modele[] = "/tmp/delegue-agent-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        dossier = modele;
        preferences = std::make_unique<plat::PreferencesUtilisateur>(agent::kDomaineAgent, dossier + "/prefs");
        configuration.nom = "AgentElvorin";
        configuration.versionCourte = "7.1";
        configuration.version = "710";
        configuration.paquet = dossier + "/Applications/AgentElvorin.app";
        configuration.programme = configuration.paquet + "/Contents/MacOS/elvorin-agent";
        configuration.dossierConfiguration = dossier + "/config";
        configuration.dossierDonnees = dossier + "/donnees";
        configuration.bibliotheque = dossier + "/Library";
        configuration.dossiersApps = {dossier + "/Applications", dossier + "/Autres/Applications"};
        services.processusDevant = [this](plat::ProcessSerialNumber& psn) {
            if (devant == 0) return false;
            psn = {0, devant};
            return true;
        };
        services.envoie = [this](const plat::DescripteurAE& e, plat::DescripteurAE* reponse) -> plat::OSErr {
            std::lock_guard<std::mutex> garde(verrou);
            EvenementRecu r;
            r.classe = Code(e.ClasseEvenement());
            r.id = Code(e.IdEvenement());
            const plat::DescripteurAE* adresse = e.Attribut(plat::keyAddressAttr);
            r.pid = adresse != nullptr ? UtilAE::LisPSNDesc(*adresse).lowLongOfPSN : 0;
            if (const plat::DescripteurAE* d = e.Parametre(plat::keyDirectObject))
                r.direct.assign(d->Donnees().begin(), d->Donnees().end());
            recus.push_back(r);
            const auto trouve = reponses.find(r.id);
            if (trouve == reponses.end()) return plat::noErr;
            if (trouve->second.first != plat::noErr) return trouve->second.first;
            if (reponse != nullptr && trouve->second.second) {
                *reponse = plat::DescripteurAE::Enregistrement(plat::typeAppleEvent);
                reponse->MetsParametre(plat::keyErrorNumber, plat::DescripteurAE::Entier32(*trouve->second.second));
            }
            return plat::noErr;
        };
        services.lanceOutil = [this](int32_t version, int commande, const plat::ProcessSerialNumber& hote) {
            outils.push_back({version, commande, hote.lowLongOfPSN});
        };
        services.versionApplication = [this](const std::string& paquet) -> std::optional<std::string> {
            const auto v = versions.find(paquet);
            if (v == versions.end()) return std::nullopt;
            return v->second;
        };
        services.enDiaporama = [this](const plat::ProcessSerialNumber&) { return diaporama; };
        services.typeProcesseur = [](pid_t) { return PaletteAppDelegate::kTypeProcesseur64Bits; };
        services.applications = [this] { return applications; };
    }
    void TearDown() override
    {
        if (delegue) delegue->AttendsInjections(std::chrono::seconds(5));
        delegue.reset();
        fs::remove_all(dossier);
    }
    // An application of the fake session.
    InfoApplication App(const std::string& identifiant, uint32_t pid, const std::string& version,
                        const std::string& dossierApps = "/Applications")
    {
        InfoApplication a;
        a.identifiant = identifiant;
        a.chemin = dossier + dossierApps + "/" + identifiant + ".app";
        a.psn = {0, pid};
        versions[a.chemin] = version;
        return a;
    }
    void Demarre()
    {
        delegue = std::make_unique<PaletteAppDelegate>(*preferences, configuration, services, boucle);
        delegue->applicationWillFinishLaunching();
    }
    std::vector<EvenementRecu> Recus()
    {
        delegue->AttendsInjections(std::chrono::seconds(5));
        std::lock_guard<std::mutex> garde(verrou);
        return recus;
    }
    std::vector<std::string> Ids(const std::vector<EvenementRecu>& r)
    {
        std::vector<std::string> ids;
        for (const auto& e : r) ids.push_back(e.id);
        return ids;
    }
    // A module found in the Library.
    void Module(const std::string& version)
    {
        Paquet(dossier + "/Library/Contextual Menu Items/Elvorin MC.plugin", agent::kIdentifiantModule, version);
    }
    void Tourne(std::chrono::milliseconds duree) { boucle.TournePendant(duree); }

    struct Outil {
        int32_t version;
        int commande;
        uint32_t hote;
        bool operator==(const Outil&) const = default;
    };
    std::string dossier;
    std::unique_ptr<plat::PreferencesUtilisateur> preferences;
    ConfigurationAgent configuration;
    ServicesAgent services;
    plat::Boucle& boucle = plat::Boucle::Principale();
    std::unique_ptr<PaletteAppDelegate> delegue;
    std::vector<InfoApplication> applications;
    std::map<std::string, std::string> versions;
    uint32_t devant = 0;
    bool diaporama = false;
    std::mutex verrou;
    std::vector<EvenementRecu> recus;
    std::map<std::string, std::pair<plat::OSErr, std::optional<int32_t>>> reponses;
    std::vector<Outil> outils;
};

// ---- Start-up, settings and the session's entries

TEST_F(Delegue, TheLaunchLogLine)
{
    EXPECT_EQ(PaletteAppDelegate::LigneLancement("AgentElvorin", "7.1", "710", "/opt/AgentElvorin.app"),
              "AgentElvorin 7.1 (710) lancé depuis /opt/AgentElvorin.app");
    EXPECT_EQ(PaletteAppDelegate::LigneLancement("AgentElvorin", "", "710", "/opt/AgentElvorin.app"),
              "AgentElvorin (710) lancé depuis /opt/AgentElvorin.app");
}

TEST_F(Delegue, RegisteredHostDictionariesAndTheUsersWin)
{
    plat::ValeurPref mienne = plat::ValeurPref::DeDictionnaire();
    mienne.Ajoute(agent::kCleBoutonsTraites, plat::ValeurPref::Booleen(false));
    mienne.Ajoute(agent::kCleVersionsSupportees, plat::ValeurPref::DeTableau({plat::ValeurPref::Chaine("99")}));
    preferences->Mets("com.adobe.InDesign", mienne);
    Demarre();
    EXPECT_EQ(agent::HotesParDefaut().size(), 15u);
    const auto* word = preferences->DonneDictionnaire("com.microsoft.Word");
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->at(agent::kCleBoutonsTraites).DonneBooleen());
    EXPECT_EQ(word->at(agent::kCleVersionsSupportees).DonneTableau().size(), 2u);
    EXPECT_EQ(preferences->DonneBooleen("VisibleDans com.apple.Safari"), true);
    EXPECT_EQ(*preferences->Donne("com.adobe.InDesign"), mienne);
    EXPECT_TRUE(delegue->appEstSupporteePourPalette(App("com.adobe.InDesign", 40, "99.1")));
    EXPECT_FALSE(delegue->appEstSupporteePourPalette(App("com.adobe.InDesign", 41, "5.0")));
}

TEST_F(Delegue, TheAutostartEntryIsKeptAtTheCurrentPath)
{
    const std::string entree = agent::CheminEntreeDemarrage(configuration.dossierConfiguration);
    // None yet: written.
    EXPECT_TRUE(agent::InscritElementOuverture(configuration.programme, configuration.dossierConfiguration));
    auto lue = plat::EntreeBureau::Lis(entree);
    ASSERT_TRUE(lue);
    EXPECT_EQ(plat::EntreeBureau::ArgumentsExec(*lue->Valeur("Desktop Entry", "Exec"))->front(),
              configuration.programme);
    // At the current path: left as it is, byte for byte.
    EcrisFichier(entree, "[Desktop Entry]\nType=Application\nName=A\nExec=" +
                             plat::EntreeBureau::ArgumentExec(configuration.programme) +
                             "\nX-GNOME-Autostart-enabled=false\n");
    const std::string avant = LisFichier(entree);
    struct stat st1 {};
    ::stat(entree.c_str(), &st1);
    EXPECT_FALSE(agent::InscritElementOuverture(configuration.programme, configuration.dossierConfiguration));
    EXPECT_EQ(LisFichier(entree), avant);
    struct stat st2 {};
    ::stat(entree.c_str(), &st2);
    EXPECT_EQ(st1.st_ino, st2.st_ino) << "not rewritten";
    // At another path: its Exec replaced, the user's keys kept.
    EcrisFichier(entree, "[Desktop Entry]\nName=A\nExec=/ancien/elvorin-agent\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_TRUE(agent::InscritElementOuverture("/nouveau chemin/elvorin-agent", configuration.dossierConfiguration));
    EXPECT_EQ(LisFichier(entree),
              "[Desktop Entry]\nName=A\nExec=\"/nouveau chemin/elvorin-agent\"\nX-GNOME-Autostart-enabled=false\n");
    // Bytes that are no entry: written anew.
    EcrisFichier(entree, "[Desktop Entry]\n[Desktop Entry]\n");
    EXPECT_TRUE(agent::InscritElementOuverture(configuration.programme, configuration.dossierConfiguration));
    EXPECT_TRUE(plat::EntreeBureau::Lis(entree));
}

TEST_F(Delegue, TheLauncherEntryHasOneActionPerTool)
{
    InfoMenuElvorin menu;
    ASSERT_TRUE(agent::EcrisEntreeLanceur("/opt/mes outils/elvorin-agent", configuration.dossierDonnees, menu));
    const auto e = plat::EntreeBureau::Lis(agent::CheminEntreeLanceur(configuration.dossierDonnees));
    ASSERT_TRUE(e);
    const std::string actions = *e->Valeur("Desktop Entry", "Actions");
    EXPECT_EQ(actions.rfind("correcteur;dernier-dictionnaire;dernier-guide;", 0), 0u) << actions;
    EXPECT_EQ(*e->Valeur("Desktop Action correcteur", "Name"), "Correcteur");
    EXPECT_EQ(*e->ValeurTexte("Desktop Action correcteur", "Exec"), "\"/opt/mes outils/elvorin-agent\" --commande 0");
    EXPECT_EQ(*plat::EntreeBureau::ArgumentsExec(*e->Valeur("Desktop Action dernier-guide", "Exec")),
              (std::vector<std::string>{"/opt/mes outils/elvorin-agent", "--commande", "12"}));
    // Every action named in the list has its group, and every item of the
    // description that is shown has an action.
    size_t n = 0;
    for (size_t debut = 0; debut < actions.size();) {
        const size_t fin = actions.find(';', debut);
        EXPECT_TRUE(e->AGroupe("Desktop Action " + actions.substr(debut, fin - debut)));
        ++n;
        debut = fin + 1;
    }
    size_t affiches = 0;
    for (const auto& item : menu.mesElements) affiches += item.estAffiche && std::string(item.monCodeCommande) != "C0";
    EXPECT_EQ(n, 3 + affiches);
}

TEST_F(Delegue, AReopenRereadsTheExclusionsAndChecksTheBarAtOnce)
{
    Demarre();
    delegue->applicationDidFinishLaunching();
    EXPECT_FALSE(delegue->VerificationPrevue()) << "no partner, no check";
    plat::ValeurPref::Tableau exclues{plat::ValeurPref::DeDictionnaire()};
    exclues[0].Ajoute("CFBundleIdentifier", plat::ValeurPref::Chaine("org.essai.Exclue"));
    preferences->Mets(agent::kCleApplicationsExclues, plat::ValeurPref::DeTableau(exclues));
    preferences->Synchronise();
    EXPECT_FALSE(delegue->appEstExcluePourInjection(App("org.essai.Exclue", 50, "1")));
    EXPECT_FALSE(delegue->applicationShouldHandleReopen(false));
    EXPECT_TRUE(delegue->appEstExcluePourInjection(App("org.essai.Exclue", 50, "1")));
    EXPECT_TRUE(delegue->VerificationPrevue());
    EXPECT_FALSE(delegue->Barre().EstVisible());
    delegue->applicationWillTerminate();
}

// ---- Partners and the bar

TEST_F(Delegue, VersionPrefixesMatchFromTheStartIgnoringCase)
{
    Demarre();
    struct Cas {
        std::string id, version;
        bool attendu;
    };
    for (const Cas& c : {Cas{"com.microsoft.Word", "12.3", true}, Cas{"com.microsoft.Word", "1", false},
                         Cas{"com.microsoft.Word", "13.0", false}, Cas{"com.microsoft.Word", "14", true},
                         Cas{"com.quark.QuarkXPress", "quarkxpress VERSION 6.5", true},
                         Cas{"com.quark.QuarkXPress", "QuarkXPress", false}, Cas{"org.inconnu", "12.3", false},
                         Cas{"com.microsoft.Word", "", false}, Cas{"", "12.3", false}}) {
        EXPECT_EQ(delegue->appEstSupporteePourPalette(App(c.id, 60, c.version)), c.attendu) << c.id << " " << c.version;
    }
}

TEST_F(Delegue, AWrongTypedHostSettingIsNoHost)
{
    preferences->Mets("com.microsoft.Word", plat::ValeurPref::Chaine("12"));
    Demarre();
    EXPECT_FALSE(delegue->appEstSupporteePourPalette(App("com.microsoft.Word", 61, "12.1")));
}

TEST_F(Delegue, APartnerInFrontWithoutItsKeyGetsNoAndStaysHidden)
{
    applications = {App("com.adobe.InDesign", 70, "5.5")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    ASSERT_EQ(delegue->Partenaires().size(), 1u);
    devant = 70;
    delegue->verifieApplicationActive();
    EXPECT_EQ(preferences->DonneBooleen("VisibleDans com.adobe.InDesign"), false);
    EXPECT_FALSE(delegue->Barre().EstVisible());
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, TheBrowserHasTheBarByDefaultWithItsButtonsNotHandled)
{
    applications = {App("com.apple.Safari", 71, "5.1.2"), App("org.autre", 72, "1.0")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    EXPECT_TRUE(delegue->VerificationPrevue());
    devant = 71;
    Tourne(std::chrono::milliseconds(50));
    EXPECT_TRUE(delegue->Barre().EstVisible());
    EXPECT_FALSE(delegue->BoutonsTraitesParElvorin());
    EXPECT_EQ(delegue->Barre().Propriete("autosave"), "com.apple.Safari");
    // Another program in front: hidden; the check goes on every 0.5 s.
    devant = 72;
    Tourne(std::chrono::milliseconds(700));
    EXPECT_FALSE(delegue->Barre().EstVisible());
    devant = 71;
    Tourne(std::chrono::milliseconds(700));
    EXPECT_TRUE(delegue->Barre().EstVisible());
    // No source of the front process: the check keeps its schedule.
    devant = 0;
    delegue->verifieApplicationActive();
    EXPECT_TRUE(delegue->VerificationPrevue());
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, ASlideShowHidesTheBar)
{
    preferences->Mets("VisibleDans com.microsoft.Powerpoint", plat::ValeurPref::Booleen(true));
    applications = {App("com.microsoft.Powerpoint", 73, "14.1")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    devant = 73;
    delegue->verifieApplicationActive();
    EXPECT_TRUE(delegue->Barre().EstVisible());
    EXPECT_TRUE(delegue->BoutonsTraitesParElvorin());
    diaporama = true;
    delegue->verifieApplicationActive();
    EXPECT_FALSE(delegue->Barre().EstVisible());
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, LaunchAndTerminationNoticesComeFromTheWatch)
{
    applications = {App("org.autre", 80, "1.0")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    EXPECT_TRUE(delegue->Partenaires().empty());
    // Launched after the agent: a partner; the first scan's were not
    // reported as launched.
    applications.push_back(App("com.apple.Safari", 81, "5.1"));
    delegue->Surveillance().Releve();
    ASSERT_EQ(delegue->Partenaires().size(), 1u);
    EXPECT_EQ(delegue->Partenaires()[0].lowLongOfPSN, 81u);
    EXPECT_TRUE(delegue->VerificationPrevue());
    applications.pop_back();
    delegue->Surveillance().Releve();
    EXPECT_TRUE(delegue->Partenaires().empty());
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, ThePopUpMenusComeFromTheToolsMenu)
{
    Demarre();
    delegue->awakeFromNib();
    InfoMenuElvorin menu;
    size_t dicos = 0, guides = 0;
    for (const auto& e : menu.mesElements) {
        dicos += std::string(e.monGroupe) == "Dictionnaires";
        guides += std::string(e.monGroupe) == "Guides";
    }
    ASSERT_GT(dicos, 0u);
    EXPECT_EQ(static_cast<size_t>(delegue->MenuDicos().NombreElements()), dicos + 1);
    EXPECT_EQ(static_cast<size_t>(delegue->MenuGuides().NombreElements()), guides + 1);
    EXPECT_EQ(delegue->MenuDicos().Elements()[0].titre, "");
}

TEST_F(Delegue, CommandsOfTagZeroAndTheContextRequest)
{
    applications = {App("com.apple.Safari", 90, "5.1")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    devant = 90;
    delegue->verifieApplicationActive();
    // The connector in the host answers without errn: nothing more.
    delegue->doCmdDictionnaire(0);
    delegue->doCmdGuides(0);
    delegue->doCmdCorrecteur();
    auto r = Recus();
    ASSERT_EQ(r.size(), 3u);
    const auto magn = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    EXPECT_EQ(r[0].classe + r[0].id, "TePaCtxt");
    EXPECT_EQ(r[0].pid, 90u);
    EXPECT_EQ(r[0].direct, magn(CodeQuatreCar("Texo") + 1));
    EXPECT_EQ(r[1].direct, magn(CodeQuatreCar("Texo") + 12));
    EXPECT_EQ(r[2].direct, magn(CodeQuatreCar("Texo")));
    EXPECT_TRUE(outils.empty());
    // errn 5: the application, for the agent itself, request version 232.
    reponses["Ctxt"] = {plat::noErr, 5};
    delegue->doCmdDictionnaire(3);
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0], (Outil{232, 3, static_cast<uint32_t>(getpid())}));
    // errn 0 is no error; a send that fails falls back too.
    reponses["Ctxt"] = {plat::noErr, 0};
    delegue->doCmdGuides(0);
    EXPECT_EQ(outils.size(), 1u);
    reponses["Ctxt"] = {-600, std::nullopt};
    delegue->doCmdGuides(0);
    ASSERT_EQ(outils.size(), 2u);
    EXPECT_EQ(outils[1].commande, 12);
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, AHostWhoseButtonsTheApplicationHandlesGoesStraightToIt)
{
    preferences->Mets("VisibleDans com.adobe.InDesign", plat::ValeurPref::Booleen(true));
    applications = {App("com.adobe.InDesign", 91, "6.0")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    devant = 91;
    delegue->verifieApplicationActive();
    ASSERT_TRUE(delegue->BoutonsTraitesParElvorin());
    delegue->doCmdDictionnaire(0);
    ASSERT_EQ(outils.size(), 1u);
    EXPECT_EQ(outils[0], (Outil{232, 1, 91}));
    EXPECT_TRUE(Recus().empty()) << "no module: nothing injected";
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, ClosingTheBarAsksFirstAndOkStoresTheChoice)
{
    applications = {App("com.apple.Safari", 92, "5.1")};
    Demarre();
    delegue->applicationDidFinishLaunching();
    devant = 92;
    delegue->verifieApplicationActive();
    ASSERT_TRUE(delegue->Barre().EstVisible());
    std::string message, caseTitre;
    // «Annuler»: the bar stays.
    auto ancien = plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        message = a.Message();
        caseTitre = a.CaseSuppression().Titre();
        a.Boutons()[1]->Clique();
    });
    delegue->Barre().DemandeFermeture();
    Tourne(std::chrono::milliseconds(50));
    EXPECT_EQ(message, "Pour afficher de nouveau cette barre, utilisez le menu d’Elvorin dans le Dock.");
    EXPECT_EQ(caseTitre, "Ne plus montrer ce dialogue");
    EXPECT_TRUE(delegue->Barre().EstVisible());
    EXPECT_EQ(preferences->DonneBooleen("NePlusAfficher"), false);
    // «OK» with the box ticked: closed, both settings stored.
    plat::ui::Alerte::MetsRepondeur([&](plat::ui::Alerte& a) {
        a.CaseSuppression().Clique();
        a.Boutons()[0]->Clique();
    });
    delegue->Barre().DemandeFermeture();
    Tourne(std::chrono::milliseconds(50));
    EXPECT_FALSE(delegue->Barre().EstVisible());
    EXPECT_EQ(preferences->DonneBooleen("NePlusAfficher"), true);
    EXPECT_EQ(preferences->DonneBooleen("VisibleDans com.apple.Safari"), false);
    plat::ui::Alerte::MetsRepondeur(ancien);
    delegue->applicationWillTerminate();
}

// The word processor of 2008 as a partner, coming or going, gets its menus
// cleaned 30 s later, on a thread of its own, until one clean-up has read
// its menu bar; the setting "NePlusNettoyerMenuWord" YES stops it.
TEST_F(Delegue, TheWordProcessorsMenusAreCleanedOnItsOwnThreadUntilOnceDone)
{
    std::mutex verrouNettoyage;
    std::vector<uint32_t> nettoyes;
    std::vector<std::thread::id> fils;
    bool reponse = false;
    services.estWord2008 = [](const plat::ProcessSerialNumber& psn) { return psn.lowLongOfPSN != 131; };
    services.nettoieMenus = [&](const plat::ProcessSerialNumber& psn) {
        std::lock_guard<std::mutex> garde(verrouNettoyage);
        nettoyes.push_back(psn.lowLongOfPSN);
        fils.push_back(std::this_thread::get_id());
        return reponse;
    };
    Demarre();
    delegue->applicationDidFinishLaunching();
    struct Cas {
        InfoApplication app;
        bool prevu;
    };
    const Cas cas[] = {
        {App("com.microsoft.Word", 130, "12.3"), true},   // the version of 2008
        {App("COM.MICROSOFT.WORD", 130, "12.3"), true},   // case ignored
        {App("com.microsoft.Word", 131, "14.1"), false},  // another version
        {App("com.microsoft.Excel", 132, "12.3"), false},
    };
    for (const Cas& un : cas) {
        delegue->ajoutePalette(true, un.app);
        EXPECT_EQ(delegue->NettoyagesPrevus(), un.prevu ? 1u : 0u) << un.app.identifiant << " " << un.app.Pid();
        delegue->applicationWillTerminate();
        EXPECT_EQ(delegue->NettoyagesPrevus(), 0u) << "cancelled at quit";
        delegue.reset();
        Demarre();
    }
    const InfoApplication word = App("com.microsoft.Word", 130, "12.3");
    // A removal schedules it too.
    delegue->ajoutePalette(false, word);
    EXPECT_EQ(delegue->NettoyagesPrevus(), 1u);
    // The clean-up that reads nothing is tried again at the next change.
    delegue->verifieMenuWord(word);
    ASSERT_TRUE(delegue->AttendsNettoyages(std::chrono::seconds(5)));
    EXPECT_FALSE(delegue->NettoyageMenusFait());
    // The setting YES: nothing asked of the host.
    preferences->Mets(agent::kCleNePlusNettoyerMenuWord, plat::ValeurPref::Booleen(true));
    delegue->verifieMenuWord(word);
    ASSERT_TRUE(delegue->AttendsNettoyages(std::chrono::seconds(5)));
    preferences->Mets(agent::kCleNePlusNettoyerMenuWord, plat::ValeurPref::Booleen(false));
    reponse = true;
    delegue->verifieMenuWord(word);
    ASSERT_TRUE(delegue->AttendsNettoyages(std::chrono::seconds(5)));
    EXPECT_TRUE(delegue->NettoyageMenusFait());
    {
        std::lock_guard<std::mutex> garde(verrouNettoyage);
        EXPECT_EQ(nettoyes, (std::vector<uint32_t>{130, 130}));
        for (const auto& f : fils) EXPECT_TRUE(f != std::this_thread::get_id()) << "on a thread of its own";
    }
    // Done for this run of the agent: no more scheduled.
    delegue->ajoutePalette(true, word);
    EXPECT_EQ(delegue->NettoyagesPrevus(), 1u);
    delegue->applicationWillTerminate();
    delegue.reset();
    Demarre();
    delegue->ajoutePalette(true, word);
    EXPECT_EQ(delegue->NettoyagesPrevus(), 1u) << "a new run cleans again";
    delegue->applicationWillTerminate();
}

// ---- Injection

TEST_F(Delegue, TheModuleMustBeOfVersion300OrMore)
{
    Module("299");
    Demarre();
    EXPECT_FALSE(delegue->CheminModuleMenu());
    EXPECT_TRUE(delegue->DesactiverModule());
    delegue.reset();
    Module("300");
    Demarre();
    ASSERT_TRUE(delegue->CheminModuleMenu());
    EXPECT_EQ(*delegue->CheminModuleMenu(), dossier + "/Library/Contextual Menu Items/Elvorin MC.plugin");
    EXPECT_FALSE(delegue->DesactiverModule());
}

TEST_F(Delegue, AnApplicationLaunchedGetsGdutThenLoad)
{
    Module("310");
    Demarre();
    delegue->applicationDidFinishLaunching();
    applications = {App("org.essai.Hote", 100, "1.0")};
    delegue->Surveillance().Releve();
    auto r = Recus();
    ASSERT_EQ(Ids(r), (std::vector<std::string>{"gdut", "Load"}));
    EXPECT_EQ(r[0].classe, "ascr");
    EXPECT_EQ(r[1].classe, "TePa");
    EXPECT_EQ(r[1].pid, 100u);
    EXPECT_EQ(r[1].direct, "file://" + dossier + "/Library/Contextual%20Menu%20Items/Elvorin%20MC.plugin");
    // With gdut failing, nothing more.
    reponses["gdut"] = {plat::noErr, -1708};
    applications.push_back(App("org.essai.Autre", 101, "1.0"));
    delegue->Surveillance().Releve();
    r = Recus();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[2].id, "gdut");
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, OnlyApplicationsOfTheApplicationsFoldersOutsideUtilities)
{
    Module("310");
    Demarre();
    delegue->applicationDidFinishLaunching();
    applications = {App("org.essai.Utilitaire", 110, "1", "/Applications/Utilities"),
                    App("org.essai.Ailleurs", 111, "1", "/Ailleurs"),
                    App("org.essai.Second", 112, "1", "/Autres/Applications")};
    delegue->Surveillance().Releve();
    const auto r = Recus();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].pid, 112u);
    EXPECT_EQ(r[1].id, "Load");
    delegue->applicationWillTerminate();
}

TEST_F(Delegue, ExclusionsIgnoreCaseAndWrongTypedEntries)
{
    plat::ValeurPref::Tableau exclues{plat::ValeurPref::Chaine("org.essai.Chaine"), plat::ValeurPref::DeDictionnaire()};
    exclues[1].Ajoute("CFBundleIdentifier", plat::ValeurPref::Chaine("org.essai.Dico"));
    preferences->Mets(agent::kCleApplicationsExclues, plat::ValeurPref::DeTableau(exclues));
    Demarre();
    delegue->lireAppsExcluesMCPrefs();
    EXPECT_FALSE(delegue->appEstExcluePourInjection(App("org.essai.Chaine", 1, "1")));
    EXPECT_TRUE(delegue->appEstExcluePourInjection(App("ORG.essai.dico", 1, "1")));
    EXPECT_TRUE(delegue->appEstExcluePourInjection(App("COM.APPLE.ITUNES", 1, "1")));
    EXPECT_FALSE(delegue->appEstExcluePourInjection(App("com.apple.Safari", 1, "1")));
    // A string where the array is expected excludes nothing.
    preferences->Mets(agent::kCleApplicationsExclues, plat::ValeurPref::Chaine("org.essai.Dico"));
    delegue->lireAppsExcluesMCPrefs();
    EXPECT_FALSE(delegue->appEstExcluePourInjection(App("org.essai.Dico", 1, "1")));
}

TEST_F(Delegue, WrongTypedSettingsAreIgnored)
{
    const std::vector<plat::ValeurPref> mauvaises = {
        plat::ValeurPref::Chaine("oui"), plat::ValeurPref::Entier(7), plat::ValeurPref::Donnees({1, 2}),
        plat::ValeurPref::DeDictionnaire(), plat::ValeurPref::DeTableau({plat::ValeurPref::Entier(1)})};
    Module("310");
    for (const plat::ValeurPref& v : mauvaises) {
        preferences->Mets(agent::kCleDesactiverModule,
                          v.EstNombre() ? plat::ValeurPref::Chaine("YES") : v);  // never a real boolean
        preferences->Mets(agent::kCleApplicationsExclues, v.EstTableau() ? plat::ValeurPref::Chaine("x") : v);
        preferences->Mets(agent::kCleNePlusAfficher, plat::ValeurPref::DeTableau());
        preferences->Mets("com.apple.Safari", v);
        Demarre();
        delegue->lireAppsExcluesMCPrefs();
        EXPECT_FALSE(delegue->DesactiverModule());
        EXPECT_FALSE(delegue->appEstExcluePourInjection(App("org.essai.Hote", 1, "1")));
        EXPECT_FALSE(delegue->appEstSupporteePourPalette(App("com.apple.Safari", 2, "5.1")));
        delegue.reset();
    }
}

TEST_F(Delegue, TheMailClientIsHandledEvenWithTheModuleOff)
{
    preferences->Mets(agent::kCleDesactiverModule, plat::ValeurPref::Booleen(true));
    Module("310");
    Demarre();
    delegue->applicationDidFinishLaunching();
    ASSERT_TRUE(delegue->DesactiverModule());
    applications = {App("com.microsoft.Outlook", 120, "14.0"), App("com.microsoft.outlook", 121, "14.0"),
                    App("org.essai.Hote", 122, "1")};
    delegue->Surveillance().Releve();
    const auto r = Recus();
    ASSERT_EQ(Ids(r), (std::vector<std::string>{"gdut", "OPIM", "gdut", "Load"}));
    for (const auto& e : r) EXPECT_EQ(e.pid, 120u);
    // Set back to NO: acts only after a restart.
    preferences->Mets(agent::kCleDesactiverModule, plat::ValeurPref::Booleen(false));
    delegue->applicationShouldHandleReopen(false);
    EXPECT_TRUE(delegue->DesactiverModule());
    delegue->applicationWillTerminate();
    delegue.reset();
    Demarre();
    delegue->lireAppsExcluesMCPrefs();
    EXPECT_FALSE(delegue->DesactiverModule());
}

TEST_F(Delegue, AtMostFourInjectionsAtOnce)
{
    Module("310");
    std::atomic<int> enCours{0}, max{0};
    auto envoieReel = services.envoie;
    services.envoie = [&](const plat::DescripteurAE& e, plat::DescripteurAE* r) {
        const int n = ++enCours;
        int m = max.load();
        while (n > m && !max.compare_exchange_weak(m, n)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --enCours;
        return envoieReel(e, r);
    };
    Demarre();
    delegue->applicationDidFinishLaunching();
    for (uint32_t i = 0; i < 12; ++i) applications.push_back(App("org.essai.H" + std::to_string(i), 200 + i, "1"));
    delegue->Surveillance().Releve();
    EXPECT_TRUE(delegue->AttendsInjections(std::chrono::seconds(10)));
    EXPECT_EQ(Recus().size(), 24u);
    EXPECT_LE(max.load(), 4);
    EXPECT_GE(max.load(), 2);
    delegue->applicationWillTerminate();
}

// ---- Discovery

TEST(DecouverteModules, TheAdditionMustPassThePolicy)
{
    char modele[] = "/tmp/decouverte-XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    const std::string bib = modele;
    EXPECT_FALSE(agent::TrouveInjecteur(bib));
    const std::string osax = bib + "/ScriptingAdditions/Elvorin - Assistant MC.osax";
    Paquet(osax, agent::kIdentifiantInjecteur, "1");
    ASSERT_TRUE(agent::TrouveInjecteur(bib));
    EXPECT_EQ(*agent::TrouveInjecteur(bib), osax);
    // Writable by others, a wrong identifier, a link inside: refused.
    ::chmod((osax + "/Contents").c_str(), 0777);
    EXPECT_FALSE(agent::VerifieSignatureInjecteur(osax));
    ::chmod((osax + "/Contents").c_str(), 0755);
    EXPECT_TRUE(agent::VerifieSignatureInjecteur(osax));
    fs::create_symlink("/etc/passwd", osax + "/Contents/lien");
    EXPECT_FALSE(agent::VerifieSignatureInjecteur(osax));
    fs::remove(osax + "/Contents/lien");
    Paquet(osax, "org.autre", "1");
    EXPECT_FALSE(agent::TrouveInjecteur(bib));
    // Info.plist bytes that are no list: no bundle.
    EcrisFichier(osax + "/Contents/Info.plist", "<plist><dict><key>x</key>");
    EXPECT_FALSE(agent::VerifieSignatureInjecteur(osax));
    EXPECT_EQ(agent::OctetsURLFichier("relatif"), "");
    EXPECT_EQ(agent::OctetsURLFichier("/a b/é%"), "file:///a%20b/é%25");
    fs::remove_all(bib);
}

}  // namespace
