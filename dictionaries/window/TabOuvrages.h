#pragma once
// The base of every tab of the dictionaries window: the messages through
// which the list of works drives a tab (each with its default here, or an
// interface below that a tab answers when it derives from it), and the
// article machinery every article tab shares: the article XML turned into
// HTML by the one compiled style sheet and shown in a web view whose base is
// the folder "AffichageDictionnaires", the links of the article, the double
// clicks and context menu that consult a word, the drags out of an article
// and the header and footer of its printed pages. Each tab is the
// navigation policy and the user-interface delegate of its article views
// (AttacheVueWeb).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/EvenementClavier.h"
#include "platform/ui/Vue.h"
#include "platform/web/DelegueInterfaceWeb.h"
#include "platform/web/VueWeb.h"

class CtrlDictionnaires;
class CtrlDefinitionsLocutions;
class EtatAbstrait;
class IFenDictionnaires;

namespace plat::ui {
class ElementMenu;
}  // namespace plat::ui

class TabOuvrages : public plat::web::DelegueInterfaceWeb {
public:
    // A tab with its identifier, its label and the view it shows (given to
    // the tab stack when the tab is added to it).
    TabOuvrages(std::string identifiant, std::string libelle, std::unique_ptr<plat::ui::Vue> vue);
    ~TabOuvrages() override;
    TabOuvrages(const TabOuvrages&) = delete;
    TabOuvrages& operator=(const TabOuvrages&) = delete;

    const std::string& identifier() const { return identifiant_; }
    const std::string& label() const { return libelle_; }
    // The tab's view (null when it has none).
    plat::ui::Vue* view() const { return vue_; }
    // Hands the view to the tab stack (once; null afterwards).
    std::unique_ptr<plat::ui::Vue> prendsVuePropre() { return std::move(vuePropre_); }

    // The window's controller (not owned).
    IFenDictionnaires* ctrlFen = nullptr;

    // ---- The messages of the list of works, with their defaults.
    // Shows the work's current result.
    virtual void afficheToi(CtrlDictionnaires* ctrl);
    // Copies the tab's options into the controller before it computes.
    virtual void ajusteOptionsDansControleur(CtrlDictionnaires* ctrl);
    // Restores the tab's view from a history state / records it into one.
    virtual void retablisEtat(const EtatAbstrait* etat, CtrlDictionnaires* ctrl);
    virtual void remplisEtat(EtatAbstrait* etat, CtrlDictionnaires* ctrl);
    // The definitions of another word beside the tab's own list.
    virtual void prendsCtrlDefSecondaire(CtrlDefinitionsLocutions* ctrl);
    // True while the tab loads (the list of works shows a spinner).
    virtual bool estEnTrainDeCharger();
    // A word of the article was double-clicked (the item carries it).
    virtual void motCliquePourDef(plat::ui::ElementMenu& element);
    // The work to show from now on (every tab takes one).
    virtual void prendsOuvrage(CtrlDictionnaires* ctrl) = 0;
    // A key with the command modifier offered to the tab's views while it
    // is shown: true when one took it (none does by default).
    virtual bool performKeyEquivalent(const plat::ui::EvenementClavier& e);

    // ---- Articles.
    // The article's HTML loaded into the view, relative to the folder
    // "AffichageDictionnaires" (an article that does not transform shows an
    // empty page).
    static void afficheXMLDansWebView(plat::web::VueWeb& vue, const std::string& xml);
    // The article XML (UTF-8) as HTML through the one compiled style sheet;
    // empty when the sheet, the article or the transformation fails (one log
    // line). Parsed without network access nor external entities, applied
    // with no file read or written and no network.
    static std::string appliqueDicosElvorinXSLT(const std::string& xml);
    // The folder "AffichageDictionnaires" and its file URL (with its
    // closing slash), the base of every article.
    static std::string dossierAffichage();
    static std::string urlBaseAffichage();
    // Where the folder is (tests and the installed program; empty: the
    // source tree's); the sheet is compiled again at its next use.
    static void MetsDossierAffichage(const std::string& dossier);

    // The web preferences of the article views: the dictionaries' font the
    // window publishes under this identifier.
    static constexpr const char* kPreferencesArticles = "Elvorin.definitions";
    // Makes the tab the policy and delegate of an article view; the tab
    // leaves the views still alive when it goes. A view that names no web
    // preferences of its own takes the article views' ones.
    void AttacheVueWeb(plat::web::VueWeb& vue);
    void DetacheVueWeb(plat::web::VueWeb& vue);
    // The navigation policy of the article views (true: the view loads).
    bool decidePolicyForNavigationAction(plat::web::VueWeb& vue, const plat::web::ActionNavigation& action);

    // The web view's delegate.
    void webViewMouseDidMoveOverElement(plat::web::VueWeb& vue, const plat::web::ElementWeb& element,
                                        unsigned modificateurs) override;
    plat::web::ElementsMenuWeb webViewContextMenuItemsForElement(plat::web::VueWeb& vue,
                                                                 const plat::web::ElementWeb& element,
                                                                 plat::web::ElementsMenuWeb defauts) override;
    unsigned webViewDragSourceActionMaskForPoint(plat::web::VueWeb& vue, plat::ui::Point point) override;
    void webViewWillPerformDragSourceAction(plat::web::VueWeb& vue, unsigned action, plat::ui::Point point,
                                            plat::ui::PressePapiers& pressePapiers) override;
    double webViewHeaderHeight(plat::web::VueWeb& vue) override;
    double webViewFooterHeight(plat::web::VueWeb& vue) override;
    void webViewDrawHeaderInRect(plat::web::VueWeb& vue, plat::ui::ContexteDessin& c,
                                 const plat::ui::Rect& rect) override;
    void webViewDrawFooterInRect(plat::web::VueWeb& vue, plat::ui::ContexteDessin& c,
                                 const plat::ui::Rect& rect) override;

    // The consultation items of a text (white space reduced, cut after five
    // spaces): the definitions (tag 1), then the active work (tag 0) when
    // its title differs; none for an empty text.
    void ajouteElementsMenu(plat::web::ElementsMenuWeb& elements, const std::u16string& chaine);
    // Posts "TexoDicoMotsRemplacementNotification" with the tab as object.
    void afficheMotRemplacement();

    // Whether the first click of the current click sequence followed a link.
    bool simpleClicDejaTraite() const { return simpleClicDejaTraite_; }
    // Whether the tab is the encyclopedia's (its printed footer hides the
    // copyright line).
    void MetsEstEncyclopedie(bool oui) { estEncyclopedie_ = oui; }

private:
    std::string identifiant_;
    std::string libelle_;
    std::unique_ptr<plat::ui::Vue> vuePropre_;
    plat::ui::Vue* vue_ = nullptr;
    // The article views and their tokens (a view may go first).
    std::vector<std::pair<plat::web::VueWeb*, std::weak_ptr<bool>>> vuesWeb_;
    bool simpleClicDejaTraite_ = false;
    bool estEncyclopedie_ = false;
};

// ---- The messages a tab answers when it derives from their interface.

// A link of the article was clicked: the text after "texodico:", or the
// whole "wikipedia:" URL, its escapes decoded.
class RepondLienCliquay {
public:
    virtual ~RepondLienCliquay() = default;
    virtual void webViewLienCliquay(plat::web::VueWeb& vue, const std::u16string& lien) = 0;
};

// The tab handles a double click itself (true when it did).
class RepondDoubleCliquay {
public:
    virtual ~RepondDoubleCliquay() = default;
    virtual bool webViewDoubleCliquay(plat::web::VueWeb& vue) = 0;
};

// The tab's own context menu items (nullopt: the default ones).
class RepondMenuContextuel {
public:
    virtual ~RepondMenuContextuel() = default;
    virtual std::optional<plat::web::ElementsMenuWeb> webViewMenuContextuel(const plat::web::ElementWeb& element) = 0;
};

// The text size factor of the tab's views.
class RepondTailleTexte {
public:
    virtual ~RepondTailleTexte() = default;
    virtual void setTextSizeMultiplier(float facteur) = 0;
};

// The tab's options saved when the stack goes (synonyms, lists).
class RepondSauvegardePreferences {
public:
    virtual ~RepondSauvegardePreferences() = default;
    virtual void sauvegardePreferences() = 0;
};

// The tab's panels built when the stack is loaded (conjugation).
class RepondAjoutePanneaux {
public:
    virtual ~RepondAjoutePanneaux() = default;
    virtual void ajoutePanneaux() = 0;
};

// The analogies' tab: the secondary locutions controller.
class RepondCtrlLocSecondaire {
public:
    virtual ~RepondCtrlLocSecondaire() = default;
    virtual void prendsCtrlLocSecondaire(CtrlDefinitionsLocutions* ctrl) = 0;
};

// The view the find panel searches.
class RepondClientRecherche {
public:
    virtual ~RepondClientRecherche() = default;
    virtual plat::ui::Vue* clientRecherche() = 0;
};

// The disclosure button of the tabs that have one.
class RepondDevoileur {
public:
    virtual ~RepondDevoileur() = default;
    virtual bool devoileurOuvert() = 0;
    virtual bool devoileurActif() = 0;
    virtual void basculeDevoileur() = 0;
};

// Printing the tab and enabling the print commands.
class RepondImpression {
public:
    virtual ~RepondImpression() = default;
    virtual void print() = 0;
    virtual bool validateMenuItem(const plat::ui::ElementMenu& element) = 0;
    virtual bool validateToolbarItem(const std::string& identifiant) = 0;
};
