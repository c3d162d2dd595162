// The guides window's toolbar "toolbar.guides", its history menu and arrows,
// the validation of its items and menu items, its keys (the history on
// Alt+Left / Alt+Right, the keyboard fallback into the search field, the
// "Ouvrages" menu's history keys while the window is key) and its commands
// towards the other tools.
//
// History moves never add an item: the list moves, then its current item
// is shown as it was (its file, its highlight) through the window's own
// load; the synchronisation at the load's end selects its row.
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/corrector/IAppliCorrecteur.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/BoutonsMenuBarreOutils.h"
#include "app/shell/ClientRechercheWeb.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/DPanneauRecherche.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoToolbarItem.h"
#include "app/shell/TextesBulles.h"
#include "base/text/UniChaine.h"
#include "controls/FonctionsExportees.h"
#include "guides/window/ArticleGuideWebHistoryItem.h"
#include "guides/window/FenGuides.h"

#include <algorithm>
#include <functional>
#include "platform/foundation/Paquet.h"
#include "platform/ui/BarreMenus.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/EvenementClavier.h"
#include "platform/ui/PressePapiers.h"

using plat::ui::ElementBarreOutils;
using plat::ui::Menu;

namespace {

// The numbers of the tool tips in the application's table.
constexpr int kBulleImprimer = 0;
constexpr int kBulleNavigation = 1;
constexpr int kBulleDico = 2;
constexpr int kBulleVedette = 4;
// The settings panel of the guides.
constexpr int kPanneauGuides = 17;

// The tip stays in a local while its bytes are read: the borrowed pointer is copied into the
// returned string before the UniChaine goes away. A null pointer becomes an empty string, since
// building a std::string from null is undefined.
std::string Bulle(int n)
{
    const UniChaine u = DonneTexteBulle(n);
    const char* utf8 = u.PreteCString(UniChaine::kCodageUTF8);
    return utf8 != nullptr ? utf8 : "";
}

std::string Localise(const std::string& cle)
{
    return plat::Paquet::Principal().ChaineLocalisee(cle, cle);
}

// The pointer form of any_cast gives null instead of throwing when the item holds nothing or
// another type. The entries of the arrows' menus hold a history item, for instance, so they read
// as having no action name.
std::string ActionDe(const plat::ui::ElementMenu& e)
{
    const auto* action = std::any_cast<std::string>(&e.ObjetRepresente());
    return action != nullptr ? *action : std::string();
}

}  // namespace

// The title is compared as written, without Localise. The result is borrowed from the menu bar and
// is null when no menu has that title, so callers test it before use.
plat::ui::Menu* FenGuides::menuOuvrages()
{
    for (const auto& m : plat::ui::BarreMenus::Principale().Menus())
        if (m != nullptr && m->Titre() == "Ouvrages") return m.get();
    return nullptr;
}

// The order matters. Views and menus are built first, because toolbarItemForItemIdentifier gives
// nothing for an item whose view is still null. The bar is then filled, attached and validated,
// and the key filter and the observers come last.
void FenGuides::ConstruisBarreEtMenus()
{
    // The history menu of the "Navigation" item.
    sMenuNaviguer_ = std::make_unique<Menu>(Localise("Historique"));
    // Both items share one action, which reads the tag of the chosen item and leaves the direction
    // to cmdNaviguerTag. A tag other than these two would move nothing.
    for (const auto& [titre, tag, touche] : {std::tuple{"Article précédente", kTagReculer, plat::ui::kToucheGauche},
                                             std::tuple{"Article suivante", kTagAvancer, plat::ui::kToucheDroite}}) {
        plat::ui::ElementMenu& e = sMenuNaviguer_->AjouteElement(Localise(titre), tag);
        e.MetsObjetRepresente(std::string("cmdNaviguer:"));
        e.MetsEquivalentClavier(touche);
        e.MetsModificateursEquivalent(plat::ui::kModOption);
        e.MetsAction([this](plat::ui::ElementMenu& choisi) { cmdNaviguerTag(choisi.Tag()); });
    }

    // The arrows, disabled, each with its (empty) menu.
    flechesVue_ = std::make_shared<plat::ui::Vue>(plat::ui::Rect{0, 0, 58, 28});
    flechesVue_->MetsIdentifiant("flechesVue");
    // Each arrow is 28 wide: the first covers 0 to 28, the second 30 to 58, which leaves a gap of
    // 2 and ends at the view's width of 58. A change to one of these numbers calls for the others
    // to follow.
    auto fleche = [this](const char* id, const char* titre, const char* menu, double x, bool arriere) {
        auto& b = flechesVue_->AjouteNouvelle<DMenuBouton>(plat::ui::Rect{x, 0, 28, 28});
        b.MetsIdentifiant(id);
        b.MetsTitre(titre);
        b.MetsMenu(std::make_unique<Menu>(menu));
        b.MetsAction([this, arriere](plat::ui::Controle&) {
            cmdNaviguer(arriere ? SensNavigation::Reculer : SensNavigation::Avancer);
        });
        // An arrow starts disabled because its menu is empty; reconstruireMenuHistorique fills the
        // menu and sets the state from the history list.
        b.MetsActif(false);
        // The window keeps its own reference beside the view's.
        return std::shared_ptr<DMenuBouton>(flechesVue_, &b);
    };
    // These pointers share the ownership count of flechesVue_, not one of their own: holding an
    // arrow keeps the whole view alive, and the view remains the owner of the button.
    flecheGauche_ = fleche("flecheGauche", "<", "Arriere", 0, true);
    flecheDroite_ = fleche("flecheDroite", ">", "Avant", 30, false);

    // The search field of the "Vedette" item.
    vedetteVue_ = std::make_shared<TexoSearchField>(plat::ui::Rect{0, 0, 200, 23});
    vedetteVue_->MetsIdentifiant("vedette");
    vedetteVue_->setDelegate(&delegueVedette_);
    // The text is copied to a local so that its address stays valid for the whole call. The action
    // of the "Vedette" toolbar item calls the same method with null instead of a text.
    vedetteVue_->MetsAction([this](plat::ui::Controle&) {
        const std::string texte = vedetteVue_->stringValue();
        vedetteChangee(&texte);
    });
    // The new field starts with the text already held in vedette_, so the two agree from the
    // start.
    vedetteVue_->setStringValue(vedette_);

    // The dictionaries button: its menu copies the application's
    // "Dictionnaires" submenu, each item opening its dictionary.
    monBoutonDico_ = std::shared_ptr<DMenuBouton>(BoutonMenuDictionnaires());
    // A click on the button itself has no chosen item and passes null. The loop below gives the
    // menu's items an action that passes the item, from which doCmdDictionnaire takes the command.
    monBoutonDico_->MetsAction([this](plat::ui::Controle&) { doCmdDictionnaire(nullptr); });
    if (Menu* m = monBoutonDico_->MenuBouton(); m != nullptr)
        for (const auto& e : m->Elements())
            e->MetsAction([this](plat::ui::ElementMenu& choisi) { doCmdDictionnaire(&choisi); });

    maBarre_ = std::make_unique<plat::ui::BarreOutils>(kIdBarreOutils);
    maBarre_->MetsValidationDelegue([this](const ElementBarreOutils& e) { return validateToolbarItem(e); });
    for (const std::string& id : toolbarDefaultItemIdentifiers()) {
        // An identifier without an item of the window's own is kept when it starts with
        // "NSToolbar", as "NSToolbarFlexibleSpaceItem" does, and becomes a plain element. Any
        // other one is left out of the bar without an error.
        if (auto element = toolbarItemForItemIdentifier(id, true))
            maBarre_->InsereElement(std::move(element));
        else if (id.rfind("NSToolbar", 0) == 0)
            maBarre_->InsereElement(std::make_unique<ElementBarreOutils>(id));
    }
    fenetre_->MetsBarreOutils(maBarre_.get());
    maBarre_->ValideElements();

    fenetre_->MetsFiltreTouches([this](const plat::ui::EvenementClavier& e) { return filtreTouches(e); });
    auto& centre = plat::CentreNotifications::ParDefaut();
    // The refresh is observed from any sender, while the two key notifications are limited to this
    // window, so that another window becoming key does not change the "Ouvrages" menu through this
    // object.
    observations_.push_back(centre.AjouteObservateur(kNotificationRafraichir, nullptr,
                                                     [this](const plat::Notification&) { rafraichisToi(); }));
    observations_.push_back(centre.AjouteObservateur(plat::ui::Fenetre::kNotificationDevientCle, fenetre_.get(),
                                                     [this](const plat::Notification&) { windowDidBecomeKey(); }));
    observations_.push_back(centre.AjouteObservateur(plat::ui::Fenetre::kNotificationQuitteCle, fenetre_.get(),
                                                     [this](const plat::Notification&) { windowDidResignKey(); }));
}

const std::vector<std::string>& FenGuides::toolbarDefaultItemIdentifiers()
{
    // The bar is filled in the order of this list. The list is static because a reference to it is
    // returned.
    static const std::vector<std::string> ids{"Vedette", "Navigation", "NSToolbarFlexibleSpaceItem", "Impr", "Dico"};
    return ids;
}

// Every default identifier is in this list as well; keep it so when adding an item to the default
// bar.
const std::vector<std::string>& FenGuides::toolbarAllowedItemIdentifiers()
{
    static const std::vector<std::string> ids{"Vedette",
                                              "Navigation",
                                              "Impr",
                                              "Dico",
                                              "NSToolbarSeparatorItem",
                                              "NSToolbarSpaceItem",
                                              "NSToolbarFlexibleSpaceItem"};
    return ids;
}

// Returns null for an unknown identifier and for an item whose view is not built yet; the caller
// then decides what to insert. "Impr" shows an image and needs no view, so it is available at any
// time.
std::unique_ptr<ElementBarreOutils> FenGuides::toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                            bool pourInsertion)
{
    auto valide = [this](const ElementBarreOutils& e) { return validateToolbarItem(e); };
    // The item gets its own copy of the menu, so the original stays with the window or with the
    // button. A null menu stays null.
    auto copie = [](const Menu* m) { return m != nullptr ? CopieMenu(*m) : nullptr; };
    // The search field's item: its action is the search's.
    if (identifiant == "Vedette" && vedetteVue_ != nullptr)
        return MakeToolbarItem(
            pourInsertion, {}, identifiant, Localise("Recherche"), Localise("Recherche"), Bulle(kBulleVedette), valide,
            [this](ElementBarreOutils&) { vedetteChangee(nullptr); }, SetterContenu::MetsVue,
            ContenuElement{vedetteVue_, {}}, {}, nullptr);
    if (identifiant == "Navigation" && flechesVue_ != nullptr)
        return MakeToolbarItem(
            pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, Localise("Historique"),
            Localise("Historique"), Bulle(kBulleNavigation), valide,
            [this](ElementBarreOutils&) { cmdNaviguer(SensNavigation::Reculer); }, SetterContenu::MetsVue,
            ContenuElement{flechesVue_, {}}, {}, copie(sMenuNaviguer_.get()));
    if (identifiant == "Dico" && monBoutonDico_ != nullptr)
        return MakeToolbarItem(
            pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, Localise("Dictionnaires"),
            Localise("Dictionnaires"), Bulle(kBulleDico), valide,
            [this](ElementBarreOutils&) { doCmdDictionnaire(nullptr); }, SetterContenu::MetsVue,
            ContenuElement{monBoutonDico_, {}}, "IconeDictionnaire", copie(monBoutonDico_->MenuBouton()));
    // Printing is the article's: the item's action joins it there.
    if (identifiant == "Impr")
        return MakeToolbarItem(
            pourInsertion, {}, identifiant, Localise("Imprimer"), Localise("Imprimer"), Bulle(kBulleImprimer), valide,
            [this](ElementBarreOutils&) { print(); }, SetterContenu::MetsNomImage, ContenuElement{nullptr, "Imprimer"},
            {}, nullptr);
    return nullptr;
}

// The search tab shows a list and no article, so printing is off there, and also as long as there
// are no tabs. The toolbar and the menus both ask here, which keeps their states equal.
bool FenGuides::impressionEstActive() const
{
    return onglets_ != nullptr && onglets_->IndexChoisi() != onglets_->IndexDIdentifiant(kOngletRecherche);
}

// The print item is the one that can be disabled. It stays enabled while the window is missing or
// hidden, and follows the chosen tab once the window is on show.
bool FenGuides::validateToolbarItem(const ElementBarreOutils& element) const
{
    if (element.Identifiant() != "Impr") return true;
    if (fenetre_ == nullptr || !fenetre_->EstVisible()) return true;
    return impressionEstActive();
}

// Printing is answered first, before the web view is used. The tag then decides for history and
// paste items, and the action name for the favourites. Items with tag 0 and an action not listed
// here are enabled.
bool FenGuides::validateMenuItem(const std::string& action, const plat::ui::ElementMenu& element) const
{
    if (action == "print:" || action == "runPageLayout:") return impressionEstActive();
    const plat::web::ListeRetourAvant& liste = web_->ListeElements();
    switch (element.Tag()) {
        case kTagReculer: return liste.PeutReculer();
        case kTagAvancer: return liste.PeutAvancer();
        case kTagColler: return plat::ui::PressePapiers::General().Chaine().has_value();
        default: break;
    }
    if (action == "toggleElementActuelFavori:") return valideCommandeFavori(CommandeFavori::Basculer, nullptr);
    if (action == "ajouteAuxFavoris:") return valideCommandeFavori(CommandeFavori::Ajouter, nullptr);
    if (action == "retireDesFavoris:") return valideCommandeFavori(CommandeFavori::Retirer, nullptr);
    return true;
}

void FenGuides::DelegueVedette::controlTextDidChange()
{
    fen_.controlTextDidChange(fen_.vedetteVue_->stringValue());
}

// vedette_ is updated on every call, but the field is written only when its text differs, so a
// text that came from the field is not put back into it.
void FenGuides::MetsTexteVedette(const std::string& texte)
{
    vedette_ = texte;
    if (vedetteVue_ != nullptr && vedetteVue_->stringValue() != texte) vedetteVue_->setStringValue(texte);
}

// ---- Keys

bool FenGuides::filtreTouches(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    // Other modifier bits are dropped before the comparison, which is exact: Option+Left moves the
    // history, Option+Shift+Left does not.
    const unsigned mods = e.modificateurs & (kModMajuscule | kModControle | kModOption | kModCommande);
    if (mods == kModOption && (e.caracteres == kToucheGauche || e.caracteres == kToucheDroite)) {
        cmdNaviguerTouche(e.caracteres);
        return true;
    }
    // A key the fallback would not take goes the window's way; another is
    // offered to the views once, then to the fallback.
    if (!EstPourLaRecherche(e)) return false;
    // The order of the two calls keeps a key from being used twice: noResponderFor runs only when
    // Touche reports that no view took it.
    return fenetre_->Touche(e.caracteres) || noResponderFor(e);
}

// Shift and Option are accepted because they help to type characters. "é" is the bytes C3 A9: the
// first passes the range test, the second is a continuation byte, so n is 2, the full size. A key
// name such as "Tab" stops at n = 1 of 3 and is refused, as is an empty string. The cast to
// unsigned char matters, since a signed C3 would be negative.
bool FenGuides::EstPourLaRecherche(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    if ((e.modificateurs & (kModCommande | kModControle)) != 0) return false;
    // One printable character (a UTF-8 sequence), not a key's name nor
    // Return.
    const unsigned char c0 = e.caracteres.empty() ? 0 : static_cast<unsigned char>(e.caracteres[0]);
    std::size_t n = 1;
    while (n < e.caracteres.size() && (static_cast<unsigned char>(e.caracteres[n]) & 0xC0) == 0x80) ++n;
    return c0 >= 0x20 && c0 != 0x7F && n == e.caracteres.size();
}

// The test is repeated here so that the method holds its rule when called without filtreTouches.
// In text-only mode the sheet must open before the key is typed into it; if it does not open, the
// key is reported as not taken.
bool FenGuides::noResponderFor(const plat::ui::EvenementClavier& e)
{
    using namespace plat::ui;
    if (!EstPourLaRecherche(e)) return false;
    if (maBarre_ != nullptr && maBarre_->ModeAffichage() == ModeAffichageBarre::TexteSeul) {
        // No search field on show: the search sheet takes the key, in
        // place of the field's text it starts with (all selected).
        if (!commenceFeuilletRecherche()) return false;
        vedetteFeuillet_->tapeTexte(e.caracteres);
        return true;
    }
    // The field takes the key as typed: its change searches.
    fenetre_->PrendsPremierRepondeur(vedetteVue_.get());
    vedetteVue_->tapeTexte(e.caracteres);
    return true;
}

// A filled mesElementsMenus_ means the items are already in place, so a second call adds nothing.
// retireElementsMenus must empty the list before they can be added again.
void FenGuides::installeElementsMenus()
{
    Menu* ouvrages = menuOuvrages();
    if (ouvrages == nullptr || !mesElementsMenus_.empty()) return;
    bool historique = false;
    // When the menu already has history items, from whatever source, the two below are not added;
    // windowDidBecomeKey then sets the keys on the existing ones.
    for (const auto& e : ouvrages->Elements()) historique = historique || ActionDe(*e) == "cmdNaviguer:";
    // A null title makes a separator, which is recorded for removal but gets neither action nor
    // validation. The command is moved into the item's own action, because this lambda and its
    // references end with the method.
    auto ajoute = [&](const char* titre, const std::string& action, long tag, std::function<void()> commande) {
        plat::ui::ElementMenu& e = ouvrages->AjouteElement(titre == nullptr ? "-" : Localise(titre), tag);
        mesElementsMenus_.push_back(&e);
        if (titre == nullptr) return;
        e.MetsObjetRepresente(action);
        e.MetsAction([commande = std::move(commande)](plat::ui::ElementMenu&) { commande(); });
        plat::ui::ElementMenu* moi = &e;
        // Validation receives a const item, so the title is changed through the captured pointer.
        // valideCommandeFavori fills the title even when it refuses the command, so the item never
        // ends up with an empty one.
        e.MetsValidationCible([this, moi, action](const plat::ui::ElementMenu&) {
            if (action == "toggleElementActuelFavori:") {
                std::string titre;
                const bool actif = valideCommandeFavori(CommandeFavori::Basculer, &titre);
                moi->MetsTitre(titre);
                return actif;
            }
            return validateMenuItem(action, *moi);
        });
    };
    ajoute(nullptr, {}, 0, {});
    if (!historique) {
        ajoute("Article précédente", "cmdNaviguer:", kTagReculer, [this] { cmdNaviguerTag(kTagReculer); });
        ajoute("Article suivante", "cmdNaviguer:", kTagAvancer, [this] { cmdNaviguerTag(kTagAvancer); });
    }
    ajoute("Ajouter aux favoris", "toggleElementActuelFavori:", 0, [this] { toggleElementActuelFavori(); });
    ajoute("Afficher les favoris", "montreLesFavoris:", 0, [this] { montreLesFavoris(); });
    ajoute("Agrandir le texte", "zoomAugmenter:", 0, [this] { zoomAugmenter(); });
    ajoute("Réduire le texte", "zoomDiminuer:", 0, [this] { zoomDiminuer(); });
    ajoute("Taille normale du texte", "zoomDefaut:", 0, [this] { zoomDefaut(); });
}

// The walk goes from the last index down, since a removal shifts the items after it. Only items
// recorded by installeElementsMenus go, and the list is cleared even if the menu is no longer
// found, because its pointers must not outlive the items.
void FenGuides::retireElementsMenus()
{
    Menu* ouvrages = menuOuvrages();
    if (ouvrages != nullptr)
        for (std::size_t i = ouvrages->Elements().size(); i-- > 0;)
            if (std::find(mesElementsMenus_.begin(), mesElementsMenus_.end(), ouvrages->Elements()[i].get()) !=
                mesElementsMenus_.end())
                ouvrages->RetireElement(i);
    mesElementsMenus_.clear();
}

// The items are installed before the keys are set, so that history items just added get their
// arrow like those already in the menu.
void FenGuides::windowDidBecomeKey()
{
    if (AppliElvorin* appli = AppliElvorin::DonneInstance(); appli != nullptr) appli->ReprendsTexteurDuModule(this);
    installeElementsMenus();
    if (Menu* ouvrages = menuOuvrages(); ouvrages != nullptr)
        for (const auto& e : ouvrages->Elements()) {
            if (ActionDe(*e) != "cmdNaviguer:") continue;
            e->MetsEquivalentClavier(e->Tag() == kTagReculer ? plat::ui::kToucheGauche : plat::ui::kToucheDroite);
            e->MetsModificateursEquivalent(plat::ui::kModOption);
        }
}

// The window's own items are removed first; the loop then clears the arrows from the items that
// remain, so that they no longer answer once another window is key.
void FenGuides::windowDidResignKey()
{
    retireElementsMenus();
    if (Menu* ouvrages = menuOuvrages(); ouvrages != nullptr)
        for (const auto& e : ouvrages->Elements())
            if (e->EquivalentClavier() == plat::ui::kToucheGauche ||
                e->EquivalentClavier() == plat::ui::kToucheDroite) {
                e->MetsEquivalentClavier("");
                e->MetsModificateursEquivalent(0);
            }
}

// ---- Commands

std::string FenGuides::texteCommande() const
{
    // The selection in the page wins over the searched text. Line feeds become spaces, so a
    // selection over two lines, "mot" and "clé", is passed on as "mot clé".
    std::string texte = web_->Selection();
    if (texte.empty()) texte = vedette_;
    for (char& c : texte)
        if (c == '\n') c = ' ';
    return texte;
}

void FenGuides::actionPanneauRecherche(long tag)
{
    DPanneauRecherche& panneau = DPanneauRecherche::panneauRecherche();
    if (tag == 1) {
        // The client is created on the first use with this tag and reused afterwards. Other tags
        // leave the panel's client as it is.
        if (rechercheArticle_ == nullptr) rechercheArticle_ = std::make_unique<ClientRechercheWeb>(*web_);
        panneau.initialisePourClient(rechercheArticle_.get());
    }
    panneau.actionPanneauRecherche(DPanneauRecherche::Expediteur{tag, false, false});
}

void FenGuides::cmdReglages()
{
    if (IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance(); appli != nullptr)
        appli->PrepareMoteur(kPanneauGuides);
}

// The sender is the chosen menu item, or null for a click on the button or the toolbar item.
// Without an application object the command does nothing.
void FenGuides::doCmdDictionnaire(const plat::ui::ObjetUI* sender)
{
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    const std::string texte = texteCommande();
    appli->OuvreDictionnairesSurMot(DonneCommandeDeMenu(sender), UniChaine(texte.c_str(), UniChaine::kCodageUTF8),
                                    nullptr, nullptr, 0, 0);
}

void FenGuides::doCmdDicoPersonnel()
{
    IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
    if (appli == nullptr) return;
    const std::string texte = texteCommande();
    const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
    // The bytes are borrowed from u, which therefore has to live until the call is over. When no
    // MacRoman text is available, an empty string is passed instead of null.
    const char* macRoman = u.PreteCString(UniChaine::kCodageMacRoman);
    appli->AjouteMotAuDicoPerso(macRoman != nullptr ? macRoman : "", 0, 0, 0, 0, 4, 0);
}

void FenGuides::rafraichisToi()
{
    fenetre_->MetsTitre(ctrl_.DonneTitreFenetre());
}
