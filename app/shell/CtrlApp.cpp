/*
 * Runs the application from launch to quit and routes menu commands, Apple events and Dock
 * commands to the application object monAppli. Lance builds the menus, makes monAppli, installs
 * the event handlers, then loads the engine and opens the first windows, in that order. Menu items
 * carry their action's name as represented object, and both the wiring and the validation go by
 * that name. External requests are read when they arrive and mostly served later by a timer
 * message. Delayed messages check monVivant, which the destructor sets to false. System calls go
 * through the functions in monSysteme, which a caller may replace.
 */
#include "app/shell/CtrlApp.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/shell/ActiveApplication.h"
#include "app/shell/CalibreBudgetTemps.h"
#include "app/shell/DTextView.h"
#include "app/shell/DocExterneCocoa.h"
#include "app/shell/FenAProposDElvorin.h"
#include "app/shell/FenModule.h"
#include "app/shell/FenNouveautes.h"
#include "app/shell/IEchangeDicoPerso.h"
#include "app/shell/IPontDicoVisuel.h"
#include "app/shell/ITexoDocument.h"
#include "app/shell/PreferencesGenerales.h"
#include "app/shell/RoutinesGeneralesMac.h"
#include "app/shell/Splash.h"
#include "app/shell/TexoDocument.h"
#include "app/shell/TexoDocumentController.h"
#include "app/shell/TexoSystemServices.h"
#include "base/constants/ServiceALaClienteleMac.h"
#include "base/io/DossierPreferences.h"
#include "connectors/core/AgentTexteur.h"
#include "connectors/core/ServeurRequetesExternes.h"
#include "connectors/office/LanceurMenuServices.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "connectors/office/TexteurOutlook.h"
#include "connectors/office/TexteurPowerPoint.h"
#include "connectors/office/TexteurPowerPoint2008.h"
#include "connectors/publishing/FamillesPublication.h"
#include "connectors/text/hosts/TexteurCarbon.h"
#include "connectors/text/hosts/TexteurScript.h"
#include "connectors/text/hosts/TexteurWS.h"
#include "connectors/wordproc/TexteurWord.h"
#include "guides/ArticleGuideCommande.h"
#include "platform/appleevents/TableGestionnairesAE.h"
#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/IdentifiantApplication.h"
#include "platform/foundation/Paquet.h"
#include "platform/sys/Dossiers.h"
#include "platform/ui/Alerte.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PanneauFichier.h"
#include "platform/ui/PressePapiers.h"
#include "settings/PrefsMacCocoa.h"

using plat::CodeQuatreCar;
using plat::OSType;
using plat::ui::ElementMenu;
using plat::ui::Menu;

namespace {

// The controller DonneInstance answers: the last one constructed, not owned here. It is null
// before the first construction and again once that controller is destroyed.
CtrlApp* gCtrlApp = nullptr;

// The object is made at the first call and not destroyed, so the function can be used from other
// static initialisers and during exit whatever their order.
CtrlApp::ConstructeurMenus& Constructeur()
{
    static auto* c = new CtrlApp::ConstructeurMenus();
    return *c;
}

// The action name a menu item carries as its represented object.
std::string ActionDe(const ElementMenu& e)
{
    // The cast needs exactly a std::string. An item holding nothing, or another type such as a
    // character pointer, gives an empty name, which matches no command.
    if (const auto* nom = std::any_cast<std::string>(&e.ObjetRepresente())) return *nom;
    return {};
}

ElementMenu& Ajoute(Menu& menu, const std::string& titre, const std::string& action, long tag = 0)
{
    ElementMenu& e = menu.AjouteElement(titre, tag);
    // Stored as a std::string, the type ActionDe looks for. Menus made by an installed constructor
    // must do the same, or their items get no action in AwakeFromNib.
    e.MetsObjetRepresente(action);
    return e;
}

// The text views under a view, in the tree's order.
void VuesTexte(plat::ui::Vue& vue, std::vector<DTextView*>& vues)
{
    // The view itself goes in before its subviews, so the first entry of the list is the first
    // text view met from the top of the tree.
    if (auto* t = dynamic_cast<DTextView*>(&vue)) vues.push_back(t);
    for (const auto& s : vue.SousVues()) VuesTexte(*s, vues);
}

// What Copy copies from: in the key window (else the main one, else the
// front one), its first responder when that is a text view with a
// selection, else its first text view with a selection; null when that
// window has no selected text.
DTextView* VueTexteACopier()
{
    const std::vector<plat::ui::Fenetre*> fenetres = plat::ui::Fenetre::FenetresVisibles();
    plat::ui::Fenetre* cible = nullptr;
    for (plat::ui::Fenetre* f : fenetres)
        if (f->EstCle()) cible = f;
    if (cible == nullptr)
        for (plat::ui::Fenetre* f : fenetres)
            if (f->EstPrincipale()) cible = f;
    // Reached when no visible window is key or main; without any visible window there is nothing
    // to copy.
    if (cible == nullptr && !fenetres.empty()) cible = fenetres.front();
    if (cible == nullptr) return nullptr;
    // The view with the keyboard wins when it has something to copy; otherwise the search goes
    // through the whole window.
    if (auto* premier = dynamic_cast<DTextView*>(cible->PremierRepondeur());
        premier != nullptr && premier->PeutCopier())
        return premier;
    std::vector<DTextView*> vues;
    VuesTexte(cible->VueContenu(), vues);
    for (DTextView* v : vues)
        if (v->PeutCopier()) return v;
    return nullptr;
}

// A separator is an ordinary item titled "-"; the Dock menu adds its own in the same way.
bool EstSeparateur(const ElementMenu& e)
{
    return e.Titre() == "-";
}

// The menus used when no constructor was installed. The action names must match those compared in
// AwakeFromNib, RaisonActionIndisponible and ValidateMenuItem, so a new command needs its branch
// there too. "Elvorin%" in a title is a mark that RemplaceNomProduit later replaces by the
// product's name. The titles of the works items also matter: CreeBoutonMenu finds the submenu of a
// toolbar button by comparing them.
MenusApplication MenusParDefaut()
{
    MenusApplication m;
    m.menuApp = std::make_shared<Menu>("Elvorin");
    Ajoute(*m.menuApp, "À propos d’Elvorin%", "doCmdAProposDElvorin:");
    Ajoute(*m.menuApp, "Préférences…", "doCmdPreferences:");
    Ajoute(*m.menuApp, "Réglages…", "cmdReglages:");
    m.menuFichier = std::make_shared<Menu>("Fichier");
    Ajoute(*m.menuFichier, "Ouvrir…", "openDocument:");
    Ajoute(*m.menuFichier, "Enregistrer", "saveDocument:");
    Ajoute(*m.menuFichier, "Enregistrer sous…", "saveDocumentAs:");
    Ajoute(*m.menuFichier, "Mise en page…", "runPageLayout:");
    Ajoute(*m.menuFichier, "Imprimer…", "print:");
    Ajoute(*m.menuFichier, "Tout fermer", "toutFermer:");
    Ajoute(*m.menuFichier, "Importer le dictionnaire personnel…", "doCmdImporterDicoPerso:");
    Ajoute(*m.menuFichier, "Exporter le dictionnaire personnel…", "doCmdExporterDicoPerso:");
    m.menuCorrecteur = std::make_shared<Menu>("Correcteur");
    Ajoute(*m.menuCorrecteur, "Correcteur", "doCmdCorrecteur:");
    Ajoute(*m.menuCorrecteur, "Copier", "doCmdCopie:");
    m.menuOuvrages = std::make_shared<Menu>("Ouvrages");
    ElementMenu& dicos = Ajoute(*m.menuOuvrages, "Dictionnaires", "doCmdDictionnaire:", 1);
    auto sousDicos = std::make_unique<Menu>("Dictionnaires");
    Ajoute(*sousDicos, "Définitions", "doCmdDictionnaire:", 1);
    Ajoute(*sousDicos, "Synonymes", "doCmdDictionnaire:", 2);
    Ajoute(*sousDicos, "Conjugaison", "doCmdDictionnaire:", 13);
    dicos.MetsSousMenu(std::move(sousDicos));
    ElementMenu& guides = Ajoute(*m.menuOuvrages, "Guides", "doCmdGuides:", 0);
    // One item per guide: its tag is the guide's command (Grammaire, 15,
    // opens the guides at its first article).
    auto sousGuides = std::make_unique<Menu>("Guides");
    for (const auto& [titre, tag] : {std::pair<const char*, long>{"Orthographe", 13},
                                     {"Lexique", 14},
                                     {"Grammaire", 15},
                                     {"Syntaxe", 16},
                                     {"Ponctuation", 17},
                                     {"Style", 18},
                                     {"Typographie", 19},
                                     {"Rédaction", 20},
                                     {"Points de langue", 21},
                                     {"Rectifications", 22},
                                     {"Historique", 25},
                                     {"Favoris", 26}})
        Ajoute(*sousGuides, titre, "doCmdGuides:", tag);
    guides.MetsSousMenu(std::move(sousGuides));
    Ajoute(*m.menuOuvrages, "Dictionnaire personnel", "doCmdDicoPersonnel:");
    m.menuFenetre = std::make_shared<Menu>("Fenêtre");
    Ajoute(*m.menuFenetre, "Correcteur", "doCmdCorrecteur:");
    Ajoute(*m.menuFenetre, "Ouvrage précédent", "ouvragePrecedent:");
    Ajoute(*m.menuFenetre, "Ouvrage suivant", "ouvrageSuivant:");
    m.menuAide = std::make_shared<Menu>("Aide");
    Ajoute(*m.menuAide, "Aide Elvorin%", "showHelp:", 0);
    Ajoute(*m.menuAide, "Lisez-moi", "showHelp:", 702);
    Ajoute(*m.menuAide, "Raccourcis", "showHelp:", 704);
    Ajoute(*m.menuAide, "Nouveautés", "showHelp:", 709);
    Ajoute(*m.menuAide, "Commentaires et suggestions", "showHelp:", 710);
    Ajoute(*m.menuAide, "Soutien technique", "showHelp:", 711);
    return m;
}

// Every item of a menu and its submenus.
void PourChaqueElement(Menu* menu, const std::function<void(ElementMenu&)>& f)
{
    // A null menu is accepted, so callers can pass a menu that was not supplied, and the recursion
    // can pass the submenu of an item that has none.
    if (menu == nullptr) return;
    for (const auto& e : menu->Elements()) {
        // The function runs inside the walk over the items, before the submenu is visited. It may
        // change the item it gets but must not add or remove items of the menu being walked;
        // RetireAction, which removes, goes by index instead.
        f(*e);
        PourChaqueElement(e->SousMenu(), f);
    }
}

// Replaces the first "Elvorin%" of each title; 8 is the length of that mark. With the name "Nom",
// "Aide Elvorin%" becomes "Aide Nom". Titles without the mark are left as they are, so a second
// run changes nothing unless the name itself holds the mark.
void RemplaceNomProduit(Menu* menu, const std::string& nom)
{
    PourChaqueElement(menu, [&nom](ElementMenu& e) {
        std::string titre = e.Titre();
        const auto p = titre.find("Elvorin%");
        if (p == std::string::npos) return;
        titre.replace(p, 8, nom);
        e.MetsTitre(titre);
    });
}

// Takes out the items of the action (and a separator just before each).
void RetireAction(Menu* menu, const std::string& action)
{
    if (menu == nullptr) return;
    // Looks at the menu's own items, not at its submenus. The index does not advance after a
    // removal, because the next item has slid into its place. From A, separator, X, B, removing X
    // at index 2 leaves the separator at 1; it goes too, and the index steps back to 1, where B
    // now stands.
    for (std::size_t i = 0; i < menu->Elements().size();) {
        if (ActionDe(*menu->Elements()[i]) != action) {
            ++i;
            continue;
        }
        menu->RetireElement(i);
        if (i > 0 && EstSeparateur(*menu->Elements()[i - 1])) {
            menu->RetireElement(i - 1);
            --i;
        }
    }
}

std::string NomProduit()
{
    return plat::Paquet::Principal().ChaineInfo("CFBundleName").value_or("Elvorin");
}

// Removes one trailing slash, whatever the name suggests: "/a/b/" and "/a/b" both give "/a/b".
// Callers then append "/..." themselves, and two spellings of the same folder compare equal as
// strings.
std::string AvecBarre(std::string dossier)
{
    if (!dossier.empty() && dossier.back() == '/') dossier.pop_back();
    return dossier;
}

}  // namespace

// ---- Construction

CtrlApp::CtrlApp(Systeme systeme, FabriquesAppli fabriques)
    : monSysteme(std::move(systeme)), mesFabriques(std::move(fabriques))
{
    // Each function the caller left empty gets a default, so the rest of the class calls them
    // without a test. The exception is splash, which stays empty and is tested in
    // ApplicationDidFinishLaunching. A new member of Systeme needs a default here or a test where
    // it is called.
    Systeme& s = monSysteme;
    if (!s.parcoursProcessus) s.parcoursProcessus = ParcoursProcessus;
    if (!s.tueProcessus) s.tueProcessus = TueProcessus;
    if (!s.existe)
        s.existe = [](const std::string& c) {
            std::error_code ec;
            // With an error code the call does not throw; a path that cannot be examined counts as
            // absent.
            return std::filesystem::exists(c, ec);
        };
    if (!s.ouvreDocumentExterne)
        s.ouvreDocumentExterne = [](const std::string& c) { OuvreURL(("file://" + c).c_str()); };
    if (!s.ouvreURL) s.ouvreURL = [](const std::string& u) { OuvreURL(u.c_str()); };
    if (!s.ouvreDocumentInterne) s.ouvreDocumentInterne = FenNouveautes::MontreDocumentation;
    if (!s.documentationVisible) s.documentationVisible = FenNouveautes::DocumentationEstVisible;
    if (!s.fenetreModale)
        s.fenetreModale = [] {
            for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles())
                if (f->EstEnModal()) return true;
            return false;
        };
    if (!s.fenetrePrincipale)
        s.fenetrePrincipale = []() -> plat::ui::Fenetre* {
            for (plat::ui::Fenetre* f : plat::ui::Fenetre::FenetresVisibles())
                if (f->EstPrincipale()) return f;
            return nullptr;
        };
    // This test and the copy below each look for the view again, so the copy checks for itself
    // that there is still one.
    if (!s.peutCopier) s.peutCopier = [] { return VueTexteACopier() != nullptr; };
    if (!s.copie)
        s.copie = [] {
            if (DTextView* vue = VueTexteACopier()) vue->copy();
        };
    if (!s.valideParFenetre) s.valideParFenetre = [](const std::string&) { return true; };
    if (!s.imprime) s.imprime = [] {};
    if (!s.applicationActive)
        s.applicationActive = [] { return std::make_pair(std::string(kIdentifiantApplication), NomProduit()); };
    if (!s.dossierPreferences) s.dossierPreferences = [] { return DonneCheminDossierPreferences(); };
    if (!s.adresse)
        s.adresse = [](int tag) -> std::string {
            ServiceALaClienteleMac service;
            // Tags other than 710 and 711 have no default address. They get an empty string, which
            // RaisonAideIndisponible turns into a reason for disabling the item.
            if (tag == 710) return service.DonnePageCommentaires().PreteCString(UniChaine::kCodageUTF8);
            if (tag == 711) return service.DonnePageSoutienTechnique().PreteCString(UniChaine::kCodageUTF8);
            return {};
        };
    if (!s.active) s.active = [] { ::ActiveApplication(); };
    gCtrlApp = this;
}

// The order matters: documents first, then the pending messages, then the registrations that point
// here, and last the application object those registrations lead to.
CtrlApp::~CtrlApp()
{
    // The documents it opened go first, while the correctors that reach
    // them still stand.
    mesDocuments.clear();
    // Every delayed message aimed at the delegate is cancelled.
    *monVivant = false;
    // Still set when the start-up window was scheduled and has neither opened nor been cancelled.
    if (monIdDemarrage != 0) plat::ui::Minuteur::Installe().Annule(monIdDemarrage);
    // If another controller has registered itself since, the services and handlers in place are
    // its own and must stay. The handlers are taken out by the list that
    // ApplicationWillFinishLaunching filled.
    if (DonneServeurRequetesExternes().DonneServices() == this) {
        DonneServeurRequetesExternes().MetsServices(nullptr);
        DonneServeurRequetesExternes().MetsFabriqueLienCourriel(nullptr);
        for (const auto& [classe, id] : mesGestionnaires) plat::TableGestionnairesAE::Retire(classe, id);
    }
    if (TexoSystemServices::Instance().DonneDelegue() == this) TexoSystemServices::Instance().MetsDelegue(nullptr);
    if (monAppli != nullptr) {
        monAppli->Termine();
        monAppli.reset();
    }
    // Likewise, a later controller keeps its place as the instance and its menus in the bar.
    if (gCtrlApp == this) {
        gCtrlApp = nullptr;
        // The bar's items act on this controller.
        plat::ui::BarreMenus::Principale().MetsMenus({});
        plat::ui::BarreMenus::Principale().MetsValidateur({});
    }
}

CtrlApp* CtrlApp::DonneInstance()
{
    return gCtrlApp;
}

// Must be called before Lance, since AwakeFromNib asks for the constructor once, when it builds
// the menus. An empty function brings the default menus back.
void CtrlApp::InstalleConstructeurMenus(ConstructeurMenus constructeur)
{
    Constructeur() = std::move(constructeur);
}

// ---- Folders

std::string CtrlApp::DossierSupport()
{
    // Given without a trailing slash, because the folders below are made by appending "/...".
    return AvecBarre(plat::DossierDonneesInstallees());
}

std::string CtrlApp::DossierDocumentation()
{
    return DossierSupport() + "/Documentation";
}

std::string CtrlApp::DossierInstallation()
{
    return DossierSupport() + "/Installation dans les logiciels";
}

std::string CtrlApp::CheminAgent()
{
    // InstalleEtLanceAgentElvorin compares this path as a string with those of running agents, so
    // it has the same form, without a trailing slash.
    return AvecBarre(plat::Paquet::Principal().Dossier()) + "/SharedSupport/" + kNomAgent;
}

// ---- Launch

void CtrlApp::Lance()
{
    // The order is needed. ApplicationWillFinishLaunching makes monAppli and finds out whether
    // settings existed. ApplicationShouldOpenUntitledFile uses that answer to schedule the
    // start-up window, and ApplicationDidFinishLaunching does nothing without monAppli.
    AwakeFromNib();
    ApplicationWillFinishLaunching();
    ApplicationShouldOpenUntitledFile();
    ApplicationDidFinishLaunching();
}

void CtrlApp::AwakeFromNib()
{
    // Menus from an installed constructor go through the same steps as the default ones. A menu it
    // leaves null is passed over by the helpers.
    mesMenus = Constructeur() ? Constructeur()() : MenusParDefaut();
    // 1. The product's name in the application and Help menus.
    const std::string nom = NomProduit();
    RemplaceNomProduit(mesMenus.menuApp.get(), nom);
    RemplaceNomProduit(mesMenus.menuAide.get(), nom);
    // 2. No updater: its item goes, with the separator before it.
    RetireAction(mesMenus.menuAide.get(), "checkForUpdates:");
    // 3. The print panel holds the page setup: no page-layout item.
    RetireAction(mesMenus.menuFichier.get(), "runPageLayout:");
    // 5. The Window menu's moves between the works: Page Up and Page Down.
    PourChaqueElement(mesMenus.menuFenetre.get(), [](ElementMenu& e) {
        // (The older menus' misspellings of the item are still known.)
        if (e.Titre() == "Ouvrage précédent" || e.Titre() == "Ouvrage precedant" || e.Titre() == "Ouvrage précédant")
            e.MetsEquivalentClavier("\uF72C");
        if (e.Titre() == "Ouvrage suivant") e.MetsEquivalentClavier("\uF72D");
    });
    // The items' actions.
    for (Menu* menu : {mesMenus.menuApp.get(), mesMenus.menuFichier.get(), mesMenus.menuAide.get(),
                       mesMenus.menuFenetre.get(), mesMenus.menuCorrecteur.get(), mesMenus.menuOuvrages.get()}) {
        // Each item gets its handler from its action name, submenus included. A name missing from
        // this chain leaves the item's action as it was. Toolbar buttons copy these handlers with
        // CopieMenu, so they have to be made after this step. The handlers hold this controller,
        // which is why the destructor empties the bar.
        PourChaqueElement(menu, [this](ElementMenu& e) {
            const std::string action = ActionDe(e);
            if (action == "doCmdCorrecteur:")
                e.MetsAction([this](ElementMenu&) { DoCmdCorrecteur(); });
            else if (action == "doCmdDictionnaire:")
                e.MetsAction([this](ElementMenu& m) { DoCmdDictionnaire(&m); });
            else if (action == "doCmdGuides:")
                e.MetsAction([this](ElementMenu& m) { DoCmdGuides(&m); });
            else if (action == "doCmdDicoPersonnel:")
                e.MetsAction([this](ElementMenu&) { DoCmdDicoPersonnel(); });
            else if (action == "cmdReglages:" || action == "doCmdPreferences:")
                e.MetsAction([this](ElementMenu&) { CmdReglages(); });
            else if (action == "doCmdImporterDicoPerso:")
                e.MetsAction([this](ElementMenu&) { DoCmdImporterDicoPerso(); });
            else if (action == "doCmdExporterDicoPerso:")
                e.MetsAction([this](ElementMenu&) { DoCmdExporterDicoPerso(); });
            else if (action == "doCmdCopie:")
                e.MetsAction([this](ElementMenu&) { DoCmdCopie(); });
            else if (action == "print:")
                e.MetsAction([this](ElementMenu&) { Print(); });
            else if (action == "openDocument:")
                e.MetsAction([this](ElementMenu&) { DoCmdOuvrir(); });
            else if (action == "saveDocument:")
                e.MetsAction([this](ElementMenu&) { DoCmdEnregistrer(false); });
            else if (action == "saveDocumentAs:")
                e.MetsAction([this](ElementMenu&) { DoCmdEnregistrer(true); });
            else if (action == "toutFermer:")
                e.MetsAction([this](ElementMenu&) { ToutFermer(); });
            else if (action == "showHelp:")
                e.MetsAction([this](ElementMenu& m) { ShowHelp(m.Tag()); });
            else if (action == "doCmdAProposDElvorin:")
                e.MetsAction([this](ElementMenu&) { DoCmdAProposDElvorin(); });
        });
    }
    // The menu bar a back end shows, validated by this controller each
    // time one of its menus opens.
    plat::ui::BarreMenus& barre = plat::ui::BarreMenus::Principale();
    barre.MetsMenus({mesMenus.menuApp, mesMenus.menuFichier, mesMenus.menuCorrecteur, mesMenus.menuOuvrages,
                     mesMenus.menuFenetre, mesMenus.menuAide});
    // A command of a work this program has no window for is disabled with
    // its reason.
    barre.MetsValidateur([this](ElementMenu& e, Menu&) {
        const std::string action = ActionDe(e);
        // The reason is asked for first, so a command whose work is unavailable shows why even
        // when ValidateMenuItem would refuse it too, for example under a modal window.
        std::string raison = RaisonActionIndisponible(action, e.Tag());
        if (!raison.empty()) {
            e.MetsRaisonInactif(std::move(raison));
            return false;
        }
        return ValidateMenuItem(action);
    });
}

void CtrlApp::ApplicationWillFinishLaunching()
{
    // 1. The application object (which stops the application on failure).
    monAppli = std::make_unique<AppliElvorin>(mesFabriques);
    // Read before this launch registers a default or writes the settings. The answer separates the
    // first run from later ones for the whole launch; without preferences it counts as a first
    // run.
    mesReglagesExistaient = monAppli->DonnePrefs() != nullptr && monAppli->DonnePrefs()->ReglagesExistent();
    // Set before the handlers go in, so that the server has its services when the first event
    // reaches it.
    DonneServeurRequetesExternes().MetsServices(this);
    // The host families' preparers.
    EnregistreFamilleWord();
    EnregistreFamilleOutlook();
    EnregistreFamillePowerPoint();
    EnregistreFamillesPublication();
    EnregistreFamilleCarbon();
    EnregistreFamilleScript();
    EnregistreFabriqueTexteurWS();
    EnregistreFamilleMenuServices();
    EnregistreFamilleExcel();
    // The links to a mail client's message window are the application's.
    DonneServeurRequetesExternes().MetsFabriqueLienCourriel(DocExterneCocoa::CreeLienCourriel);
    // 2. The system services.
    TexoSystemServices::Instance().MetsDelegue(this);
    // 3. The handlers, in their order.
    using plat::TableGestionnairesAE;
    const OSType texq = ServeurRequetesExternes::kClasse;
    mesGestionnaires.clear();
    // Each installed pair is also recorded, so that the destructor can take out exactly these
    // handlers. Install new ones through this function, not directly in the table.
    auto installe = [this](OSType classe, OSType id, plat::TableGestionnairesAE::Gestionnaire g) {
        TableGestionnairesAE::Installe(classe, id, std::move(g));
        mesGestionnaires.emplace_back(classe, id);
    };
    // One handler serves several event ids; RepondsRequeteExterne reads the id again to choose how
    // the event is read and served.
    auto externe = [this](const AppleEvent& e, AppleEvent& r) { return RepondsRequeteExterne(e, r); };
    auto office = [this](const AppleEvent& e, AppleEvent& r) { return RepondsRequeteOffice(e, r); };
    for (const char* id : {"Corr", "Dico", "Syno", "Conj", "Gram", "Modu"}) installe(texq, CodeQuatreCar(id), externe);
    for (const char* id : {"RePP", "Lfpp", "erPP"}) installe(texq, CodeQuatreCar(id), office);
    installe(CodeQuatreCar("ViTe"), CodeQuatreCar("ViDi"),
             [this](const AppleEvent& e, AppleEvent& r) { return RepondsRequeteDicoPanorel(e, r); });
    installe(CodeQuatreCar("WSrv"), CodeQuatreCar("Btch"),
             [this](const AppleEvent& e, AppleEvent& r) { return RepondsRequeteWS(e, r); });
    installe(texq, CodeQuatreCar("FeMC"), externe);
    installe(texq, ServeurRequetesExternes::kIdRequeteCourriel, externe);
    // 4. The default of the typographic quotation marks.
    if (PrefsMacCocoa* prefs = monAppli->DonnePrefs())
        prefs->DonnePreferences().EnregistreDefaut("smartQuotes", plat::ValeurPref::Chaine("yes"));
}

void CtrlApp::ApplicationDidFinishLaunching()
{
    // Without the application object there is no engine to load and nothing to open.
    if (monAppli == nullptr) return;
    // 1. The splash while the engine loads; nothing it throws stops the
    // launch.
    try {
        const int demarrage = monAppli->DonnePrefs() != nullptr ? monAppli->DonnePrefs()->demarrage : 0;
        const bool sansOutil = demarrage == 5 || demarrage == 6;
        // A supplied splash gets the loading as a function and must call it itself; otherwise the
        // engine is not loaded here.
        if (monSysteme.splash) {
            monSysteme.splash([this] { monAppli->ChargeMoteur(); });
        } else {
            Splash splash;
            splash.Affiche();
            const std::uint64_t debut = DonneTicks();
            // The engine's start measures the machine's speed itself (once,
            // and not when a budget in work or a fixed one is set).
            monAppli->ChargeMoteur();
            const std::uint64_t ecoule = DonneTicks() - debut;
            // Keeps the splash up for at least 30 ticks, half a second, when the start-up choice
            // is 5 or 6. A load of 12 ticks leaves 18, so the wait is 18 * 1000 / 60 = 300 ms. The
            // test comes first because the subtraction is unsigned and would wrap for a longer
            // load.
            if (sansOutil && ecoule < 30)
                std::this_thread::sleep_for(std::chrono::milliseconds((30 - ecoule) * 1000 / 60));
            splash.Ferme(sansOutil);
        }
    } catch (...) {
    }
    // 2. The launch initialisation.
    if (!monAppli->InitialiseApresLancement()) {
        // A failed initialisation ends the launch here: no first-run windows and no agent.
        monAppli->TermineEtQuitte(0);
        return;
    }
    // 4. The first run opens the start-up window and the what's-new
    // document.
    if (!mesReglagesExistaient) {
        // On a first run ApplicationShouldOpenUntitledFile has scheduled nothing, so the window is
        // opened directly here. The two ways exclude each other through mesReglagesExistaient.
        monAppli->OuvreFenetreDemarrage();
        OuvreDocumentInterne(FenNouveautes::CheminNouveautes());
    }
    // 5. The agent application.
    InstalleEtLanceAgentElvorin();
}

bool CtrlApp::ApplicationShouldOpenUntitledFile()
{
    // The answer is false in both cases: the controller opens the start-up window itself, later,
    // through a timer that AnnuleDemarrage can stop. The flag prevents a second timer. On a first
    // run nothing is scheduled, as ApplicationDidFinishLaunching opens the window.
    if (mesReglagesExistaient && !mDemarrageInitialFait) {
        mDemarrageInitialFait = true;
        std::weak_ptr<bool> vivant = monVivant;
        monIdDemarrage = plat::ui::Minuteur::Installe().Programme(kDelaiDemarrage, [this, vivant] {
            // The weak pointer is tested before any member is touched, because the controller may
            // be gone when the timer fires. The flag inside covers the time when its destructor is
            // running.
            if (vivant.expired() || !*vivant.lock()) return;
            // Cleared before the window opens, since this timer has fired and there is nothing
            // left to cancel.
            monIdDemarrage = 0;
            ApplicationOpenUntitledFile();
        });
    }
    return false;
}

bool CtrlApp::ApplicationOpenUntitledFile()
{
    // While the what's-new document is showing, the start-up window stays closed and the flag is
    // left as it is. Otherwise the flag is reset, so a later ApplicationShouldOpenUntitledFile may
    // schedule the window again.
    if (!monSysteme.documentationVisible(FenNouveautes::CheminNouveautes())) {
        mDemarrageInitialFait = false;
        if (monAppli != nullptr) monAppli->OuvreFenetreDemarrage();
    }
    return true;
}

// Called when something else has asked for the application's attention: an incoming event, a Dock
// command or an opened document. Calling it with nothing scheduled does nothing. The flag
// mDemarrageInitialFait stays set, so a cancelled start-up window is not scheduled again.
void CtrlApp::AnnuleDemarrage()
{
    if (monIdDemarrage == 0) return;
    plat::ui::Minuteur::Installe().Annule(monIdDemarrage);
    monIdDemarrage = 0;
}

// Runs the message from a timer with no delay, after the current handler has returned. An Apple
// event can thus be answered before the work it asks for begins. The message is dropped if the
// controller is destroyed first.
void CtrlApp::Programme(std::function<void(CtrlApp&)> message)
{
    std::weak_ptr<bool> vivant = monVivant;
    plat::ui::Minuteur::Installe().Programme(std::chrono::milliseconds(0), [this, vivant, message] {
        if (vivant.expired() || !*vivant.lock()) return;
        message(*this);
    });
}

// Ends the suspension that ApplicationWillResignActive starts. Active does the same for the Dock
// commands, without waiting for this call.
void CtrlApp::ApplicationWillBecomeActive()
{
    if (monAppli != nullptr) monAppli->FinSuspension();
}

void CtrlApp::ApplicationWillResignActive()
{
    if (monAppli != nullptr) monAppli->SuspendsTout();
}

void CtrlApp::Terminate(std::function<void()> quitte)
{
    // A second request to quit is ignored while the review of unsaved documents is still open, and
    // after the application has ended.
    if (maRevueDeFin || estTermine) return;
    maRevueDeFin = true;
    std::weak_ptr<bool> vivant = monVivant;
    // The review may end later than this call (sheets): its answer finds
    // the delegate only while it lives.
    TexoDocumentController::sharedDocumentController().reviewUnsavedDocumentsWithAlertTitle(
        "Quitter", true, [this, vivant, quitte = std::move(quitte)](TexoDocumentController&, bool toutRevu) {
            if (vivant.expired() || !*vivant.lock()) return;
            // Cleared whatever the answer, so that after a cancelled review the user can ask to
            // quit again.
            maRevueDeFin = false;
            // A document left unreviewed, or a refusal, keeps the application running, and quitte
            // is not called.
            if (!toutRevu || !ApplicationShouldTerminate()) return;
            ApplicationWillTerminate();
            if (quitte) quitte();
        });
}

void CtrlApp::ApplicationWillTerminate()
{
    // Makes the method harmless to call twice: the correctors are closed and the settings written
    // once.
    if (estTermine) return;
    estTermine = true;
    if (monAppli == nullptr) return;
    // Closed before the settings are written, so that whatever the closing changes in them is
    // still saved.
    monAppli->FermeCorrecteurs();
    if (PrefsMacCocoa* prefs = monAppli->DonnePrefs()) prefs->EcrisPrefs();
}

// ---- Events

OSErr CtrlApp::RepondsRequeteExterne(const AppleEvent& evenement, AppleEvent&)
{
    // The request replaces the start-up window if that one is still pending.
    AnnuleDemarrage();
    ServeurRequetesExternes& serveur = DonneServeurRequetesExternes();
    // Each branch reads the event at once, while it is at hand, and leaves the serving to a later
    // message. The reading method and the serving method go in pairs: LisIdCourriel with
    // SersRequeteCourrielleur, LisRequeteCourriel with SersRequeteDocExterne, LisRequete with
    // SersRequeteExterne.
    const OSType id = evenement.IdEvenement();
    if (id == CodeQuatreCar("FeMC")) {
        serveur.LisIdCourriel(id, evenement);
        Programme([](CtrlApp& c) { c.SersRequeteCourrielleur(); });
    } else if (id == ServeurRequetesExternes::kIdRequeteCourriel) {
        serveur.LisRequeteCourriel(id, evenement);
        Programme([](CtrlApp& c) { c.SersRequeteDocExterne(); });
    } else {
        serveur.LisRequete(id, evenement);
        ProgrammeRequeteExterne();
    }
    return plat::noErr;
}

void CtrlApp::ProgrammeRequeteExterne()
{
    Programme([](CtrlApp& c) { c.SersRequeteExterne(); });
}

OSErr CtrlApp::RepondsRequeteOffice(const AppleEvent& evenement, AppleEvent&)
{
    AnnuleDemarrage();
    // The answer of an add-in is stored under its event id and no message is scheduled.
    DonneServeurRequetesExternes().GardeReponseComplement(evenement.IdEvenement(), evenement);
    return plat::noErr;
}

OSErr CtrlApp::RepondsRequeteDicoPanorel(const AppleEvent& evenement, AppleEvent& reponse)
{
    AnnuleDemarrage();
    // Handled at once rather than by a delayed message, because the result has to be in the reply
    // before this handler returns.
    const int32_t resultat = DonneServeurRequetesExternes().RequeteDicoVisuel(evenement);
    reponse.MetsParametre(plat::keyDirectObject, AEDesc::Entier32(resultat));
    return plat::noErr;
}

OSErr CtrlApp::RepondsRequeteWS(const AppleEvent& evenement, AppleEvent& reponse)
{
    AnnuleDemarrage();
    AEDesc resultat;
    // Only the preparation happens here, as its result belongs in the reply. The verification
    // itself starts from the message scheduled below.
    DonneServeurRequetesExternes().PrepareVerificationLot(evenement, resultat);
    reponse.MetsParametre(plat::keyDirectObject, resultat);
    Programme([](CtrlApp& c) { c.SersRequeteWS(); });
    return plat::noErr;
}

void CtrlApp::SersRequeteExterne()
{
    // A request that comes while a module window is being made (the event
    // loop runs inside its making) is served once the window exists: served
    // now, it would not find the window and would make a second one, which
    // its close box could never take away with the first still showing.
    if (monAppli != nullptr && monAppli->FabriqueFenModuleEnCours()) {
        std::weak_ptr<bool> vivant = monVivant;
        // The retry enters the same method and makes the same test, so it repeats every 20 ms for
        // as long as the making lasts.
        plat::ui::Minuteur::Installe().Programme(std::chrono::milliseconds(20), [this, vivant] {
            if (vivant.expired() || !*vivant.lock()) return;
            SersRequeteExterne();
        });
        return;
    }
    DonneServeurRequetesExternes().SersRequete();
}

void CtrlApp::SersRequeteCourrielleur()
{
    DonneServeurRequetesExternes().SersIdCourriel();
}

void CtrlApp::SersRequeteDocExterne()
{
    DonneServeurRequetesExternes().SersRequeteCourriel();
}

void CtrlApp::SersRequeteWS()
{
    DonneServeurRequetesExternes().SersVerificationLot();
}

// ---- The request server's services

void CtrlApp::ExecuteCommande(AgentTexteur* agent, int sorte, int numero, const UniChaine& mot)
{
    // The caller gives the agent up in both cases: it is handed to the application object, or
    // deleted here when there is none. It must not be used after this call.
    if (monAppli != nullptr) {
        monAppli->ExecuteCommande(agent, sorte, numero, 0, 0, false, mot);
    } else {
        delete agent;
    }
}

AgentTexteur* CtrlApp::TrouveTexteur(int sorte, const char* nom, long identifiant, const char* connexion)
{
    return monAppli != nullptr ? monAppli->TrouveTexteur(sorte, nom, identifiant, connexion) : nullptr;
}

void CtrlApp::FermeCorrecteurDuCourriel(const UniChaine& idCourriel)
{
    if (monAppli != nullptr) monAppli->FermeCorrecteurDuCourriel(idCourriel);
}

void CtrlApp::ActiveApplication()
{
    monSysteme.active();
}

void CtrlApp::RequeteTexteDico(const std::string& texte)
{
    PreferencesGenerales::Assure().TraiteRequete(texte.c_str());
}

void CtrlApp::RequeteDicoVisuel(const std::string& texte)
{
    if (monAppli == nullptr) return;
    // The bridge is prepared before it is asked for. One that is missing or does not implement
    // IPontDicoVisuel lets the request drop without a message.
    monAppli->PreparePontPanorel();
    if (auto* pont = dynamic_cast<IPontDicoVisuel*>(monAppli->DonnePontPanorel())) pont->RecoisRequete(texte);
}

// ---- Activation

void CtrlApp::Active()
{
    // The Dock commands call this before anything else, so the application comes forward even when
    // the command then finds nothing to do.
    monSysteme.active();
    if (monAppli != nullptr) monAppli->FinSuspension();
    AnnuleDemarrage();
}

// ---- Menu commands

void CtrlApp::DoCmdCorrecteur()
{
    if (monAppli == nullptr) return;
    // Brings the last corrector forward; without one the command does nothing, it does not open a
    // new one.
    if (CtrlCorrecteur* ctrl = monAppli->DonneDernierCorrecteur()) ctrl->AmeneAuPremierPlan();
}

void CtrlApp::DoCmdDictionnaire(const ElementMenu* sender)
{
    if (monAppli != nullptr) monAppli->OuvreDictionnaires(DonneCommandeDeMenu(sender), UniChaine(), nullptr, nullptr);
}

void CtrlApp::DoCmdGuides(const ElementMenu* sender)
{
    if (monAppli == nullptr) return;
    const int guide = DonneCommandeDeMenu(sender);
    // The command is narrowed to 8 bits, so the tags of the guide items must stay between 0 and
    // 255. The command Grammaire, for instance, has 15.
    monAppli->OuvreGuidesArticle(DonneArticleGuideDeCommande(static_cast<std::uint8_t>(guide)), 0, UniChaine());
}

void CtrlApp::DoCmdDicoPersonnel()
{
    // The same call, with an empty word and 4, also comes before an import and an export.
    if (monAppli != nullptr) monAppli->AjouteMotAuDicoPerso("", 0, 0, 0, 0, 4, 0);
}

void CtrlApp::CmdReglages()
{
    if (monAppli != nullptr) monAppli->PrepareMoteur(0);
}

int CtrlApp::AffichePreferences(int panneau)
{
    // 0 is also the answer when no preferences factory was supplied.
    if (!mesFabriques.preferences) return 0;
    return mesFabriques.preferences(panneau);
}

void CtrlApp::DoCmdImporterDicoPerso()
{
    // The order is prepare, choose the file, then act. Leaving the file choice ends the command
    // before the dictionary is touched.
    if (monAppli == nullptr || !monAppli->PrepareAjoutDico()) return;
    auto* echange = dynamic_cast<IEchangeDicoPerso*>(monAppli->DonneAjoutDico());
    if (echange == nullptr) return;
    std::string chemin;
    if (!echange->ChoisisFichierImport(chemin)) return;
    monAppli->AjouteMotAuDicoPerso("", 0, 0, 0, 0, 4, 0);
    echange->Importe(chemin);
}

void CtrlApp::DoCmdExporterDicoPerso()
{
    if (monAppli == nullptr || !monAppli->PrepareAjoutDico()) return;
    auto* echange = dynamic_cast<IEchangeDicoPerso*>(monAppli->DonneAjoutDico());
    if (echange == nullptr) return;
    std::string chemin;
    int format = IEchangeDicoPerso::kFormatMac;
    if (!echange->ChoisisFichierExport(chemin, format)) return;
    monAppli->AjouteMotAuDicoPerso("", 0, 0, 0, 0, 4, 0);
    if (format == IEchangeDicoPerso::kFormatToutesPlateformes) {
        // The file for every platform beside the chosen one.
        const std::filesystem::path p(chemin);
        // For "/d/perso.txt" the second file is "/d/perso_LinMacWin.txt"; a name without an
        // extension just gets the suffix.
        std::string autre = (p.parent_path() / p.stem()).string() + "_LinMacWin";
        if (p.has_extension()) autre += p.extension().string();
        echange->Exporte(autre, IEchangeDicoPerso::kFormatToutesPlateformes);
    }
    // Written for both formats: the choice for all platforms therefore gives two files, the chosen
    // one in the Mac format and the one with the suffix.
    echange->Exporte(chemin, IEchangeDicoPerso::kFormatMac);
}

void CtrlApp::DoCmdCopie()
{
    if (monSysteme.peutCopier()) monSysteme.copie();
}

TexoDocument* CtrlApp::OuvreDocumentFichier(const std::string& chemin)
{
    auto document = std::make_unique<TexoDocument>();
    // On failure the document is destroyed on return, after the modal alert, and the caller gets
    // null. It joins mesDocuments only once its window is up.
    if (!document->OuvreFichier(chemin)) {
        plat::ui::Alerte a;
        a.MetsStyle(plat::ui::StyleAlerte::Critique);
        const std::string nom = std::filesystem::path(chemin).filename().string();
        // A path that ends in a slash has no file name, so the whole path is shown instead.
        a.MetsMessage("Le document « " + (nom.empty() ? chemin : nom) + " » n’a pas pu être ouvert.");
        a.AjouteBouton("OK");
        a.LanceModalAlerte();
        return nullptr;
    }
    // A document opened while the launch is under way (the program's file
    // argument, an early «Ouvrir…») is what the user asked for: the
    // start-up window scheduled by the launch no longer opens over it (it
    // would take the keyboard from the document).
    AnnuleDemarrage();
    // Comes before the calls on the window, which they need to exist.
    document->windowControllerDidLoadNib();
    document->Fenetre()->OrdonneDevant();
    document->Fenetre()->DevientCle();
    document->Fenetre()->DevientPrincipale();
    mesDocuments.push_back(std::move(document));
    // The pointer is lent: mesDocuments keeps the ownership, and the destructor clears that list
    // first.
    return mesDocuments.back().get();
}

void CtrlApp::DoCmdOuvrir()
{
    plat::ui::PanneauFichier::Demande demande;
    demande.sorte = plat::ui::PanneauFichier::Sorte::Ouvrir;
    demande.titre = "Ouvrir";
    // The panel starts in the folder of the active document; for an unsaved one, or none, the
    // folder is left unset.
    if (TexoDocument* actif = DocumentActif(); actif != nullptr && !actif->CheminFichier().empty())
        demande.dossier = std::filesystem::path(actif->CheminFichier()).parent_path().string();
    if (const std::optional<std::string> chemin = plat::ui::PanneauFichier::LanceModal(demande))
        OuvreDocumentFichier(*chemin);
}

// Answers the document whose window has the keyboard, else the one nearest the front. The position
// in the list of visible windows serves as rank: with documents at 2 and 0, the one at 0 wins. A
// window not in that list gets the list's size as rank and so comes last. Null means that no open
// document has a visible window.
TexoDocument* CtrlApp::DocumentActif() const
{
    TexoDocument* devant = nullptr;
    std::size_t rang = 0;
    const std::vector<plat::ui::Fenetre*> fenetres = plat::ui::Fenetre::FenetresVisibles();
    for (TexoDocument* d : TexoDocument::Documents()) {
        if (d->EstFermeDocument() || d->Fenetre() == nullptr || !d->Fenetre()->EstVisible()) continue;
        if (d->Fenetre()->EstCle()) return d;
        const auto ou = std::find(fenetres.begin(), fenetres.end(), d->Fenetre());
        const std::size_t r = static_cast<std::size_t>(ou - fenetres.begin());
        if (devant == nullptr || r < rang) {
            devant = d;
            rang = r;
        }
    }
    return devant;
}

void CtrlApp::DoCmdEnregistrer(bool sous)
{
    TexoDocument* document = DocumentActif();
    if (document == nullptr) return;
    if (sous)
        document->saveDocumentAs();
    else
        document->saveDocument();
}

void CtrlApp::Print()
{
    // Without a main window there is nothing to print, as in ValidateMenuItem.
    if (monSysteme.fenetrePrincipale() != nullptr) monSysteme.imprime();
}

void CtrlApp::ToutFermer()
{
    if (monAppli != nullptr) monAppli->FermeTout(nullptr);
}

void CtrlApp::DoCmdAProposDElvorin()
{
    FenAProposDElvorin::DonneFenPartagee().ShowWindow();
}

// Gives the path for a Help tag and whether the application shows it in its own documentation
// window (true) or hands it to the system (false). An empty path means that the tag has no
// document: 706, 710 and 711 lead to web pages and are handled in ShowHelp. The leading space in
// two of the names is part of the path.
CtrlApp::DocumentAide CtrlApp::DonneDocumentAide(long tag)
{
    const std::string doc = DossierDocumentation() + "/";
    switch (tag) {
        case 0: return {doc + "Manuvel.pdf", false};
        case 702: return {doc + " Lisez-moi.html", true};
        case 703: return {doc + " Utilisation avec vos logiciels.pdf", false};
        case 704: return {doc + "Raccourcis.html", true};
        case 705: return {doc + "Questions et réponses.html", true};
        case 707: return {doc + "Ouvrages complémentaires.html", true};
        case 709: return {FenNouveautes::CheminNouveautes(), true};
        case 712: return {DossierInstallation(), false};
        case 713: return {doc + "Licence d'Elvorin.html", true};
        case 714: return {DossierDocumentation(), false};
        default: return {};
    }
}

// An empty answer means the item can be used. Web pages need an address, documents an existing
// path. A tag that stands for neither, such as 708, gives no reason either, and ShowHelp does
// nothing for it.
std::string CtrlApp::RaisonAideIndisponible(long tag) const
{
    if (tag == 706 || tag == 710 || tag == 711)
        return monSysteme.adresse(static_cast<int>(tag)).empty() ? AppliElvorin::PhraseDExplication(185)
                                                                 : std::string();
    const DocumentAide d = DonneDocumentAide(tag);
    if (d.chemin.empty() || monSysteme.existe(d.chemin)) return {};
    return AppliElvorin::PhraseDExplication(184);
}

void CtrlApp::ShowHelp(long tag)
{
    // Documents go first; a tag reaches the switch below only when it has no path.
    if (const DocumentAide d = DonneDocumentAide(tag); !d.chemin.empty()) {
        if (d.interne)
            OuvreDocumentInterne(d.chemin);
        else
            OuvreDocumentExterne(d.chemin);
        return;
    }
    switch (tag) {
        case 706: {
            const std::string site = monSysteme.adresse(706);
            if (!site.empty()) monSysteme.ouvreURL(site);
            break;
        }
        case 710:
        case 711: {
            if (monAppli == nullptr) break;
            const char* cle = tag == 710 ? "DonneesCommentairesSuggestions" : "DonneesSoutienTechnique";
            // The page opens only after this exact answer; with another one the command ends
            // without opening anything.
            if (monAppli->ConfirmeEnvoiDonnees(UniChaine(cle, UniChaine::kCodageUTF8)) != 0x80000001u) break;
            const std::string url = monSysteme.adresse(static_cast<int>(tag));
            if (!url.empty()) monSysteme.ouvreURL(url);
            break;
        }
        default: break;
    }
}

void CtrlApp::OuvreDocumentInterne(const std::string& chemin)
{
    monSysteme.ouvreDocumentInterne(chemin);
}

void CtrlApp::OuvreDocumentExterne(const std::string& chemin)
{
    monSysteme.ouvreDocumentExterne(chemin);
}

// ---- Dock menu

std::unique_ptr<Menu> CtrlApp::ApplicationDockMenu()
{
    auto menu = std::make_unique<Menu>();
    menu->AjouteElement("Correcteur").MetsAction([this](ElementMenu&) { DockMenuCorrecteur(); });
    menu->AjouteElement("Dictionnaires").MetsAction([this](ElementMenu&) { DockMenuDictionnaires(); });
    menu->AjouteElement("Guides").MetsAction([this](ElementMenu&) { DockMenuGuides(); });
    plat::DomainePreferences agent(kIdentifiantAgent, monSysteme.dossierPreferences());
    // Brings the agent's settings up to date before the read, as the agent is another process with
    // its own domain.
    agent.Synchronise();
    const auto [identifiant, nom] = monSysteme.applicationActive();
    // Both are needed: the identifier makes the settings key, the name goes into the item's title.
    if (identifiant.empty() || nom.empty()) return menu;
    const std::string cle = std::string(kPrefixeVisibleDans) + identifiant;
    const plat::ValeurPref* valeur = agent.Donne(cle);
    // The item is offered only where the bar is recorded as hidden. A stored number 0 adds it; 1,
    // a value that is not a number, or no value at all leaves the menu with its first three items.
    if (valeur == nullptr || !valeur->EstNombre() || valeur->DonneEntier() != 0) return menu;
    menu->AjouteElement("-");
    ElementMenu& e = menu->AjouteElement("Afficher la barre Elvorin dans " + nom);
    // Here the represented object is an application's identifier, not an action name.
    // DockMenuAfficherBarre reads it back, so the type must stay std::string.
    e.MetsObjetRepresente(identifiant);
    e.MetsAction([this](ElementMenu& m) { DockMenuAfficherBarre(m); });
    return menu;
}

void CtrlApp::DockMenuAfficherBarre(const ElementMenu& sender)
{
    const auto* identifiant = std::any_cast<std::string>(&sender.ObjetRepresente());
    if (identifiant == nullptr) return;
    plat::DomainePreferences agent(kIdentifiantAgent, monSysteme.dossierPreferences());
    // Uses the key that ApplicationDockMenu reads. The synchronisation that follows hands the
    // change over before the local domain object goes away.
    agent.Mets(std::string(kPrefixeVisibleDans) + *identifiant, plat::ValeurPref::Booleen(true));
    agent.Synchronise();
}

std::string CtrlApp::ChaineDuPressePapiers(const std::string& nom) const
{
    // A pasteboard without text gives an empty string, so the Dock commands open their work
    // without a word.
    return plat::ui::PressePapiers::DeNom(nom).Chaine().value_or(std::string());
}

void CtrlApp::OuvreDocDeTravailEtCorrige(const std::string& pressePapiers)
{
    if (monAppli == nullptr) return;
    // The corrector runs on the document just made from the pasteboard; when none could be made,
    // nothing is opened.
    if (ITexoDocument* document = monAppli->OuvreDocumentAvecPressePapiers(pressePapiers))
        monAppli->ExecuteCommandeSurDocument(document, FenModule::kCorrecteur, 0);
}

void CtrlApp::DockMenuCorrecteur()
{
    Active();
    OuvreDocDeTravailEtCorrige(plat::ui::PressePapiers::General().Nom());
}

void CtrlApp::DockMenuDictionnaires()
{
    Active();
    if (monAppli == nullptr) return;
    const std::string mot = ChaineDuPressePapiers(plat::ui::PressePapiers::General().Nom());
    monAppli->OuvreDictionnaires(1, UniChaine(mot.c_str(), UniChaine::kCodageUTF8), nullptr, nullptr);
}

void CtrlApp::DockMenuGuides()
{
    Active();
    if (monAppli == nullptr) return;
    const std::string texte = ChaineDuPressePapiers(plat::ui::PressePapiers::General().Nom());
    monAppli->OuvreGuidesTexte(0, UniChaine(texte.c_str(), UniChaine::kCodageUTF8));
}

// ---- Validation

std::string CtrlApp::RaisonActionIndisponible(const std::string& action, long tag) const
{
    // Help needs no application object, so it is asked before the null test. Below that test, an
    // empty answer means only that there is no reason to show; ValidateMenuItem still decides.
    if (action == "showHelp:") return RaisonAideIndisponible(tag);
    if (monAppli == nullptr) return {};
    if (action == "cmdReglages:" || action == "doCmdPreferences:")
        return monAppli->RaisonOuvrageIndisponible(AppliElvorin::kReglages);
    if (action == "doCmdDictionnaire:") return monAppli->RaisonOuvrageIndisponible(FenModule::kDictionnaires);
    if (action == "doCmdGuides:") return monAppli->RaisonOuvrageIndisponible(FenModule::kGuides);
    if (action == "doCmdDicoPersonnel:" || action == "doCmdImporterDicoPerso:" || action == "doCmdExporterDicoPerso:")
        return monAppli->RaisonOuvrageIndisponible(AppliElvorin::kAjoutDicoPerso);
    return {};
}

bool CtrlApp::ValidateMenuItem(const std::string& action)
{
    // The tests go from the widest to the narrowest. A modal window disables all items. With a
    // main window, the corrector, copy and save items have their own conditions and the window
    // decides on the others.
    if (monSysteme.fenetreModale()) return false;
    if (monSysteme.fenetrePrincipale() != nullptr) {
        if (action == kActionCorrecteur) return monAppli != nullptr && monAppli->UnCorrecteurEstVisible();
        if (action == kActionCopie) return monSysteme.peutCopier();
        if (action == "saveDocument:" || action == "saveDocumentAs:") return DocumentActif() != nullptr;
        return monSysteme.valideParFenetre(action);
    }
    // Saving depends on a document, not on the main window: DocumentActif also finds one whose
    // window is visible but neither key nor main.
    if (action == "saveDocument:" || action == "saveDocumentAs:") return DocumentActif() != nullptr;
    // Without a main window, printing, copying and the corrector are refused; the rest, such as
    // opening a document, stays available.
    return action != kActionImprime && action != kActionCopie && action != kActionCorrecteur;
}

// ---- The agent application

void CtrlApp::InstalleEtLanceAgentElvorin()
{
    const std::string agent = CheminAgent();
    // Without an agent in the bundle nothing is stopped or started, so an agent of another
    // installation goes on running.
    if (!monSysteme.existe(agent)) return;
    monSysteme.parcoursProcessus(
        [&agent](const std::map<std::string, std::string>& info) {
            auto id = info.find("CFBundleIdentifier");
            // Processes without an identifier, or with another one, are passed over.
            if (id == info.end() || id->second != kIdentifiantAgent) return false;
            auto chemin = info.find("BundlePath");
            // Only another installation's agent: one whose bundle is known
            // and is not this one's.
            return chemin != info.end() && AvecBarre(chemin->second) != agent;
        },
        [this](const plat::ProcessSerialNumber& psn) { monSysteme.tueProcessus(psn); });
    // Comes after the agents of other installations have been stopped. This installation's own
    // agent is not stopped when it is already running, and the opening is asked for all the same.
    monSysteme.ouvreDocumentExterne(agent);
}

// ---- Word Services

std::string CtrlApp::BatchMenuString() const
{
    // The same name as in the menus, so the host that shows it and the application agree.
    return NomProduit();
}

std::string CtrlApp::Location() const
{
    return plat::Paquet::Principal().Dossier();
}
