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
#include <string>
#include <vector>

#include "app/shell/FenModule.h"
#include "guides/controleur/CtrlGuides.h"
#include "guides/window/ArticleOutlineView.h"
#include "platform/foundation/CentreNotifications.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/Menu.h"
#include "platform/ui/VueEnTeteTable.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueTable.h"
#include "platform/web/VueWeb.h"

class ClientRechercheWeb;
class DMenuBouton;
class Prefs;

class FenGuides : public FenModuleGuides {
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
    // field.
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
    // The history menu's back and forward items, and paste into the search.
    static constexpr long kTagPrecedent = 101;
    static constexpr long kTagSuivant = 102;
    static constexpr long kTagColler = 103;
    plat::ui::BarreOutils* barreOutils() const { return maBarre_.get(); }
    // The history menu of the "Navigation" item ("Historique").
    plat::ui::Menu* menuNaviguer() const { return sMenuNaviguer_.get(); }
    DMenuBouton* flecheGauche() const { return flecheGauche_.get(); }
    DMenuBouton* flecheDroite() const { return flecheDroite_.get(); }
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
    // a string on the pasteboard; anything else enabled. (The favourites'
    // items are validated with the favourites.)
    bool validateMenuItem(const std::string& action, const plat::ui::ElementMenu& element) const;
    // Back (true) or forward one item of the view's list, shown without a
    // new item; false (nothing done) at the end of the list.
    bool cmdNaviguer(bool arriere);
    // A menu item: 101 back, 102 forward, else the history item it
    // represents becomes current and is shown.
    void cmdNaviguer(const plat::ui::ElementMenu& element);
    // Shows an item of the view's list as it was, adding none.
    void chargeWebHistoryItem(const std::shared_ptr<plat::web::ElementHistoriqueWeb>& element);
    // The arrows' menus: the items behind and ahead, nearest first, 25 at
    // most; each arrow enabled when the list can move its way.
    void reconstruireMenuHistorique();
    // A key before the views: Alt+Left / Alt+Right walk the history; a key
    // no view took goes to the keyboard fallback.
    bool filtreTouches(const plat::ui::EvenementClavier& e);
    // A key no view took: without Control and other than Return, the search
    // field takes it (the search sheet when the toolbar shows labels only).
    // False for a key it leaves alone.
    bool noResponderFor(const plat::ui::EvenementClavier& e);
    // A key the fallback takes: one printable character, without Control.
    static bool EstPourLaRecherche(const plat::ui::EvenementClavier& e);
    // The search sheet (open while the toolbar shows labels only) and its
    // text.
    bool feuilletRechercheOuvert() const { return feuilletOuvert_; }
    const std::string& vedetteFeuillet() const { return vedetteFeuillet_; }
    // While the window is key, the "Ouvrages" menu's history items take
    // Alt+Left and Alt+Right; they lose them when it resigns.
    void windowDidBecomeKey();
    void windowDidResignKey();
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

private:
    // The web view's user-interface delegate: the double click in an
    // article.
    class DelegueArticle : public plat::web::DelegueInterfaceWeb {
    public:
        explicit DelegueArticle(FenGuides& fen) : fen_(fen) {}
        void webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb& element,
                                            unsigned modificateurs) override;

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

    FenGuides(std::string dossierArticles, Prefs* prefs);
    void Construis();
    void ConstruisBarreEtMenus();
    // An article's HTML: the file read from the folder, or with a text the
    // controller's highlighted article of the rule; false when unread.
    bool LisHTMLArticle(const std::string& fichier, const std::string& surligne, int noRegle, std::string& html);
    void SelectionGuideChangee();
    void SelectionOutlineChangee();
    bool PolitiqueLien(const plat::web::ActionNavigation& action);
    void ChargementTermine();
    void rafraichirNombreArticles();
    std::string URLFichier(const std::string& fichier) const;
    static bool NomFichierSur(const std::string& fichier);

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
    std::shared_ptr<DMenuBouton> flecheGauche_;
    std::shared_ptr<DMenuBouton> flecheDroite_;
    std::shared_ptr<plat::ui::Vue> flechesVue_;
    std::shared_ptr<DMenuBouton> monBoutonDico_;
    // The search field's view for the "Vedette" item; none yet.
    std::shared_ptr<plat::ui::Vue> vedetteVue_;
    bool feuilletOuvert_ = false;
    std::string vedetteFeuillet_;
    std::vector<plat::CentreNotifications::IdObservateur> observations_;
    // The find panel's client over the article.
    std::unique_ptr<ClientRechercheWeb> rechercheArticle_;
};
