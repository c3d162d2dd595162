#pragma once
// The agent's delegate: its start-up and end, the settings it registers,
// the autostart and launcher entries that keep it in the session, the
// request server "PaletteElvorin", the floating bar in front of its host
// partners, the tool commands, and the decisions of loading the
// in-process connector into the running applications.
//
// What stands in for the desktop services the agent would use elsewhere:
// - the login item is the autostart entry and the Dock menu the launcher
//   entry's actions (agent/EntreesSession);
// - the launch and termination notices come from a watch of the process
//   table (agent/SurveillanceProcessus), fed to appDidLaunchOrTerminate;
// - the front application comes from an installable source
//   (ServicesAgent::processusDevant): no desktop of this system answers it,
//   so the agent's program installs none, the check finds no partner in
//   front and the bar stays hidden;
// - the code-signature check of the scripting addition is a policy of
//   ours over the bundle's folder (agent/DecouverteModules), not a
//   cryptographic signature.
//
// Everything runs on the delegate's loop's thread, but the injections,
// each on a thread of its own (at most kMaxFilsInjection at once; at quit
// the delegate waits at most kAttenteFinInjections for them), which work
// on copies of what they need.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "agent/PaletteElvorinInterface.h"
#include "agent/SurveillanceProcessus.h"
#include "platform/appleevents/DescripteurAE.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/ipc/ServiceIPC.h"
#include "platform/runloop/Boucle.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BoutonDeroulant.h"
#include "platform/ui/Fenetre.h"

using agent::InfoApplication;
using agent::SurveillanceProcessus;

// What the delegate asks of the system, each member the real one unless a
// test replaces it.
struct ServicesAgent {
    // The front process; false when it cannot be told. None installed: the
    // query fails.
    std::function<bool(plat::ProcessSerialNumber& psn)> processusDevant;
    // Sends an event; with `reponse` it waits for the reply at most the
    // toolkit's default time-out (from any thread), else it sends and
    // returns. Answers the error.
    std::function<plat::OSErr(const plat::DescripteurAE& evenement, plat::DescripteurAE* reponse)> envoie;
    // The application's tool for the command on behalf of the host.
    std::function<void(std::int32_t version, int commande, const plat::ProcessSerialNumber& hote)> lanceOutil;
    // The short version of an application's bundle; none when it has none.
    std::function<std::optional<std::string>(const std::string& paquet)> versionApplication;
    // Whether the host shows a slide show now.
    std::function<bool(const plat::ProcessSerialNumber& psn)> enDiaporama;
    // The processor type of a process (the 64-bit flag 0x01000000).
    std::function<std::uint32_t(pid_t pid)> typeProcesseur;
    // The word processor's version of 2008 runs in that process.
    std::function<bool(const plat::ProcessSerialNumber& psn)> estWord2008;
    // Takes an older connector's items out of the word processor's menus;
    // true when its menu bar was read. Called on a thread of its own.
    std::function<bool(const plat::ProcessSerialNumber& psn)> nettoieMenus;
    // The running applications (the watch's source).
    SurveillanceProcessus::Source applications;

    static ServicesAgent Reels();
};

// Where the agent is and what it reads: its bundle and program, the
// session's folders and the folders searched for the modules.
struct ConfigurationAgent {
    std::string nom = "AgentElvorin";
    std::string versionCourte;
    std::string version;
    std::string paquet;                     // the agent's bundle folder
    std::string programme;                  // the agent's program
    std::string dossierConfiguration;       // $XDG_CONFIG_HOME
    std::string dossierDonnees;             // $XDG_DATA_HOME
    std::string bibliotheque;               // the Library folder of the modules
    std::vector<std::string> dossiersApps;  // the Applications folders
};

class PaletteAppDelegate {
public:
    static constexpr std::int32_t kVersionRequete = 232;
    static constexpr std::uint32_t kTypeProcesseur64Bits = 0x01000007;
    static constexpr std::size_t kMaxFilsInjection = 4;
    static constexpr std::chrono::seconds kAttenteFinInjections{1};
    static constexpr std::chrono::milliseconds kIntervalleBarre{500};
    static constexpr long kRetourPremierBouton = 1000;
    static constexpr std::chrono::seconds kDelaiNettoyageMenus{30};

    // The request server alone (the connectors' tests): no settings, no
    // bar, nothing started.
    PaletteAppDelegate();
    PaletteAppDelegate(plat::PreferencesUtilisateur& preferences, ConfigurationAgent configuration,
                       ServicesAgent services = ServicesAgent::Reels(),
                       plat::Boucle& boucle = plat::Boucle::Principale());
    ~PaletteAppDelegate();
    PaletteAppDelegate(const PaletteAppDelegate&) = delete;
    PaletteAppDelegate& operator=(const PaletteAppDelegate&) = delete;

    // ---- Request server
    // The server object (owner: this delegate) registered under the
    // service name, served on `boucle`. When the name is already served the
    // delegate has no connection (EstServi).
    void monteAntennePaletteElvorin(plat::Boucle& boucle = plat::Boucle::Principale());
    // Unregisters the name and forgets the connection (nothing without one).
    void cleanupAntennePaletteElvorin();
    bool EstServi() const { return maConnexion != nullptr; }

    // ---- Start-up and end
    // The launch log, the folders, the modules' discovery, the registered
    // defaults, the partner list and the watch of the applications.
    void applicationWillFinishLaunching();
    // The autostart and launcher entries, the exclusion settings, the
    // server and the engine's warm-up, then each running application to
    // the bar and to the injection.
    void applicationDidFinishLaunching();
    // Re-reads the settings and checks the bar at once; opens no window
    // (answers false). (The agent may always end at once: its end asked,
    // applicationWillTerminate runs.)
    bool applicationShouldHandleReopen(bool fenetresVisibles);
    void applicationWillTerminate();
    // Keeps the agent in the autostart entry; true when it wrote.
    bool InscritElementOuverture(const std::string& programme);
    // The launch log line.
    static std::string LigneLancement(const std::string& nom, const std::string& versionCourte,
                                      const std::string& version, const std::string& paquet);

    // ---- The bar's partners and check
    bool appEstSupporteePourPalette(const InfoApplication& app) const;
    void ajoutePalette(bool ajoute, const InfoApplication& app);
    bool appUtilisePalette(const InfoApplication& app) const;
    void appDidLaunchOrTerminate(const InfoApplication& app, bool lancee);
    void verifieApplicationActive();
    // The word processor's menu clean-up, 30 s after it became a partner or
    // left: nothing when the setting "NePlusNettoyerMenuWord" is YES, else
    // lanceVerifieMenuWord on a thread of its own, which marks the
    // clean-up done for this run of the agent once it read the menu bar.
    void verifieMenuWord(const InfoApplication& app);
    bool NettoyageMenusFait() const { return mesNettoyages->fait; }
    std::size_t NettoyagesPrevus() const { return mesMinuteriesNettoyage.size(); }
    // Waits for the clean-up threads started (at most `max`); true when
    // none runs any more.
    bool AttendsNettoyages(std::chrono::milliseconds max);
    // ---- The bar window
    bool windowShouldClose();
    void boutonFermerAlertDidEnd(long codeRetour, bool caseCochee);
    void windowWillClose();
    void awakeFromNib();
    // ---- Commands
    void doCmdCorrecteur();
    void doCmdDictionnaire(long tag);
    void doCmdGuides(long tag);
    void doCmdParMenuContextuel(std::uint32_t commande);
    // A tool command (the bar's and the launcher actions'): to the
    // application when it handles the front host's buttons, else first to
    // the connector inside the host.
    void ExecuteCommande(int commande);
    // ---- Injection
    bool verifieSignatureInjecteur() const;
    void lireAppsExcluesMCPrefs();
    bool appEstExcluePourInjection(const InfoApplication& app) const;
    void injecteModules(const InfoApplication& app);
    // Waits for the injections started (at most `max`); true when none
    // runs or waits any more.
    bool AttendsInjections(std::chrono::milliseconds max);

    // ---- State (read by the tests)
    const std::vector<plat::ProcessSerialNumber>& Partenaires() const { return partenaires; }
    plat::ui::Fenetre& Barre() { return *window; }
    plat::ui::BoutonDeroulant& MenuDicos() { return *boutonMenuDicos; }
    plat::ui::BoutonDeroulant& MenuGuides() { return *boutonMenuGuides; }
    bool BoutonsTraitesParElvorin() const { return boutonsTraitesParElvorin; }
    bool DesactiverModule() const { return desactiverMC64Bits; }
    const std::optional<std::string>& CheminInjecteur() const { return cheminInjecteur; }
    const std::optional<std::string>& CheminModuleMenu() const { return cheminModuleMenu; }
    bool VerificationPrevue() const { return maVerification != 0; }
    SurveillanceProcessus& Surveillance() { return maSurveillance; }

private:
    struct Injections;
    // The clean-up threads' shared state: done once, and how many run.
    struct Nettoyages {
        std::atomic<bool> fait{false};
        std::mutex verrou;
        std::condition_variable fini;
        int enCours = 0;
    };
    static void lanceVerifieMenuWord(std::shared_ptr<Nettoyages> etat,
                                     std::function<bool(const plat::ProcessSerialNumber&)> nettoie,
                                     plat::ProcessSerialNumber psn);
    void AnnuleVerification();
    void PrevoisVerification(plat::Horloge::duration delai);
    const plat::ValeurPref::Dictionnaire* DictionnaireHote(const std::string& identifiant) const;
    std::optional<InfoApplication> ApplicationDe(const plat::ProcessSerialNumber& psn) const;
    void LanceOutilApplication(int commande, const plat::ProcessSerialNumber& hote);

    // In the order the delegate's description gives them.
    std::vector<plat::ProcessSerialNumber> partenaires;
    std::vector<std::string> idsAppsExclues;
    plat::ValeurPref::Tableau infosAppsExcluesPrefs;
    plat::ProcessSerialNumber monPsn;
    std::optional<std::string> cheminInjecteur;
    std::optional<std::string> cheminModuleMenu;
    std::vector<std::string> dossiersApps;
    bool enTerminaison = false;
    bool desactiverMC64Bits = false;
    bool boutonsTraitesParElvorin = false;
    std::unique_ptr<plat::ServiceIPC> maConnexion;
    std::unique_ptr<plat::ui::Fenetre> window;
    plat::ui::BoutonDeroulant* boutonMenuDicos = nullptr;
    plat::ui::BoutonDeroulant* boutonMenuGuides = nullptr;
    std::unique_ptr<plat::ui::Alerte> monAlerte;

    std::shared_ptr<PaletteElvorinInterface> monServeur;
    plat::PreferencesUtilisateur* mesPreferences = nullptr;
    ConfigurationAgent maConfiguration;
    ServicesAgent mesServices;
    plat::Boucle* maBoucle;
    SurveillanceProcessus maSurveillance;
    plat::Boucle::IdMinuterie maVerification = 0;
    std::shared_ptr<Injections> mesInjections;
    std::shared_ptr<Nettoyages> mesNettoyages = std::make_shared<Nettoyages>();
    std::vector<plat::Boucle::IdMinuterie> mesMinuteriesNettoyage;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};
