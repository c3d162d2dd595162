#pragma once
// The encyclopedia tab: it loads the "wikipedia:" pages of its work in its
// web view, through the encyclopedia's URL protocol, with our waiting page
// while a page comes, our error page when the load fails and our filtered
// page when the settings' filter refuses it. Clicks on encyclopedia links
// stay in the tab (the display before is archived in the history), anchors
// of the page scroll it, other links and forms go to the user's browser.
// The selected text is the window's replacement word.
//
// The tab stops a load before it starts another; a failed page marks its
// work for a reload; the pages it shows come from the protocol or from our
// resource folder only. A scroll position waits for the page to be tall
// enough, and is dropped when another page is shown first.

#include <cstdint>
#include <memory>
#include <string>

#include "dictionaries/window/TabOuvrages.h"
#include "dictionaries/window/onglets/ImpressionArticle.h"
#include "platform/ui/Geometrie.h"

class CtrlWikipedia;
class EnTeteOuvrage;
class QCRectangleArrierePlan;

namespace plat::web {
struct ErreurWeb;
}  // namespace plat::web

class TabWikipedia : public TabOuvrages,
                     public RepondTailleTexte,
                     public RepondClientRecherche,
                     public RepondImpression {
public:
    // Our pages, in the folder "AffichageDictionnaires".
    static constexpr const char* kPageAttente = "PageAttenteWiki";
    static constexpr const char* kPageAdulte = "PageAdulteWiki";
    static constexpr const char* kPageErreur = "PageErreurWiki";
    // Posted when the page of the work has loaded (object: the tab).
    static constexpr const char* kNotificationRecherche = "NotificationOpDicosRecherche";
    // Posted before a link of the page loads another one (object: the tab):
    // the window archives the current display.
    static constexpr const char* kNotificationArchive = "TexoDicoArchiveEtatCourantNotification";
    static constexpr double kHauteurTitre = 20;
    // The delay between two tries of a scroll position.
    static constexpr int kDelaiEssaiMs = 500;

    explicit TabWikipedia(plat::ui::Rect cadre = plat::ui::Rect{0, 0, 679, 500});
    ~TabWikipedia() override;

    // ---- The outlets.
    plat::web::VueWeb* monWebView = nullptr;
    EnTeteOuvrage* titreOuvrageView = nullptr;
    QCRectangleArrierePlan* monOverlay = nullptr;

    // The protocol registered, the shared cache emptied, private browsing,
    // the selection observed, the waiting page shown.
    void awakeFromNib();

    // ---- The messages of the list of works.
    void prendsOuvrage(CtrlDictionnaires* ctrl) override;
    // The given work, else the current one; nothing without one or for a
    // side-pane work; otherwise its address is loaded.
    void afficheToi(CtrlDictionnaires* ctrl) override;
    void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    // The controller restores its own position (nothing here).
    void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl) override;
    void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl) override;
    bool estEnTrainDeCharger() override;
    void motCliquePourDef(plat::ui::ElementMenu& element) override;

    CtrlWikipedia* ouvrage() const { return monOuvrage; }
    // Loads the page of an address (its escapes undone and given to the
    // work first); the page shown already only gets its scroll position.
    void chargePageWikipedia(const std::string& adresse);
    // The "wikipedia:" URL of the work's address; empty without a work.
    std::string urlDeLOuvrage() const;
    void affichePageAttente();
    // The waiting page switched to its loading display (loaded first when
    // the page shown is not it).
    void debuterChargement();
    void annulerChargement();

    double positionDefilement();
    void prendsPositionDefilement(double y);
    // Scrolls the page at `adresse` to y once it is that tall, trying again
    // every half second while that page stays.
    void prendsPositionDefilement(double y, const std::string& adresse);
    void afficheTitre(const std::string& html);
    void afficheDocument(const std::string& xml);
    plat::ui::Vue* clientRecherche() override;
    void setTextSizeMultiplier(float facteur) override;
    std::string source();
    const std::string& selectionHTML() const { return maSelectionHTML; }
    void setSelectionHTML(const std::string& s) { maSelectionHTML = s; }

    // ---- The web view's events.
    bool decidePolicy(const plat::web::ActionNavigation& action);
    void decidePolicyForNewWindow(const std::string& url);
    void webViewDidFinishLoadForFrame();
    void webViewResourceIdentifier(std::uint64_t id, const std::string& url);
    void webViewResourceDidFinishLoading(std::uint64_t id);
    void webViewResourceDidFailLoading(std::uint64_t id, const plat::web::ErreurWeb& erreur);
    void webViewAChangeSelection();

    // ---- Printing and validation.
    void print() override;
    bool validateMenuItem(const plat::ui::ElementMenu& element) override;
    bool validateToolbarItem(const std::string& identifiant) override;

    // The file URL of one of our pages.
    static std::string urlPage(const char* nom);

private:
    void chargePagePropre(const char* nom);
    void disposeVues();

    CtrlWikipedia* monOuvrage = nullptr;
    std::string maSelectionHTML;
    // The identifier of the request of the page under way or shown.
    std::uint64_t monIdPage = 0;
    std::string monUrlPage;
    // Counts the pages shown: a pending scroll try of an earlier page stops.
    std::uint64_t monNoPage = 0;
    std::unique_ptr<ImpressionArticle> monImpression;
    std::shared_ptr<bool> monVivant = std::make_shared<bool>(true);
    // Expires when the web view goes (its window may go first).
    std::weak_ptr<bool> monJetonVue;
};
