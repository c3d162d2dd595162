#pragma once
// The guides window as the application drives it, without a toolkit: the
// list of guides, the outline of the shown guide's articles, the article
// in a web view with its path above, and the entry points that open an
// article, a guide or a search. Every page is loaded by the window as HTML
// with the base URL of its file; the web view's list of history items is
// the window's, one item per load.
//
// An article file is read only from the articles folder, by a plain name
// (no "/", no "..", no NUL), at most DonneesGuides::kTailleArticleMax
// bytes; any other name, or a file missing or unreadable, loads nothing
// and adds no history item. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/ContratImpression.h"
#include "app/shell/FenModule.h"
#include "app/shell/TexoSearchField.h"
#include "guides/controleur/CtrlGuides.h"
#include "guides/window/ArticleOutlineView.h"
#include "guides/window/IFenResultatsGuides.h"
#include "guides/window/InterfaceGuides.h"
#include "guides/window/RechercheTableView.h"
#include "guides/window/ResultatsRechercheWebHistoryItem.h"
#include "guides/window/UndoManagerFavoris.h"
#include "platform/foundation/ArchiveCles.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Glisser.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueTable.h"
#include "platform/web/VueWeb.h"

class ClientRechercheWeb;
class DMenuBouton;
class Prefs;
class TexoSliderZoom;
class ItemGrammaire;
class ItemGrammaireFavoris;
namespace plat {
class PreferencesUtilisateur;
}
namespace plat::ui {
class ContexteDessin;
class OperationImpression;
}  // namespace plat::ui

class FenGuides : public FenModuleGuides,
                  public IFenResultatsGuides,
                  public SourceDSelectionOutline,
                  public RappelImpression {
public:
    // The window over the articles folder (its "Grammaire"); null when the
    // folder is missing. `prefs` null: the process's settings.
    static std::unique_ptr<FenGuides> Cree(const std::string& dossierArticles, Prefs* prefs = nullptr);
    ~FenGuides() override;
    // Installs the application's maker of the guides window: over the
    // lexicon folder's «Grammaire»; no window (null) without it.
    static void Installe();

    // ---- FenModule
    plat::ui::Fenetre* DonneFenetre() const override { return fenetre_.get(); }
    void Montre() override;
    // The close box: the window is hidden, kept with its outline, history
    // and page.
    void Ferme() override { fenetre_->Cache(); }
    bool EstPrincipale() override { return fenetre_->EstPrincipale(); }
    bool EstUtilisable() override;
    // ---- FenModuleGuides
    void MetsTexteRecherche(const UniChaine& texte) override;
    void MontreGuide(int guide, const UniChaine& texte) override;
    void MontreArticle(int article, const UniChaine& surlignage) override;

    // Empties the search field; with a text, the rule on show is forgotten
    // (the article may come again highlighted); loads the rule's file (rule
    // 0: the first article).
    void AfficheArticle(int noRegle, const std::string& surligne);
    // The first article of a guide command number.
    void AfficheOuvrage(int commande);
    // Shows the guide of a command number, then puts the text in the search
    // field and searches it (metsVedette).
    void ChercheDansOuvrage(const std::string& texte, int commande);
    // Selects the guide that holds the rule (the shown one first), as a
    // programmatic change: no tab switch, no load. Nothing for no item.
    void montreOuvragePourNoRegle(int noRegle);
    // Loads an article file with a text to highlight (may be empty).
    void chargeFichier(const std::string& fichier, const std::string& chaineASurligner);
    // Loads HTML with the base URL of a file of the articles folder.
    void chargeHTML(const std::string& html, const std::string& fichier);
    // Aligns the list and the outline with the page on screen; its rule
    // number (0: none).
    int synchroniseArbre();
    // Tag 0: the next guide (wrapping); any other: the previous one.
    void cmdChangeOuvrage(int tag);
    // A double click in the page on its selected word: with Alt the
    // dictionaries open on it, else it goes into the search field. The web
    // view's delegate calls it for a left release of two clicks, once per
    // event.
    void DoubleCliqueArticle(bool alt);

    // ---- What the window shows
    plat::ui::VueTable& listeGuidesView() { return *listeGuides_; }
    ArticleOutlineView& articleOutlineView() { return *outline_; }
    plat::web::VueWeb& webView() { return *web_; }
    plat::ui::VueOnglets& onglets() { return *onglets_; }
    const std::string& vedette() const { return vedette_; }
    // The path header above the article.
    const std::string& cheminEnTete() const { return chemin_; }
    // The header of the outline's column: «Articles (68)».
    const std::string& enTeteArticles() const { return enTeteArticles_; }
    int guideActif() const { return monGuideActif; }
    CtrlGuides& ctrl() { return ctrl_; }
    // The number of loads of an article page (what the tests count).
    int NbChargements() const { return nbChargements_; }
    // Where the dictionaries open on a word (the application's, installed).
    static void MetsOuvreDictionnaires(std::function<void(const std::string&)> f);

    // ---- Toolbar, menus, keys and commands (FenGuidesBarre.cpp)
    static constexpr const char* kIdBarreOutils = "toolbar.guides";
    static constexpr const char* kNotificationRafraichir = "TexoGuidRafraichirFenetreNotification";
    // Paste into the search (back and forward are kTagReculer, kTagAvancer).
    static constexpr long kTagColler = 103;
    plat::ui::BarreOutils* barreOutils() const { return maBarre_.get(); }
    // The history menu of the "Navigation" item ("Historique").
    plat::ui::Menu* menuNaviguer() const { return sMenuNaviguer_.get(); }
    DMenuBouton* flecheGauche() const { return flecheGauche_.get(); }
    DMenuBouton* flecheDroite() const { return flecheDroite_.get(); }
    TexoSearchField* champVedette() const { return vedetteVue_.get(); }
    static const std::vector<std::string>& toolbarDefaultItemIdentifiers();
    static const std::vector<std::string>& toolbarAllowedItemIdentifiers();
    // The item of an identifier ("Vedette", "Navigation", "Impr", "Dico");
    // null for any other. "Vedette" needs the window's search field view.
    std::unique_ptr<plat::ui::ElementBarreOutils> toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                               bool pourInsertion);
    // "Impr" is disabled only while the window is on screen and printing is
    // not active; every other item is enabled.
    bool validateToolbarItem(const plat::ui::ElementBarreOutils& element) const;
    // Printing applies to the article tab, not to the results.
    bool impressionEstActive() const;
    // The first rule that applies: printing; 101 and 102 the history; 103
    // a string on the pasteboard; the favourites' commands
    // (valideCommandeFavori); anything else enabled.
    bool validateMenuItem(const std::string& action, const plat::ui::ElementMenu& element) const;
    // A key before the views: Alt+Left / Alt+Right walk the history; a key
    // no view took goes to the keyboard fallback.
    bool filtreTouches(const plat::ui::EvenementClavier& e);
    // A key no view took: without Control and other than Return, the search
    // field takes it (the search sheet when the toolbar shows labels only).
    // False for a key it leaves alone.
    bool noResponderFor(const plat::ui::EvenementClavier& e);
    // A key the fallback takes: one printable character, without Control.
    static bool EstPourLaRecherche(const plat::ui::EvenementClavier& e);
    // While the window is key, the "Ouvrages" menu's history items take
    // Alt+Left and Alt+Right; they lose them when it resigns.
    void windowDidBecomeKey();
    void windowDidResignKey();
    // The window's own items of the "Ouvrages" menu while it is key, after a
    // separator: back and forward (cmdNaviguer:, tags 101 and 102; when the
    // menu has no history items of its own), the favourites' toggle and the
    // favourites guide, the zoom's three commands. Each is validated by
    // this window (validateMenuItem; the toggle titled «Ajouter aux favoris»
    // or «Retirer des favoris» by it) and runs its command here; they are
    // taken out when the window resigns key or goes.
    void installeElementsMenus();
    void retireElementsMenus();
    const std::vector<const plat::ui::ElementMenu*>& elementsMenus() const { return mesElementsMenus_; }
    // The find panel on the article (tag 1: bound to the web view first).
    void actionPanneauRecherche(long tag);
    // The settings at the guides' panel.
    void cmdReglages();
    // The dictionaries (a menu item's dictionary, else the first) or the
    // personal dictionary's editor on the article's selection, else the
    // search field's text, line feeds made spaces.
    void doCmdDictionnaire(const plat::ui::ObjetUI* sender);
    void doCmdDicoPersonnel();
    std::string texteCommande() const;
    void rafraichisToi();
    // The "Ouvrages" menu of the menu bar; null.
    static plat::ui::Menu* menuOuvrages();

    // ---- Search, favourites, history, zoom and printing
    // Search (FenGuidesRecherche.cpp). The search field's text is vedette();
    // a text is cut at kTailleVedetteMax bytes (on a character boundary)
    // before it is searched.
    static constexpr std::size_t kTailleVedetteMax = 1024;
    using Resultats = ResultatsRechercheWebHistoryItem::Resultats;
    // The field's text changed (typed): a search for a non-empty text.
    void controlTextDidChange(const std::string& texte);
    // A sender with a text searches it when it is not empty; null (the
    // toolbar item in its menu form) opens the search sheet.
    void vedetteChangee(const std::string* texte);
    // The search sheet, a small window of its own attached to this one
    // while it is open (its field "vedetteFeuillet", its buttons
    // "annuleFeuillet" and "finFeuillet", Escape and Return): its field
    // takes the search field's text, all selected; OK with a non-empty
    // text puts it in the field and searches it; Cancel closes.
    plat::ui::Fenetre* feuilletRecherche() const { return feuilletRecherche_.get(); }
    TexoSearchField* vedetteFeuillet() const { return vedetteFeuillet_; }
    bool feuilletOuvert() const;
    const std::string& texteFeuillet() const;
    // Opens the sheet (nothing when it is open already); false without a
    // window to attach it to.
    bool commenceFeuilletRecherche();
    void finFeuillet(const std::string& texte);
    void annuleFeuillet();
    // The general pasteboard's non-empty text into the field, searched.
    void collerDansVedette();
    // Sets the field's text and searches it.
    void metsVedette(const std::string& texte);
    // A new search: the rows of the controller's results with their styled
    // contexts, sorted, shown in the results tab, one history item (in
    // place of a current results item).
    void lanceNouvelleRecherche(const std::string& texte);
    // The context of a result as the results table shows it: the pieces
    // with «...» between them, the words on the highlight colour, blanks
    // made single spaces, under a title line (bold, red for a title match).
    static plat::ui::TexteAttribue ContexteStyle(const RechercheGuidesPropositions::Resultat& resultat);
    // The table's data source: the value of a column ("Guide", "Article",
    // "Pertinence") of a row; empty past the rows or for another column.
    std::string valeurRecherche(long ligne, const std::string& colonne) const;
    // A sort chosen by the user: kept by a current results item, rows sorted.
    void tableViewSortDescriptorsDidChange(std::vector<TriResultats> tris);
    // Opens the result of a row (a placeholder or no row opens nothing).
    void doubleCliqueRecherche(long ligne);
    RechercheTableView& listeRecherche() { return *listeRecherche_; }
    const Resultats& resultatsRecherche() const { return mesResultatsRecherche; }
    float pertinenceMaxRecherche() const { return maPertinenceMaxRecherche; }
    const std::vector<TriResultats>& trisRecherche() const { return mesTrisRecherche; }
    const std::string& titreColonneGuide() const { return titreColonneGuide_; }
    const std::string& titreColonneArticle() const { return titreColonneArticle_; }
    // The sort of the rows by a list of descriptors (stable).
    static void TrieResultats(Resultats& resultats, const std::vector<TriResultats>& tris);
    // The order of the results' titles and contexts (UTF-8): French word
    // order, case and accents apart; texts equal so by their bytes, so that
    // the order stays total. Negative, 0 or positive.
    static int CompareTextesResultats(const std::string& a, const std::string& b);

    // Favourites and history (FenGuidesFavoris.cpp). An operation record
    // holds "idUnique" and "childIndex" (add, remove) or "indexSource" and
    // "indexDestination" (move); each answers whether it was done and
    // registers its inverse on undoManager().
    static constexpr std::size_t kNbAnnulationsMax = 100;
    static constexpr std::size_t kNbMenuHistoriqueMax = 25;
    static constexpr const char* kTypeGlisser = "articleGrammaire";
    static constexpr long kTagReculer = 101;
    static constexpr long kTagAvancer = 102;
    ItemGrammaireFavoris& preteGuideFavoris() const;
    // The favourites guide's children made again from the controller's list.
    void reconstruisFavoris();
    bool ajouterFavori(const plat::ArchiveCles& operation);
    bool supprimerFavori(const plat::ArchiveCles& operation);
    bool deplacerFavori(const plat::ArchiveCles& operation);
    static plat::ArchiveCles OperationFavori(int idUnique, int index);
    static plat::ArchiveCles OperationDeplacement(int source, int destination);
    void toggleElementActuelFavori();
    void ajouteAuxFavoris() { toggleElementActuelFavori(); }
    void retireDesFavoris() { toggleElementActuelFavori(); }
    // The article the favourites commands act on: the outline's clicked row
    // (a context click), else the controller's current rule.
    const ItemGrammaire* articleCible() const;
    bool articleActuelEstFavori() const;
    void montreLesFavoris();
    void supprimerRegleSelectionnay();
    // The outline's context-clicked row (-1: none), set by its menu.
    void metsLigneCliquee(long ligne) { ligneCliquee_ = ligne; }
    // Menu validation of the three favourites commands: whether it is
    // enabled; the toggle's title follows the target.
    enum class CommandeFavori { Basculer, Ajouter, Retirer };
    bool valideCommandeFavori(CommandeFavori commande, std::string* titre) const;
    UndoManagerFavoris& undoManager() { return *monUndoManager; }
    // Drag and drop: the drag record of a single article; a drop between
    // the outline's top rows (a favourite, moved); a drop on the guide list's
    // favourites row (an article that is no favourite, added); the Trash.
    bool outlineViewWriteItems(const std::vector<long>& lignes, plat::ui::PressePapiers& pp);
    unsigned outlineViewValidateDrop(const plat::ui::InfoGlisser& info, const void* item, int index);
    bool outlineViewAcceptDrop(const plat::ui::InfoGlisser& info, const void* item, int index);
    unsigned listeGuidesValidateDrop(const plat::ui::InfoGlisser& info, long ligne, bool surLaLigne);
    bool listeGuidesAcceptDrop(const plat::ui::InfoGlisser& info, long ligne, bool surLaLigne);
    void dragSeTermineDansLaCorbeille() override;
    // The drag record read back: the identifier and the favourite flag, or
    // nothing for bytes that are not a keyed archive of these two keys of
    // these types (or past the drop bound).
    struct EnregistrementGlisser {
        int idUnique = 0;
        bool regleFavori = false;
    };
    static std::optional<EnregistrementGlisser> LisEnregistrementGlisser(const plat::ui::PressePapiers& pp);
    // The view state saved into (restored from) the current history item.
    void enregistreEtatPourHistorique();
    void metsEtatsHistorique();
    // Navigation: back, forward or a history menu's item.
    enum class SensNavigation { Reculer, Avancer, Element };
    void cmdNaviguer(SensNavigation sens, const std::shared_ptr<plat::web::ElementHistoriqueWeb>& element = nullptr);
    // A menu item's tag (101 back, 102 forward), a horizontal delta of a
    // scroll or swipe (below 0 forward), an arrow key.
    void cmdNaviguerTag(long tag);
    void cmdNaviguerDelta(double dx);
    void cmdNaviguerTouche(const std::string& touche);
    void chargeWebHistoryItem(const std::shared_ptr<plat::web::ElementHistoriqueWeb>& element);
    void reconstruireMenuHistorique();
    // The back and forward menus are the arrows' (flecheGauche(),
    // flecheDroite()); each arrow is enabled when the list can move its way.
    plat::ui::Menu& menuRetour();
    plat::ui::Menu& menuAvant();
    bool boutonRetourActif() const;
    bool boutonAvantActif() const;

    // Zoom, gestures and printing (FenGuidesZoom.cpp).
    TexoSliderZoom* sliderZoom() const { return monSliderZoom.get(); }
    // The user defaults of the zoom (null: the application's installed ones).
    static void MetsPreferencesUtilisateur(plat::PreferencesUtilisateur* p);
    void changerTaille();
    void zoomAugmenter();
    void zoomDiminuer();
    void zoomDefaut();
    void magnifyWithEvent(double grossissement);
    float tailleZoom() const { return tailleZoom_; }
    int grandeurPoliceRecherche() const;
    int grandeurLigneRecherche() const;
    double GrandeurPoliceRecherche() const override { return grandeurPoliceRecherche(); }
    void ajustePoliceCaracteresGuide();
    bool wantsForwardedScrollEventsForAxis(bool horizontal) const { return horizontal; }
    // A scroll with a gesture phase is a swipe; a swipe wider than high
    // navigates (Δx below 0 forward).
    void scrollWheel(double dx, double dy, bool phaseGeste);
    void swipeWithEvent(double dx, double dy);
    void print();
    // The end of the print, whatever its outcome: the article back at the
    // remembered point, the window displaying again.
    void printOperationDidRun(plat::ui::OperationImpression& op, bool succes, void* contexte) override;
    void runPageLayout();
    double hauteurEnTeteImpression() const;
    double hauteurPiedImpression() const;
    void dessineEnTeteImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect);
    void dessinePiedImpression(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect);
    bool affichageAutomatique() const { return affichageAutomatique_; }

private:
    // The web view's user-interface delegate: the double click in an
    // article.
    class DelegueArticle : public plat::web::DelegueInterfaceWeb {
    public:
        explicit DelegueArticle(FenGuides& fen) : fen_(fen) {}
        void webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb& element,
                                            unsigned modificateurs) override;
        double webViewHeaderHeight(plat::web::VueWeb&) override { return fen_.hauteurEnTeteImpression(); }
        double webViewFooterHeight(plat::web::VueWeb&) override { return fen_.hauteurPiedImpression(); }
        void webViewDrawHeaderInRect(plat::web::VueWeb&, plat::ui::ContexteDessin& c,
                                     const plat::ui::Rect& rect) override
        {
            fen_.dessineEnTeteImpression(c, rect);
        }
        void webViewDrawFooterInRect(plat::web::VueWeb&, plat::ui::ContexteDessin& c,
                                     const plat::ui::Rect& rect) override
        {
            fen_.dessinePiedImpression(c, rect);
        }
        // The touchpad over the article: a swipe wider than high walks the
        // history (swipeWithEvent), a pinch zooms the text through the
        // slider (magnifyWithEvent) instead of the page's own zoom.
        bool webViewSwipe(plat::web::VueWeb&, double dx, double dy) override;
        bool webViewMagnify(plat::web::VueWeb&, double grossissement) override;

    private:
        FenGuides& fen_;
        std::uint64_t dernierEvenement_ = 0;
    };

    // The titles of the header bands: the path above the article, the
    // count above the outline.
    class SourceTitre : public plat::ui::SourceEnTete {
    public:
        explicit SourceTitre(const std::string& titre) : titre_(titre) {}
        std::vector<plat::ui::ColonneEnTete> ColonnesEnTete() const override { return {{titre_, 0, 0}}; }
        void CliqueColonneEnTete(int) override {}

    private:
        const std::string& titre_;
    };

    // The header band of the results: «Guides», «Articles (N)» and
    // «Pertinence» at the table's column widths, the first sort key's
    // column marked; a click on a column sorts by it (the relevance
    // descending first, the others ascending; the same column again turns
    // its order round).
    class SourceEnTeteRecherche : public plat::ui::SourceEnTete {
    public:
        explicit SourceEnTeteRecherche(FenGuides& fen) : fen_(fen) {}
        std::vector<plat::ui::ColonneEnTete> ColonnesEnTete() const override;
        void CliqueColonneEnTete(int colonne) override;

    private:
        FenGuides& fen_;
    };

    // The identifiers of the article's and the results' tabs.
    static constexpr const char* kOngletAfficheur = interface_guides::kOngletAfficheur;
    static constexpr const char* kOngletRecherche = interface_guides::kOngletRecherche;

    FenGuides(std::string dossierArticles, Prefs* prefs);
    bool Construis();
    void ConstruisBarreEtMenus();
    void SelectionGuideChangee();
    void SelectionOutlineChangee();
    bool PolitiqueLien(const plat::web::ActionNavigation& action);
    void ChargementTermine();
    void rafraichirNombreArticles();
    std::string URLFichier(const std::string& fichier) const;
    static bool NomFichierSur(const std::string& fichier);
    // The file name of a URL (its last path component, without fragment or
    // query).
    static std::string NomDeURL(const std::string& url);
    // An article file of the folder read whole (a plain name, within the
    // size bound); false when refused or unreadable.
    bool LisFichierArticle(const std::string& fichier, std::string& octets) const;
    // The article of a rule with a text highlighted; empty when it has none.
    std::string HTMLSurligne(int noRegle, const std::string& texte);

    std::string dossier_;
    Prefs* prefs_;
    CtrlGuides ctrl_;
    std::unique_ptr<plat::ui::Fenetre> fenetre_;
    plat::ui::VueTable* listeGuides_ = nullptr;
    ArticleOutlineView* outline_ = nullptr;
    plat::ui::VueOnglets* onglets_ = nullptr;
    plat::web::VueWeb* web_ = nullptr;
    std::string vedette_;
    std::string chemin_;
    std::string enTeteArticles_;
    int monGuideActif = -1;
    int monNoRegleCliquay = -1;
    bool monChgtGuideAuto = false;
    bool monChgtArticleAuto = false;
    int nbChargements_ = 0;
    DelegueArticle delegueArticle_{*this};

    // ---- Toolbar, menus, keys (FenGuidesBarre.cpp)
    SourceTitre sourceChemin_{chemin_};
    SourceTitre sourceArticles_{enTeteArticles_};
    plat::ui::VueEnTeteTable* titreGuideView_ = nullptr;
    plat::ui::VueEnTeteTable* enTeteOutline_ = nullptr;
    std::unique_ptr<plat::ui::BarreOutils> maBarre_;
    std::unique_ptr<plat::ui::Menu> sMenuNaviguer_;
    std::vector<const plat::ui::ElementMenu*> mesElementsMenus_;  // owned by the "Ouvrages" menu
    std::shared_ptr<DMenuBouton> flecheGauche_;
    std::shared_ptr<DMenuBouton> flecheDroite_;
    std::shared_ptr<plat::ui::Vue> flechesVue_;
    std::shared_ptr<DMenuBouton> monBoutonDico_;
    // The search field of the "Vedette" item: a person's editing searches
    // its text (controlTextDidChange), Return too (vedetteChangee).
    class DelegueVedette : public DelegueChampRecherche {
    public:
        explicit DelegueVedette(FenGuides& fen) : fen_(fen) {}
        void controlTextDidChange() override;

    private:
        FenGuides& fen_;
    };
    // The search text set by the window: the field shows it (no search).
    void MetsTexteVedette(const std::string& texte);
    std::shared_ptr<TexoSearchField> vedetteVue_;
    DelegueVedette delegueVedette_{*this};
    std::vector<plat::CentreNotifications::IdObservateur> observations_;
    // The find panel's client over the article.
    std::unique_ptr<ClientRechercheWeb> rechercheArticle_;

    // ---- Search, favourites, history, zoom and printing
    void ConstruisRecherche();
    void ConstruisFavoris();
    void ConstruisZoom();
    void MetsEnTetesRecherche();
    void MontreResultats(const ResultatsRechercheWebHistoryItem& item);
    void AjouteALHistorique(std::shared_ptr<plat::web::ElementHistoriqueWeb> element);
    // After a change of the favourites: the outline read again, the inverse
    // registered for undo, the article count refreshed.
    void FavorisChanges(plat::GestionnaireAnnulations::Action inverse);
    // The scroll point of the article's document (read and set through the
    // page's script; the zero point when the page does not tell).
    plat::ui::Point PositionArticle();
    void DefileArticle(plat::ui::Point p);
    RechercheTableView* listeRecherche_ = nullptr;
    plat::ui::VueEnTeteTable* enTeteRecherche_ = nullptr;
    SourceEnTeteRecherche sourceEnTeteRecherche_{*this};
    // A results cell drawn: the guide and the context in their styles, the
    // relevance as a gauge up to the largest of the rows.
    void DessineCelluleRecherche(plat::ui::ContexteDessin& c, long ligne, int colonne, const plat::ui::Rect& r) const;
    Resultats mesResultatsRecherche;
    std::vector<TriResultats> mesTrisRecherche;
    float maPertinenceMaxRecherche = 0;
    std::string titreColonneGuide_;
    std::string titreColonneArticle_;
    void ConstruisFeuillet();
    std::unique_ptr<plat::ui::Fenetre> feuilletRecherche_;
    TexoSearchField* vedetteFeuillet_ = nullptr;  // in the sheet
    std::unique_ptr<UndoManagerFavoris> monUndoManager;
    long ligneCliquee_ = -1;
    // The identifier of the favourite the outline last put on a drag
    // pasteboard; -1 when the last dragged article was no favourite.
    int derniereRegleDraggay = -1;
    std::unique_ptr<TexoSliderZoom> monSliderZoom;
    float tailleZoom_ = 0;
    bool affichageAutomatique_ = true;
    std::optional<plat::ui::Point> pointImpression_;
};
