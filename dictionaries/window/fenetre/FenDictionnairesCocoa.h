#pragma once
// The window controller of the dictionaries window: it loads the interface
// file "Dictionnaires", completes it in code (search field, arrows and
// their menus, near-words table, list of works, note, zoom slider,
// replacement word, proposals pop-up) and runs the consultation: a typed or
// clicked word becomes a search of the library controller (CtrlBibliotheque),
// fills the near words, selects one, and the active work shows it; every
// change enters the history, which the arrows, their menus, Alt+Left and
// Alt+Right and horizontal swipes walk. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/ContratImpression.h"
#include "app/shell/FenProposition.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoTableView.h"
#include "dictionaries/InterfaceAnalexAbs.h"
#include "dictionaries/window/CtrlBibliotheque.h"
#include "dictionaries/window/IFenDictionnaires.h"
#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/fenetre/FenListeOuvrages.h"
#include "dictionaries/window/fenetre/FenNote.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/TexteAttribue.h"
#include "platform/ui/VueScindee.h"

class ClientRecherche;
class DMenuBouton;
class OngletOuvrage;
class DSelectionTableView;
class EtatAbstrait;
class FenBibliotheque;
class PileOngletsArticles;
class PileOuvrages;
class TexoSliderZoom;

namespace plat::ui {
class BarreOutils;
class ChampCombine;
class ElementBarreOutils;
class Controle;
class ElementMenu;
class Menu;
}  // namespace plat::ui

namespace plat::web {
class VueWeb;
}  // namespace plat::web

class FenDictionnairesCocoa : public plat::ui::DelegueFenetre,
                              public DelegueFenProposition,
                              public SourceTexoTable,
                              public plat::ui::DelegueVueScindee,
                              public RecoitMotResultat,
                              public IFenDictionnaires,
                              public RepondUneNoteEstAffichee,
                              public RepondNotePourImpression {
public:
    static constexpr const char* kNotificationArchive = "TexoDicoArchiveEtatCourantNotification";
    static constexpr const char* kNotificationRafraichir = FenListeOuvrages::kNotificationRafraichir;
    static constexpr const char* kNotificationMotsRemplacement = FenNote::kNotificationMotsRemplacement;
    static constexpr const char* kNotificationChangementVedette = "TexoDicoChangementVedetteNotification";
    // The keys of a near word's row.
    static constexpr const char* kCleMotsProches = "MotsProches";
    static constexpr const char* kCleMotsProchesPourTri = "MotsProchesPourTri";
    static constexpr const char* kCleCategorie = "Categorie";
    static constexpr const char* kCleObjetMot = "ObjetMot";
    static constexpr const char* kCleSequence = "Sequence";
    // The menu tags of the history moves and of the paste into the search.
    static constexpr long kTagPrecedent = 101;
    static constexpr long kTagSuivant = 102;
    static constexpr long kTagColler = 103;
    // The texts of the alert of a pattern refused as too variable.
    static constexpr const char* kAlerteTropVariable = "L’expression à rechercher est trop variable.";
    static constexpr const char* kDetailTropVariable =
        "Une expression contenant «*» ou «????» doit contenir au moins trois lettres.";

    // One near word: the values of its keys.
    struct LigneMotProche {
        plat::ui::TexteAttribue motsProches;
        std::string motsProchesPourTri;
        plat::ui::TexteAttribue categorie;
        CtrlBibliotheque::MotResultat* objetMot = nullptr;
        unsigned sequence = 0;
        // The value of a key as text ("ObjetMot": empty).
        std::string Valeur(const std::string& cle) const;
    };
    // A sort: the key and its direction.
    struct DescripteurTri {
        std::string cle;
        bool ascendant = true;
        bool operator==(const DescripteurTri&) const = default;
    };

    // The window controller; null when the interface file cannot be loaded.
    // The window is set up by the first `window`.
    static std::unique_ptr<FenDictionnairesCocoa> init();
    ~FenDictionnairesCocoa() override;
    FenDictionnairesCocoa(const FenDictionnairesCocoa&) = delete;
    FenDictionnairesCocoa& operator=(const FenDictionnairesCocoa&) = delete;

    plat::ui::Fenetre* window();
    // The owner and its library controller; the list of works gets the set
    // of works when it is connected.
    void prendsFenBibliotheque(FenBibliotheque* fen);
    // The tab stack (not owned; null: the window's own): the list of works
    // and the zoom use it.
    void prendsPileOuvrages(PileOuvrages* pile);
    PileOuvrages* pileOuvragesCocoa() const { return maPile; }
    PileOngletsArticles* pileArticles() const { return maPileArticles.get(); }
    FenListeOuvrages& listeOuvragesDelegue() { return maListeOuvrages; }
    FenNote& noteDelegue() { return maNote; }

    // ---- The consultation road
    void lanceNouvelleRecherche(const std::string& mot, const InterfaceAnalexAbs::MotResultat* resultat);
    void retablisEtat(const EtatAbstrait* etat);
    void archiveTonEtat();
    // The history's moves: a back or forward arrow, a menu item (tags 101
    // and 102, or an entry of an arrow's menu), a swipe, a key.
    void cmdNaviguerBouton(bool arriere);
    void cmdNaviguer(plat::ui::ElementMenu& element);
    // A two-finger swipe: only a horizontal one moves (positive: back).
    void swipeWithEvent(double dx, double dy);
    void ajusteFleches();
    // Fills the back ("Arriere") or forward ("Avant") arrow's menu; any
    // other menu is left alone.
    void menuNeedsUpdate(plat::ui::Menu& menu);
    // The search field's action.
    void vedetteChangee();
    // The search item of the toolbar chosen, not its field (the item shows
    // its label, not the field): the search sheet begins on the window with
    // the search field's text, selected.
    void vedetteChangeeDepuisBarre();
    // The search sheet: "Chercher" (Return) closes it and searches its
    // field's text, "Annuler" (Escape) closes it. Both do nothing when the
    // sheet is not on the window.
    void finFeuillet();
    void annuleFeuillet();
    plat::ui::Fenetre* feuilletRecherche() const { return monFeuilletRecherche.get(); }
    TexoSearchField* vedetteFeuillet() const { return monVedetteFeuillet; }
    bool feuilletEstOuvert() const;
    // Whether the toolbar shows its items' labels only (the search then goes
    // through the sheet).
    bool barreTexteSeul() const;
    void vedetteRecoitMotResultat(InterfaceAnalexMotResultatObjC& mot) override;
    void collerDansVedette();
    // A close word chosen.
    void tableViewSelectionDidChange();
    void doubleCliqueLigne(unsigned modificateurs);
    // The word (a string) or record (a MotResultat*) an item carries,
    // consulted in the work of its tag.
    void motCliquePourDef(const plat::ui::ElementMenu& element);
    void motCliquePourDef(plat::ui::ElementMenu& element) override;
    // A double click in a web view outside the tabs: its selection is
    // consulted in the definitions once per event.
    void webViewDoubleClic(plat::web::VueWeb& vue, std::uint64_t numeroEvenement);
    void choisirMotHasard(long tag);
    void reanalyse();
    void envoieNotificationChangementVedette(const std::string& mot, const InterfaceAnalexAbs::MotResultat* resultat);
    bool estEnRetablissementDEtat() const { return jeRetablisUnEtat; }
    void metsEnRetablissementDEtat(bool oui) { jeRetablisUnEtat = oui; }

    // ---- The near words
    void trie();
    // Sorts rows by the descriptors in turn ("Sequence" by number, the
    // others by their text without case); equal rows keep their order.
    static void TrieSelon(std::vector<LigneMotProche>& lignes, const std::vector<DescripteurTri>& tri);
    // Header clicks: ascending, descending, then the first order back.
    void tableViewMouseDownInHeaderOfTableColumn(const std::string& colonne);
    void tableViewDidClickTableColumn(const std::string& colonne);
    void tableViewSortDescriptorsDidChange();
    const std::vector<DescripteurTri>& sortDescriptors() const { return mesDescTri; }
    void ajusteVisibiliteMotsProchesAvecAnimation(bool anime);
    const std::vector<LigneMotProche>& listeResultatsModele() const { return maListeResultatsModele; }
    int nombreMotsProches() const { return monNombreMotsProches; }
    bool listeMotsProchesInvisible() const { return monListeMotsProchesInvisible; }
    std::string titreColonneMotsProches() const;
    static plat::ui::Couleur couleurVertMotsProches() { return {0, 0.6, 0, 1}; }

    // ---- Proposals
    bool fenPropositionDemandeDesPropositionsPour(FenProposition& fen, const std::string& texte) override;
    bool fenPropositionAChoisitProposition(FenProposition& fen, const Proposition& p, bool& onFerme) override;
    void changePropositionsTerminay(const LignesPropositionsDico& lignes);
    FenProposition* fenProposition() const { return maFenProposition.get(); }

    // ---- Table source of the near words
    long numberOfRowsInTableView(TexoTableView& table) override;
    plat::ui::TexteAttribue tableViewObjectValue(TexoTableView& table, const ColonneTable& colonne,
                                                 long rangee) override;

    // ---- Split views
    int SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p, const plat::ui::Vue& panneau,
                          int propose) override;
    void RectsCurseur(const plat::ui::VueScindee& vue, int separateur, std::vector<plat::ui::Rect>& rects) override;
    double DureeAnimation(const plat::ui::VueScindee& vue, const plat::ui::Vue& panneau, double dimension) override;

    // ---- Chrome: zoom, replacement, keys, validation
    void changerTaille();
    void zoomAugmenter();
    void zoomDiminuer();
    void zoomDefaut();
    void magnifyWithEvent(double grossissement);
    TexoSliderZoom* sliderZoom() const { return monSliderZoom.get(); }
    double facteurTexte() const;
    void motsRemplacement(const plat::Notification& n);
    void remplaceDansTexteur();
    void activeBoutonRemplacer(bool oui);
    plat::ui::ChampCombine* champRemplacer() const { return monChampRemplacer; }
    plat::ui::Controle* boutonRemplacer() const { return monBoutonRemplacer; }
    // Whether the replacement field shows the clear tint (fewer than two
    // words).
    bool teinteClaire() const { return maTeinteClaire; }
    // A key no view took: typing goes to the search field, the moving keys
    // to the shown tab; true when handled.
    bool noResponderFor(const plat::ui::EvenementClavier& e);
    // Control+Alt+Shift+V switches the visual module; true when it was that.
    bool testeBasculeModuleVisuel(const plat::ui::EvenementClavier& e) override;
    // Every key of the window before its views: the history moves.
    bool filtreTouches(const plat::ui::EvenementClavier& e);
    bool validateMenuItem(plat::ui::ElementMenu& element);
    // The validation of a command by its action name: "print:" and
    // "runPageLayout:" (the selected tab's answer when it prints, else
    // whether printing is active), "actionPanneauRecherche:",
    // "choisirMotHasard:" (checked for the kind drawn),
    // "masquerOuDevoilerTout:" (only with an active disclosure, titled by
    // its state); any other by its tag.
    bool validateMenuItem(const std::string& action, plat::ui::ElementMenu& element);
    // Opens or closes every section of the selected tab; false when the tab
    // has no disclosure.
    bool masquerOuDevoilerTout();
    bool impressionEstActive();
    bool uneNoteEstAffichee() override;

    // ---- What the article tabs ask of their window
    // The heading of the work's results for the word in bold, as a menu
    // title (type 0: the active work); empty without library.
    plat::ui::TexteAttribue titrePourTypeDictionnaire(int type, const std::u16string& mot) override;
    // Appends copies of the items of `menuCtxlWebView` (the history moves).
    void ajouteItemsMenuCtxlWebView(plat::web::ElementsMenuWeb& elements, plat::web::VueWeb& vue) override;
    plat::ui::Menu& menuCtxlWebView() { return *monMenuCtxlWebView; }
    // The note's text from its first "<zonenote" to the end of the last
    // "</zonenote>" (any case; the whole text when either is missing), as
    // attributed text in the system face at 8 points.
    plat::ui::TexteAttribue notePourImpression() override;
    static plat::ui::TexteAttribue NotePourImpression(const std::string& html);
    // The printed bands, drawn as every printed page of the application.
    void dessineEnTeteImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r,
                                 const std::string& titre) override;
    void dessineNoteImpression(plat::ui::ContexteDessin& c, const plat::ui::TexteAttribue& note,
                               const plat::ui::Rect& r) override;
    void dessinePiedImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& r, bool cacheCopyright) override;
    // Prints the selected tab when it prints; false when it does not.
    bool print();
    // The page-layout panel over the window, on the shared print
    // information.
    void runPageLayout();
    // The preferences of the article views ("Elvorin.definitions": the
    // dictionaries' font of the settings, its size × 4 ÷ 3 in whole pixels,
    // "Lucida Grande" as sans-serif) and of the note ("Elvorin.note": the
    // same sans-serif); nothing without settings.
    void ajustePoliceCaracteresDictionnaires();
    // ---- The find panel
    // Remembers the tab the panel serves; when it has a web view to search,
    // the application's find panel is set up for it (otherwise the panel
    // forgets a client of this window).
    void reinitialisePanneauRecherche(OngletOuvrage* onglet);
    // The panel's command, for the selected tab.
    void actionPanneauRecherche(long tag);
    // Whether the remembered tab has a view to search.
    bool peutChercher();
    ClientRecherche* clientRecherche() const { return monClientRecherche.get(); }
    // The window became key: the application resumes the window's host
    // agent, the panel serves the selected tab, and the items of the
    // application's menu "Ouvrages" whose action is "cmdNaviguer:" take the
    // history keys (Alt+Left for tag 101, Alt+Right for the others).
    void windowDidBecomeKey();
    // The window is no longer key: every key equivalent of that menu on the
    // left or right arrow goes, so other windows do not receive them.
    void windowDidResignKey();
    // The submenu of the main menu bar's "Ouvrages"; null.
    static plat::ui::Menu* menuOuvrages();

    static constexpr const char* kPreferencesDefinitions = TabOuvrages::kPreferencesArticles;
    static constexpr const char* kPreferencesNote = "Elvorin.note";

    // ---- The toolbar "dictionnaires" and the menus made in code
    static constexpr const char* kIdBarreOutils = "dictionnaires";
    static const std::vector<std::string>& toolbarDefaultItemIdentifiers();
    static const std::vector<std::string>& toolbarAllowedItemIdentifiers();
    // The item of an identifier (null for an unknown one, or for a view item
    // whose view is missing); `pourInsertion`: into the toolbar, else for
    // the customisation palette.
    std::unique_ptr<plat::ui::ElementBarreOutils> toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                               bool pourInsertion);
    // "Impr" once the window is loaded: the selected tab's answer when it
    // prints, else whether printing is active; every other item: enabled.
    bool validateToolbarItem(const plat::ui::ElementBarreOutils& element);
    plat::ui::BarreOutils* barreOutils() const { return maBarre.get(); }
    // The variables pop-up: each item after the first carries the wildcard
    // it inserts (the first character of its title).
    DMenuBouton* joker() const { return monJoker; }
    // The guides on the replacement word (the replacement field's chosen
    // word, else its first, else none: the guides' own saved text), at the
    // guide the item's tag names (modulo 100, through the application's
    // table of commands); without an item, or with a tag the table does not
    // hold, the guides' default one. Nothing without the application.
    void doCmdGuides(const plat::ui::ElementMenu* element);
    // The guides button: the guides' icon, its menu a copy of the guides'
    // submenu of the application's works menu (none without it), each item
    // opening its guide.
    DMenuBouton* boutonGuides() const { return monBoutonGram.get(); }
    // Inserts the item's wildcard into the search field in place of its
    // selection; a field not being edited takes the focus first with the
    // caret at its end, so the wildcard completes the typed word.
    void ajouteJoker(const plat::ui::ElementMenu& element);
    plat::ui::Menu* menuNaviguer() const { return sMenuNaviguer.get(); }
    plat::ui::Menu* menuHasard() const { return sMenuHasard.get(); }
    plat::ui::Menu* menuRecherche() const { return monMenuRecherche.get(); }
    DMenuBouton* boutonHasard() const { return monBoutonHasard.get(); }
    DMenuBouton* boutonGram() const { return monBoutonGram.get(); }
    void cmdChangeOuvrage(long tag) { maListeOuvrages.cmdChangeOuvrage(tag); }
    void rafraichisToi();
    void metsTitre(const std::string& titre);
    // The application-wide switch under which the installed visual module
    // counts as absent: the visual data's own (every reader of the module
    // asks it).
    static bool& ModuleVisuelAbsent();

    // ---- Closing: the close box hides the window.
    bool windowShouldClose();
    void windowWillClose();

    // ---- Outlets and counters the tests read
    TexoSearchField* vedette() const { return monVedette; }
    TexoTableView* motsProchesView() const { return monMotsProchesView; }
    DSelectionTableView* listeOuvragesView() const { return monListeOuvragesView; }
    DMenuBouton* flechesGauche() const { return monFlechesGauche; }
    DMenuBouton* flechesDroite() const { return monFlechesDroite; }
    plat::ui::VueScindee* maSplitView() const { return monSplit; }
    plat::ui::VueScindee* listeSplit() const { return monListeSplit; }
    plat::web::VueWeb* noteView() const { return monNoteView; }
    int nbBips() const { return monNbBips; }
    int nbRafraichissements() const { return monNbRafraichissements; }
    bool affichageAuto() const { return monAffichageAuto; }
    void metsAffichageAuto(bool oui) { monAffichageAuto = oui; }
    std::uint8_t typeMotHasard() const { return monTypeMotHasard; }
    // The alerts shown: message and detail.
    const std::vector<std::pair<std::string, std::string>>& alertes() const { return mesAlertes; }

private:
    explicit FenDictionnairesCocoa(std::unique_ptr<plat::ui::Fenetre> fenetre);
    void awakeFromNib();
    void windowDidLoad();
    CtrlEtats* historique() const;
    void rempliMotsProches();
    void selectionneLigneDeObjet(const CtrlBibliotheque::MotResultat* ligne);
    void lanceEtat(const EtatAbstrait* etat);
    void montreAlerteTropVariable();
    // Begins the search sheet with the search field's text selected, unless
    // it is already on the window; false without a window or sheet.
    bool commenceFeuilletRecherche();
    void premierRepondeurDeOnglet();
    void enregistreFacteur(double valeurCurseur);
    // The menus and buttons made in code, then the toolbar over them.
    void creeMenus();
    void creeBarreOutils();
    // The random-word menus check the kind drawn.
    void cocheMenuHasard();
    // The items of the guides' menu (and its submenus) whose action is
    // "doCmdGuides:" open their guide.
    void brancheGuides(plat::ui::Menu& menu);

    std::unique_ptr<plat::ui::Fenetre> maFenetre;
    bool estChargee = false;
    FenBibliotheque* maFenBibliotheque = nullptr;
    CtrlBibliotheque* monCtrlBibliotheque = nullptr;
    PileOuvrages* maPile = nullptr;
    // The window's own stack of article tabs (the one shown unless another
    // is given).
    std::unique_ptr<PileOngletsArticles> maPileArticles;
    FenListeOuvrages maListeOuvrages;
    FenNote maNote;

    TexoSearchField* monVedette = nullptr;
    TexoTableView* monMotsProchesView = nullptr;
    DSelectionTableView* monListeOuvragesView = nullptr;
    DMenuBouton* monFlechesGauche = nullptr;
    DMenuBouton* monFlechesDroite = nullptr;
    DMenuBouton* monJoker = nullptr;
    plat::ui::VueScindee* monSplit = nullptr;
    plat::ui::VueScindee* monListeSplit = nullptr;
    plat::ui::Vue* monDragView = nullptr;
    plat::web::VueWeb* monNoteView = nullptr;
    plat::ui::ChampCombine* monChampRemplacer = nullptr;
    plat::ui::Controle* monBoutonRemplacer = nullptr;
    std::unique_ptr<TexoSliderZoom> monSliderZoom;
    std::unique_ptr<FenProposition> maFenProposition;
    std::unique_ptr<plat::ui::Menu> monMenuCtxlWebView;
    std::unique_ptr<plat::ui::Menu> monMenuRecherche;
    std::unique_ptr<plat::ui::Menu> sMenuNaviguer;
    std::unique_ptr<plat::ui::Menu> sMenuHasard;
    std::shared_ptr<DMenuBouton> monBoutonHasard;
    std::shared_ptr<DMenuBouton> monBoutonGram;
    std::unique_ptr<plat::ui::BarreOutils> maBarre;
    std::unique_ptr<plat::ui::Fenetre> monFeuilletRecherche;
    TexoSearchField* monVedetteFeuillet = nullptr;
    OngletOuvrage* monItemPourRecherche = nullptr;
    std::unique_ptr<ClientRecherche> monClientRecherche;

    std::vector<LigneMotProche> maListeResultatsModele;
    std::string monTitreMotsProches = "Mots proches";
    int monNombreMotsProches = 0;
    bool monListeMotsProchesInvisible = false;
    std::vector<DescripteurTri> mesDescTriMotsProches{{kCleSequence, true}};
    std::vector<DescripteurTri> mesDescTri{{kCleSequence, true}};
    std::optional<std::string> descProtoSuspendu;
    bool monTriEnCours = false;
    bool maSelectionParCode = false;
    std::uint8_t monTypeMotHasard = 0;
    bool jeRetablisUnEtat = false;
    bool monAffichageAuto = true;
    bool maTeinteClaire = true;
    // The proposals shown, in their rows' order.
    std::vector<bdx::Proposition> mesPropositions;
    std::uint64_t monDernierDoubleClic = 0;
    double monFacteurSansPile = 1;
    int monNbBips = 0;
    int monNbRafraichissements = 0;
    std::vector<std::pair<std::string, std::string>> mesAlertes;
    std::vector<plat::CentreNotifications::IdObservateur> mesObservations;
};
