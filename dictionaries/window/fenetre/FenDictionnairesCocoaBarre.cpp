// The dictionaries window's toolbar "dictionnaires" and the menus its
// controller makes in code: the search field's recent-searches template, the
// history menu of the Navigation item, the random-word menu and its button,
// the guides button.
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/AppliElvorin.h"
#include "app/shell/BoutonsMenuBarreOutils.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoSearchField.h"
#include "app/shell/TexoToolbarItem.h"
#include "app/shell/TextesBulles.h"
#include "base/text/UniChaine.h"
#include "controls/FonctionsExportees.h"
#include "dictionaries/window/fenetre/FenDictionnairesCocoa.h"
#include "dictionaries/window/fenetre/InterfaceDictionnaires.h"
#include "dictionaries/window/fenetre/PileOuvrages.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/ChampCombine.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Images.h"
#include "platform/ui/Menu.h"

using plat::ui::ElementBarreOutils;
using plat::ui::Menu;

namespace {

// The numbers of the tool tips in the application's table.
constexpr int kBulleImprimer = 0;
constexpr int kBulleNavigation = 1;
constexpr int kBulleVedette = 4;
constexpr int kBulleVariables = 8;
constexpr int kBulleGuides = 9;
constexpr int kBulleHasard = 13;

// The text is held in a local so that it stays alive until its UTF-8 form has been turned into the
// returned std::string.
std::string Bulle(int n)
{
    const UniChaine u = DonneTexteBulle(n);
    return u.PreteCString(UniChaine::kCodageUTF8);
}

// A menu button of an image and a menu, the size of the image.
std::shared_ptr<DMenuBouton> BoutonImage(const std::string& image, const Menu* menu)
{
    plat::ui::Taille t = plat::ui::Images::Taille(image);
    // One bad dimension replaces both: an image reported as 0 by 20 gives a 32 by 32 button, not
    // 32 by 20, so the frame is never empty.
    if (t.largeur <= 0 || t.hauteur <= 0) t = {32, 32};
    auto bouton = std::make_shared<DMenuBouton>(plat::ui::Rect{0, 0, t.largeur, t.hauteur});
    bouton->MetsImage(ImageBouton{image, t});
    // The button receives its own copy of the menu. Check marks or entries changed later in the
    // original do not reach it.
    if (menu != nullptr) bouton->MetsMenu(CopieMenu(*menu));
    return bouton;
}

}  // namespace

// Runs when an entry of the wildcard menu is chosen, and inserts the text that creeMenus stored in
// that entry.
void FenDictionnairesCocoa::ajouteJoker(const plat::ui::ElementMenu& element)
{
    // The pointer form of any_cast gives null instead of throwing when the object is empty or of
    // another type, so an entry that carries no wildcard does nothing.
    const auto* joker = std::any_cast<std::string>(&element.ObjetRepresente());
    if (joker == nullptr || joker->empty() || monVedette == nullptr || maFenetre == nullptr) return;
    // With a toolbar of labels only, the wildcard goes to the search sheet.
    if (barreTexteSeul()) {
        // The return below is taken even when the sheet could not begin, so the wildcard is
        // dropped then and does not go to the toolbar field.
        if (commenceFeuilletRecherche()) monVedetteFeuillet->insereTexte(*joker);
        return;
    }
    // A field that already has the focus keeps its selection. Otherwise it takes the focus first,
    // and the selection becomes an empty range past the last character: with "mots" in the field,
    // {4, 0}.
    if (maFenetre->PremierRepondeur() != monVedette) {
        maFenetre->PrendsPremierRepondeur(monVedette);
        monVedette->setSelection(PlageTexte{monVedette->stringValue().size(), 0});
    }
    monVedette->insereTexte(*joker);
}

// Must run before creeBarreOutils. The toolbar items copy the menus made here, and the "Gram" and
// "MotHasard" items are left out while their buttons do not exist.
void FenDictionnairesCocoa::creeMenus()
{
    if (monJoker != nullptr)
        if (Menu* m = monJoker->MenuBouton(); m != nullptr)
            for (std::size_t i = 1; i < m->Elements().size(); ++i) {
                plat::ui::ElementMenu& e = *m->Elements()[i];
                // A title without text has no first character to store, so the entry gets neither
                // a wildcard nor an action.
                if (e.Titre().empty()) continue;
                // The first character (an ASCII wildcard, or a whole UTF-8
                // sequence).
                std::size_t n = 1;
                while (n < e.Titre().size() && (static_cast<unsigned char>(e.Titre()[n]) & 0xC0) == 0x80) ++n;
                // A title "* suite" stores "*". If the title begins with the bytes C3 A9, the loop
                // stops at n = 2, because A9 is a continuation byte, and the whole character is
                // stored.
                e.MetsObjetRepresente(e.Titre().substr(0, n));
                // The action captures this without owning it, as do the other actions set in this
                // method, so the controller must outlive the menus and buttons that can still call
                // them.
                e.MetsAction([this](plat::ui::ElementMenu& choisi) { ajouteJoker(choisi); });
            }

    // The search field's recent-searches template (the field's own tags).
    monMenuRecherche = std::make_unique<Menu>("Recherche");
    monMenuRecherche->AjouteElement("Aucune recherche récente", 1003);
    monMenuRecherche->AjouteElement("Recherches récentes", 1000);
    monMenuRecherche->AjouteElement("<les mots vont ici>", 1001);
    monMenuRecherche->AjouteElement("-", 1002);
    monMenuRecherche->AjouteElement("Vider la liste", 1002);

    sMenuNaviguer = std::make_unique<Menu>("Historique");
    auto& precedent = sMenuNaviguer->AjouteElement("Recherche précédente", kTagPrecedent);
    precedent.MetsEquivalentClavier("Left");
    auto& suivant = sMenuNaviguer->AjouteElement("Recherche suivante", kTagSuivant);
    suivant.MetsEquivalentClavier("Right");
    // Both entries share one handler. It receives the chosen element, whose tag, kTagPrecedent or
    // kTagSuivant, gives the direction.
    for (auto* e : {&precedent, &suivant}) {
        e->MetsModificateursEquivalent(plat::ui::kModOption);
        e->MetsAction([this](plat::ui::ElementMenu& choisi) { cmdNaviguer(choisi); });
    }

    sMenuHasard = std::make_unique<Menu>("Découvrir");
    // The tags are the values that choisirMotHasard receives and that cocheMenuHasard compares
    // with monTypeMotHasard, so they must stay in step with that field. The separator has -1,
    // which keeps it apart from the choices.
    for (const auto& [titre, tag] : std::vector<std::pair<const char*, long>>{{"Un mot rare", 4},
                                                                              {"Un pays", 3},
                                                                              {"Une ville", 2},
                                                                              {"Un personnage", 1},
                                                                              {"-", -1},
                                                                              {"N’importe lequel", 0}}) {
        auto& e = sMenuHasard->AjouteElement(titre, tag);
        // The test has to accept 0, the tag of the last entry, which is a real choice. Only the
        // separator goes without an action.
        if (tag >= 0) e.MetsAction([this](plat::ui::ElementMenu& choisi) { choisirMotHasard(choisi.Tag()); });
    }

    // The menu must be complete here, since BoutonImage copies it at once.
    monBoutonHasard = BoutonImage("MotHasard", sMenuHasard.get());
    // A click on the button itself passes -1, a value no selectable entry has, so it can be told
    // from the choice of a type.
    monBoutonHasard->MetsAction([this](plat::ui::Controle&) { choisirMotHasard(-1); });
    // The guides' menu copies the application's; without it the button has
    // none.
    monBoutonGram = std::shared_ptr<DMenuBouton>(CreeBoutonMenuGuides());
    monBoutonGram->MetsAction([this](plat::ui::Controle&) { doCmdGuides(nullptr); });
    if (Menu* guides = monBoutonGram->MenuBouton(); guides != nullptr) brancheGuides(*guides);
    // Comes last because it marks the button's copy of the menu as well, which exists only from
    // here on.
    cocheMenuHasard();
}

// Goes down through the submenus and gives this window's handler to the entries whose represented
// object is the string "doCmdGuides:". Other entries keep the action they have. An entry with a
// submenu is tested too, after its children.
void FenDictionnairesCocoa::brancheGuides(Menu& menu)
{
    for (const auto& e : menu.Elements()) {
        if (Menu* sous = e->SousMenu(); sous != nullptr) brancheGuides(*sous);
        const auto* action = std::any_cast<std::string>(&e->ObjetRepresente());
        if (action != nullptr && *action == "doCmdGuides:")
            e->MetsAction([this](plat::ui::ElementMenu& choisi) { doCmdGuides(&choisi); });
    }
}

// A null element comes from the guides button or its toolbar item, and stands for guide 0.
void FenDictionnairesCocoa::doCmdGuides(const plat::ui::ElementMenu* element)
{
    AppliElvorin* appli = AppliElvorin::DonneInstance();
    if (appli == nullptr) return;
    // Only the last two digits of the tag count: 1205 and 5 both look up command 5.
    const int guide = element != nullptr ? DonneCommandeDeTag(element->Tag() % 100) : 0;
    std::string mot;
    if (monChampRemplacer != nullptr) {
        // The field's text is passed on only if it has an index in the list. Otherwise the first
        // entry is used, and with an empty list the word stays empty.
        if (monChampRemplacer->IndexDuTexte() >= 0)
            mot = monChampRemplacer->Texte();
        else if (!monChampRemplacer->Elements().empty())
            mot = monChampRemplacer->Elements().front();
    }
    appli->OuvreGuidesTexte(guide, UniChaine(mot.c_str(), UniChaine::kCodageUTF8));
}

// Marks two menus because the button holds a copy of its own. With monTypeMotHasard at 3, "Un
// pays" is checked and the other entries are cleared. To be called again whenever that field
// changes.
void FenDictionnairesCocoa::cocheMenuHasard()
{
    for (Menu* m : {sMenuHasard.get(), monBoutonHasard ? monBoutonHasard->MenuBouton() : nullptr})
        if (m != nullptr)
            for (const auto& e : m->Elements()) e->MetsCoche(e->Tag() >= 0 && e->Tag() == monTypeMotHasard);
}

// The order here is the order in which creeBarreOutils inserts the items.
const std::vector<std::string>& FenDictionnairesCocoa::toolbarDefaultItemIdentifiers()
{
    static const std::vector<std::string> ids{"Vedette",   "Joker", "Navigation", "NSToolbarFlexibleSpaceItem",
                                              "MotHasard", "Impr",  "Gram"};
    return ids;
}

// Holds the default identifiers plus two system spacers or separators. A new identifier needs a
// branch in toolbarItemForItemIdentifier as well, unless it begins with "NSToolbar".
const std::vector<std::string>& FenDictionnairesCocoa::toolbarAllowedItemIdentifiers()
{
    static const std::vector<std::string> ids{"Vedette",
                                              "Joker",
                                              "Navigation",
                                              "MotHasard",
                                              "Impr",
                                              "Gram",
                                              "NSToolbarSeparatorItem",
                                              "NSToolbarSpaceItem",
                                              "NSToolbarFlexibleSpaceItem"};
    return ids;
}

// Returns null for an identifier without a branch here, system items included, and for one whose
// view does not exist. Callers must expect that.
std::unique_ptr<ElementBarreOutils> FenDictionnairesCocoa::toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                                        bool pourInsertion)
{
    auto valide = [this](const ElementBarreOutils& e) { return validateToolbarItem(e); };
    // The views stay the window's: an item only refers to them.
    auto vueDe = [](plat::ui::Vue* v) { return std::shared_ptr<plat::ui::Vue>(std::shared_ptr<plat::ui::Vue>(), v); };
    auto copie = [](const Menu* m) { return m != nullptr ? CopieMenu(*m) : nullptr; };
    plat::ui::Vue* contenu = maFenetre != nullptr ? &maFenetre->VueContenu() : nullptr;
    if (identifiant == "Vedette" && monVedette != nullptr)
        return MakeToolbarItem(
            pourInsertion, {}, identifiant, "Recherche", "Recherche", Bulle(kBulleVedette), valide,
            [this](ElementBarreOutils&) { vedetteChangeeDepuisBarre(); }, SetterContenu::MetsVue,
            ContenuElement{vueDe(monVedette), {}}, {}, nullptr);
    if (identifiant == "Joker") {
        plat::ui::Vue* joker = monJoker;
        if (joker == nullptr) return nullptr;
        return MakeToolbarItem(pourInsertion, {}, identifiant, "", "Variables", Bulle(kBulleVariables), valide, {},
                               SetterContenu::MetsVue, ContenuElement{vueDe(joker), {}}, {}, nullptr);
    }
    if (identifiant == "Navigation") {
        // The arrows are found by name in the content view, so the window must be loaded and hold
        // a view called "flechesVue". Otherwise there is no Navigation item.
        plat::ui::Vue* fleches = contenu != nullptr ? interface_dictionnaires::Trouve(*contenu, "flechesVue") : nullptr;
        if (fleches == nullptr) return nullptr;
        return MakeToolbarItem(
            pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, "Historique", "Historique",
            Bulle(kBulleNavigation), valide, [this](ElementBarreOutils&) { cmdNaviguerBouton(true); },
            SetterContenu::MetsVue, ContenuElement{vueDe(fleches), {}}, identifiant, copie(sMenuNaviguer.get()));
    }
    // Unlike the views wrapped by vueDe, this button is passed as a real shared pointer, so the
    // item shares its ownership with the controller.
    if (identifiant == "Gram" && monBoutonGram)
        return MakeToolbarItem(
            pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, "Guides", "Guides", Bulle(kBulleGuides),
            valide, [this](ElementBarreOutils&) { doCmdGuides(nullptr); }, SetterContenu::MetsVue,
            ContenuElement{monBoutonGram, {}}, "IconeGuide", copie(monBoutonGram->MenuBouton()));
    // The only item built from an image name instead of a view, so nothing has to exist
    // beforehand. It is also the only one validateToolbarItem can disable.
    if (identifiant == "Impr")
        return MakeToolbarItem(
            pourInsertion, {}, identifiant, "Imprimer", "Imprimer", Bulle(kBulleImprimer), valide,
            [this](ElementBarreOutils&) { print(); }, SetterContenu::MetsNomImage, ContenuElement{nullptr, "Imprimer"},
            {}, nullptr);
    if (identifiant == "MotHasard" && monBoutonHasard)
        return MakeToolbarItem(
            pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, "Découvrir", "Découvrir",
            Bulle(kBulleHasard), valide, [this](ElementBarreOutils&) { choisirMotHasard(-1); }, SetterContenu::MetsVue,
            ContenuElement{monBoutonHasard, {}}, "MotHasard", copie(sMenuHasard.get()));
    return nullptr;
}

void FenDictionnairesCocoa::creeBarreOutils()
{
    maBarre = std::make_unique<plat::ui::BarreOutils>(kIdBarreOutils);
    maBarre->MetsValidationDelegue([this](const ElementBarreOutils& e) { return validateToolbarItem(e); });
    for (const std::string& id : toolbarDefaultItemIdentifiers()) {
        if (auto element = toolbarItemForItemIdentifier(id, true))
            maBarre->InsereElement(std::move(element));
        else if (id.rfind("NSToolbar", 0) == 0)
            maBarre->InsereElement(std::make_unique<ElementBarreOutils>(id));
    }
}

bool FenDictionnairesCocoa::validateToolbarItem(const ElementBarreOutils& element)
{
    if (element.Identifiant() != "Impr") return true;
    if (!estChargee) return false;
    OngletOuvrage* onglet = maPile != nullptr ? maPile->ongletChoisi() : nullptr;
    // An answer from the chosen tab is final, false included. Only an empty optional, or no tab,
    // leaves the decision to impressionEstActive.
    if (onglet != nullptr)
        if (std::optional<bool> r = onglet->valideImpression(nullptr, element.Identifiant())) return *r;
    return impressionEstActive();
}
