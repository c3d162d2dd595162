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

#include "app/shell/FenModule.h"
#include "guides/controleur/CtrlGuides.h"
#include "guides/window/ArticleOutlineView.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/VueOnglets.h"
#include "platform/ui/VueTable.h"
#include "platform/web/VueWeb.h"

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

    FenGuides(std::string dossierArticles, Prefs* prefs);
    void Construis();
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
};
