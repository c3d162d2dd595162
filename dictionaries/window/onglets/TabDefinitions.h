#pragma once
// The definitions tab: the article of every work of the definitions kind
// (definitions, locutions, citations, word history, unknown word) in one
// web view under a title header that holds the disclosure button. The tab
// keeps per work whether the disclosure is open and enabled, records into
// and restores from the history the scroll position, the article's arrows
// and the disclosure, scrolls after loading to the first highlight or to
// the faulty locutions, asks before a link leaves for the encyclopedia, and
// prints the article (or the title and the note when the work has nothing).
//
// Pending arrow positions, scroll position and faulty-locutions flag are
// consumed by the next load of the article only.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/onglets/ImpressionArticle.h"
#include "platform/ui/Geometrie.h"

class BoutonDevoileur;
class EnTeteOuvrage;
class VueDefinitions;

namespace plat::ui {
class Alerte;
}  // namespace plat::ui

class TabDefinitions : public TabOuvrages,
                       public RepondLienCliquay,
                       public RepondDoubleCliquay,
                       public RepondMenuContextuel,
                       public RepondTailleTexte,
                       public RepondClientRecherche,
                       public RepondDevoileur,
                       public RepondImpression {
public:
    // The user default that, once set (whatever its value), lets the
    // encyclopedia links open without asking.
    static constexpr const char* kCleAccesWikipedia = "AccesWikipedia";
    // The header's height and the disclosure's side.
    static constexpr double kHauteurTitre = 20;
    static constexpr double kCoteDevoileur = 16;

    // The tab with its view, header, disclosure and article view laid out in
    // `cadre`; then awakeFromNib.
    explicit TabDefinitions(plat::ui::Rect cadre = plat::ui::Rect{0, 0, 679, 500});
    ~TabDefinitions() override;

    // ---- The outlets.
    plat::web::VueWeb* monWebView = nullptr;
    EnTeteOuvrage* titreOuvrageView = nullptr;
    BoutonDevoileur* devoileur = nullptr;
    VueDefinitions* vueDefinitions() const { return maVue; }

    // The web view prints backgrounds and reads the definitions' web
    // preferences; the disclosure moves into the header; the selection of
    // the article is observed.
    void awakeFromNib();

    // ---- The messages of the list of works.
    // A side-pane work (type 16) is not shown here; otherwise the work's
    // article and heading, the replacement words, and the no-result alert
    // (a count still to compute shows none).
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    // The article view's key equivalent (the visual module's switch).
    bool performKeyEquivalent(const plat::ui::EvenementClavier& e) override;
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;

    CtrlDictionnaires* ouvrage() const { return monOuvrage; }
    // The current work's type (kAucunDictionnaire without one).
    int typeDictionnaire() const;
    void afficheDocument(const std::string& xml);
    void afficheTitre(const std::string& html);
    std::string source();
    void setTextSizeMultiplier(float facteur) override;
    plat::ui::Vue* clientRecherche() override;
    const std::string& selectionHTML() const { return maSelectionHTML; }
    void setSelectionHTML(const std::string& s) { maSelectionHTML = s; }

    // ---- Arrows, scroll, disclosure.
    // The page's own description of its open arrows (empty when it answers
    // nothing).
    std::string positionsFleches();
    // Kept for the next load.
    void metsPositionsFleches(const std::string& positions) { mesPositionsFleches = positions; }
    const std::optional<std::string>& positionsFlechesEnAttente() const { return mesPositionsFleches; }
    // The vertical origin of the article's visible area (0 when the page
    // does not say).
    double positionDefilement();
    // The position to scroll to after the next load (0: none).
    void prendsPositionDefilement(double y) { maPosAvantRafraichissement = plat::ui::Point{0, y}; }
    double positionEnAttente() const { return maPosAvantRafraichissement.y; }
    void metsAllerAuxLocutionsFautives(bool oui) { allerAuxLocutionsFautives = oui; }
    bool allerAuxLocutionsFautivesEnAttente() const { return allerAuxLocutionsFautives; }
    bool devoileurOuvert() override;
    bool devoileurActif() override;
    void metsDevoileurOuvert(bool ouvert);
    void metsDevoileurActif(bool actif);
    // From the menu command: the state flips, then every arrow follows it.
    void basculeDevoileur() override;
    // From the button itself (its click changed its state already).
    void basculeDevoileurDepuisBouton();
    void metsBulleAideDevoileur();
    void prendsChaineBulleAideDevoileurVoile(const std::string& voile, const std::string& ouvert);

    // ---- Page load, scrolling, selection, double click.
    void webViewDidFinishLoadForFrame();
    void scrollAuxLocutionsFautives();
    void scrollAuPremierSurlignement();
    void webViewAChangeSelection();
    bool webViewDoubleCliquay(plat::web::VueWeb& vue) override;
    void webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien) override;

    // ---- Encyclopedia links.
    bool decidePolicy(const plat::web::ActionNavigation& action);
    void confirmationOuvertureWikipedia(const plat::web::ActionNavigation& action);
    // The answer of the sheet: its button's tag (1 Continue, 2 Cancel).
    void alertDidEnd(long codeRetour, const plat::web::ActionNavigation& action);
    void ouvertureWikipedia(const plat::web::ActionNavigation& action);
    // The sheet under way (null for none).
    plat::ui::Alerte* alerteWikipedia() const { return monAlerte.get(); }

    // ---- Context menu.
    std::optional<plat::web::ElementsMenuWeb> webViewMenuContextuel(const plat::web::ElementWeb& element) override;
    // The encyclopedia box under the pointer: the href of its first anchor
    // child, the innermost box with one first (nullopt: none).
    std::optional<std::string> lienWikipediaSousPointeur();
    static void wikipediaNavigateurExterne(const plat::ui::ElementMenu& element);

    // ---- Printing.
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;

    // The remembered disclosure of a work (nullopt: never seen).
    std::optional<std::pair<bool, bool>> etatDevoileurDe(const CtrlDictionnaires* ctrl) const;

private:
    void changeOuvrage(CtrlDictionnaires* ctrl);
    void disposeVues();
    void defileVers(double y);

    VueDefinitions* maVue = nullptr;
    // Expires when the article view goes (its window may go first).
    std::weak_ptr<bool> monJetonVue;
    CtrlDictionnaires* monOuvrage = nullptr;
    // Per work: bit 0 open, bit 1 enabled.
    std::map<const CtrlDictionnaires*, int> mesEtatsDevoileur;
    std::optional<std::string> mesPositionsFleches;
    bool allerAuxLocutionsFautives = false;
    std::string aideDevoileurVoile;
    std::string aideDevoileurOuvert;
    std::string maSelectionHTML;
    plat::ui::Point maPosAvantRafraichissement{};
    std::unique_ptr<plat::ui::Alerte> monAlerte;
    std::unique_ptr<plat::ui::Alerte> monAlerteFinie;
    std::unique_ptr<ImpressionArticle> monImpression;
};
