#pragma once
// The application's delegate: the launch sequence, every event that the
// connectors and plug-ins send (each request is stored by its handler, which
// returns at once, and served on the next turn of the run loop, after the
// sender's reply has gone back), the menu commands that no window handles
// (help, the Dock menu, the personal dictionary's import and export, copy,
// print, preferences), the start-up window, activation and termination.
//
// No updater exists here: the Help menu has no update item. Quitting
// (Terminate) first reviews the unsaved documents through the document
// controller, so an edited document asks and may keep the application. The Dock menu is a model that a back end may
// show as the launcher's menu. What touches the system (processes, documents opened by their applications, the
// documentation window, the windows on screen, the active application) goes through the seams of Systeme, which tests
// fill. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "connectors/core/ServicesRequetes.h"
#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"
#include "platform/ui/Minuteur.h"

class ServeurRequetesExternes;
class TexoDocument;

namespace plat::ui {
class ElementMenu;
class Fenetre;
class Menu;
}  // namespace plat::ui

// The application's menus, which a registered builder makes in place of a
// nib.
struct MenusApplication {
    std::shared_ptr<plat::ui::Menu> menuApp;
    std::shared_ptr<plat::ui::Menu> menuFichier;
    std::shared_ptr<plat::ui::Menu> menuAide;
    std::shared_ptr<plat::ui::Menu> menuFenetre;
    std::shared_ptr<plat::ui::Menu> menuCorrecteur;
    std::shared_ptr<plat::ui::Menu> menuOuvrages;
};

class CtrlApp : public ServicesRequetes {
public:
    // The action names of the menu items (what validation asks about).
    static constexpr const char* kActionCorrecteur = "doCmdCorrecteur:";
    static constexpr const char* kActionCopie = "doCmdCopie:";
    static constexpr const char* kActionImprime = "print:";
    // The delay of the start-up window.
    static constexpr std::chrono::milliseconds kDelaiDemarrage{200};
    // The agent application carried in the shared-support folder, and the
    // domain of its preferences.
    static constexpr const char* kNomAgent = "AgentElvorin.app";
    // The agent bundle's identifier (agent/programme/Info.plist), which
    // the agent takes as the name of its settings domain.
    static constexpr const char* kIdentifiantAgent = "org.elvorin.AgentElvorin";
    static constexpr const char* kPrefixeVisibleDans = "VisibleDans ";

    // What touches the system; an empty seam takes the default.
    struct Systeme {
        // Every running process's information dictionary; the action gets
        // those the test accepts (ParcoursProcessus).
        std::function<void(const std::function<bool(const std::map<std::string, std::string>&)>&,
                           const std::function<void(const plat::ProcessSerialNumber&)>&)>
            parcoursProcessus;
        std::function<int(const plat::ProcessSerialNumber&)> tueProcessus;
        std::function<bool(const std::string& chemin)> existe;
        // Opens a file or folder with its default application.
        std::function<void(const std::string& chemin)> ouvreDocumentExterne;
        // Opens an address in the browser.
        std::function<void(const std::string& url)> ouvreURL;
        // The documentation window: shows a document; whether it is on
        // screen.
        std::function<void(const std::string& chemin)> ouvreDocumentInterne;
        std::function<bool(const std::string& chemin)> documentationVisible;
        // Whether a modal window is up; the main window (null when none).
        std::function<bool()> fenetreModale;
        std::function<plat::ui::Fenetre*()> fenetrePrincipale;
        // Whether the key window (or a responder of its chain) copies, and
        // its copy (by default: the selected text of the key window's text
        // views, DTextView::copy); whether the main window's delegate
        // enables an action (true when it does not say).
        std::function<bool()> peutCopier;
        std::function<void()> copie;
        std::function<bool(const std::string& action)> valideParFenetre;
        std::function<void()> imprime;
        // The active application: its bundle identifier and name.
        std::function<std::pair<std::string, std::string>()> applicationActive;
        // The folder of the agent application's preferences domain.
        std::function<std::string()> dossierPreferences;
        // The addresses of the customer-service pages (710 comments, 711
        // support) and of the product's web site.
        std::function<std::string(int tag)> adresse;
        // Brings this application to the front (ActiveApplication).
        std::function<void()> active;
        // The launch's splash around the engine's loading (by default the
        // splash screen and the speed calibration).
        std::function<void(const std::function<void()>& chargement)> splash;
    };

    explicit CtrlApp(Systeme systeme = {}, FabriquesAppli fabriques = FabriquesInstallees());
    ~CtrlApp() override;
    CtrlApp(const CtrlApp&) = delete;
    CtrlApp& operator=(const CtrlApp&) = delete;

    // The delegate, null when none.
    static CtrlApp* DonneInstance();
    // The builder of the menus (the default one builds the standard menus).
    using ConstructeurMenus = std::function<MenusApplication()>;
    static void InstalleConstructeurMenus(ConstructeurMenus constructeur);

    // ---- Launch
    // The whole launch: the menus, the two launch steps and the start-up
    // window's request in between.
    void Lance();
    void AwakeFromNib();
    void ApplicationWillFinishLaunching();
    void ApplicationDidFinishLaunching();
    bool ApplicationShouldOpenUntitledFile();
    bool ApplicationOpenUntitledFile();
    void ApplicationWillBecomeActive();
    void ApplicationWillResignActive();
    // The application's terminate: the document controller reviews the
    // unsaved documents ("Quitter", cancellable; the correctors meanwhile
    // say nothing of their closed documents); when every one was reviewed,
    // ApplicationShouldTerminate and ApplicationWillTerminate, then `quitte`
    // (the program stops its loop there). A document kept open ends the
    // attempt: the application runs on. A request while a review is under
    // way is ignored.
    void Terminate(std::function<void()> quitte = {});
    bool RevueDeFinEnCours() const { return maRevueDeFin; }
    // Always terminates now (no updater).
    bool ApplicationShouldTerminate() { return true; }
    // Once: the correctors closed and the settings written.
    void ApplicationWillTerminate();
    bool EstTermine() const { return estTermine; }
    std::unique_ptr<plat::ui::Menu> ApplicationDockMenu();

    // ---- Events
    OSErr RepondsRequeteExterne(const AppleEvent& evenement, AppleEvent& reponse);
    OSErr RepondsRequeteOffice(const AppleEvent& evenement, AppleEvent& reponse);
    OSErr RepondsRequeteDicoPanorel(const AppleEvent& evenement, AppleEvent& reponse);
    OSErr RepondsRequeteWS(const AppleEvent& evenement, AppleEvent& reponse);
    void SersRequeteExterne();
    void SersRequeteCourrielleur();
    // A mail client's request for the corrector on a message window.
    void SersRequeteDocExterne();
    void SersRequeteWS();
    // Serves the request the server holds on the next turn.
    void ProgrammeRequeteExterne();

    // ---- Menu commands
    void DoCmdCorrecteur();
    void DoCmdDictionnaire(const plat::ui::ElementMenu* sender);
    void DoCmdGuides(const plat::ui::ElementMenu* sender);
    void DoCmdDicoPersonnel();
    void CmdReglages();
    void DoCmdImporterDicoPerso();
    void DoCmdExporterDicoPerso();
    void DoCmdCopie();
    // ---- Documents of files
    // Opens a file as a document of the application, its window shown in
    // front; null, after an alert, when the file cannot be read. The
    // delegate keeps the documents it opened until it goes.
    TexoDocument* OuvreDocumentFichier(const std::string& chemin);
    // "Ouvrir…": the open panel, then the chosen file opened.
    void DoCmdOuvrir();
    // "Enregistrer" and "Enregistrer sous…" on the active document.
    void DoCmdEnregistrer(bool sous);
    // The document of the key window, else the front one of the open
    // documents' windows; null when no document window is on screen.
    TexoDocument* DocumentActif() const;
    void Print();
    void ToutFermer();
    void DoCmdAProposDElvorin();
    void ShowHelp(long tag);
    void DockMenuCorrecteur();
    void DockMenuDictionnaires();
    void DockMenuGuides();
    void DockMenuAfficherBarre(const plat::ui::ElementMenu& sender);
    bool ValidateMenuItem(const std::string& action);
    // Why the command of a menu item's action cannot act: the reason of the
    // work it opens when this program has not its window
    // (AppliElvorin::RaisonOuvrageIndisponible: the dictionaries, the guides,
    // the personal dictionary and its import and export, the settings), or
    // of the Help page it shows when this program cannot show it
    // (RaisonAideIndisponible); empty otherwise.
    std::string RaisonActionIndisponible(const std::string& action, long tag = 0) const;
    // Why the Help item of that tag shows nothing: its document is not in
    // the installed documentation («Ce document n’est pas installé.»), or
    // its page has no address in this program («Ce programme ne connaît pas
    // l’adresse de cette page.»); empty when it can be shown, and for a tag
    // no item has.
    std::string RaisonAideIndisponible(long tag) const;
    // The document a Help item shows, and whether it is shown in a window
    // of this program or by the desktop; an empty path for the items that
    // open an address (706, 710, 711) and for a tag no item has.
    struct DocumentAide {
        std::string chemin;
        bool interne = false;
    };
    static DocumentAide DonneDocumentAide(long tag);

    // ---- Other messages
    void Active();
    // Runs the preferences window at the panel (negative: the one shown)
    // and answers the session's result.
    int AffichePreferences(int panneau);
    void OuvreDocumentInterne(const std::string& chemin);
    void OuvreDocumentExterne(const std::string& chemin);
    void InstalleEtLanceAgentElvorin();
    plat::ui::Menu* MenuOuvrages() const { return mesMenus.menuOuvrages.get(); }
    const MenusApplication& Menus() const { return mesMenus; }

    // ---- Word Services descriptions
    std::string BatchMenuString() const;
    std::string InteractiveMenuString() const { return {}; }
    std::string Location() const;

    // ---- The folders of the installation
    static std::string DossierSupport();
    static std::string DossierDocumentation();
    static std::string DossierInstallation();
    static std::string CheminAgent();

    AppliElvorin* DonneAppli() const { return monAppli.get(); }
    bool DemarrageInitialFait() const { return mDemarrageInitialFait; }
    bool DemarrageProgramme() const { return monIdDemarrage != 0; }
    const Systeme& DonneSysteme() const { return monSysteme; }
    // The handlers registered at launch, in their order (class, ID).
    const std::vector<std::pair<plat::OSType, plat::OSType>>& Gestionnaires() const { return mesGestionnaires; }

    // ---- ServicesRequetes
    void ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot) override;
    AgentTexteur* TrouveTexteur(int sorte, const char* nom, long identifiant, const char* connexion) override;
    void FermeCorrecteurDuCourriel(const UniChaine& idCourriel) override;
    void ActiveApplication() override;
    void RequeteDicoVisuel(const std::string& texte) override;
    // Handed to the process's PreferencesGenerales (made when none).
    void RequeteTexteDico(const std::string& texte) override;

private:
    void AnnuleDemarrage();
    void Programme(std::function<void(CtrlApp&)> message);
    void OuvreDocDeTravailEtCorrige(const std::string& pressePapiers);
    std::string ChaineDuPressePapiers(const std::string& nom) const;

    Systeme monSysteme;
    FabriquesAppli mesFabriques;
    std::unique_ptr<AppliElvorin> monAppli;
    MenusApplication mesMenus;
    bool mDemarrageInitialFait = false;
    bool mesReglagesExistaient = false;
    bool maRevueDeFin = false;
    bool estTermine = false;
    plat::ui::Minuteur::Id monIdDemarrage = 0;
    std::vector<std::unique_ptr<TexoDocument>> mesDocuments;
    std::vector<std::pair<plat::OSType, plat::OSType>> mesGestionnaires;
    // The delayed messages aimed at the delegate, cancelled when it goes.
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
};
