// The corrector window's toolbar, the validation of its items and menus,
// and the one routine that builds every menu of correction commands.

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAppliCorrecteur.h"
#include "app/corrector/window/ArborescenceDesPrismes.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/ItemPrisme.h"
#include "app/corrector/window/PanneauDetailsView.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "app/shell/BoutonsMenuBarreOutils.h"
#include "app/shell/CopieMenu.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DMenuBouton.h"
#include "app/shell/TexoToolbarItem.h"
#include "app/shell/TextesBulles.h"
#include "base/text/UniChaine.h"
#include "controls/FonctionsExportees.h"
#include "platform/foundation/Paquet.h"
#include "platform/ui/BarreOutils.h"
#include "platform/ui/Controle.h"
#include "platform/ui/ElementBarreOutils.h"
#include "platform/ui/Images.h"
#include "platform/ui/Menu.h"
#include "settings/Prefs.h"

namespace {

using plat::ui::ElementBarreOutils;
using plat::ui::ElementMenu;
using plat::ui::Menu;
using C = CtrlCorrecteur;

// The window whose actions the shared context menu holds now (main thread).
FenCorrecteurCocoa* gProprietaireMenuPartage = nullptr;

// The borrowed character buffer is copied into the returned string, so the result does not depend
// on the life of s.
std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Writes one to three bytes, enough for codes up to 0xFFFF, the most that the four digits read by
// LisEchappements can give. 0xE9 is written as C3 A9.
void AjouteUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A default value: each backslash, "U" and four hexadecimal digits is the
// character of that code.
std::string LisEchappements(const std::string& s)
{
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        // Six characters are needed from i on, hence the test on i + 5. A shorter tail fails it
        // and is copied as it stands.
        if (s[i] == '\\' && i + 5 < s.size() + 0 && s[i + 1] == 'U') {
            unsigned code = 0;
            bool ok = true;
            for (size_t k = i + 2; k < i + 6; ++k) {
                const char h = s[k];
                // Each digit pushes the earlier ones up by four bits: 00E9 goes through 0, 0, 0xE
                // and 0xE9.
                code <<= 4;
                if (h >= '0' && h <= '9')
                    code |= static_cast<unsigned>(h - '0');
                else if (h >= 'A' && h <= 'F')
                    code |= static_cast<unsigned>(h - 'A' + 10);
                else if (h >= 'a' && h <= 'f')
                    code |= static_cast<unsigned>(h - 'a' + 10);
                else
                    ok = false;
            }
            // One bad digit leaves the whole sequence undecoded; its characters are then copied
            // one at a time.
            if (ok) {
                AjouteUtf8(r, code);
                // Five here and one from the loop step over the six characters just decoded.
                i += 5;
                continue;
            }
        }
        r += s[i];
    }
    return r;
}

// The bundle is built at the first call and kept for the rest of the run. Its path is fixed at
// build time when the macro is defined.
plat::Paquet& PaquetFenetre()
{
#ifdef ELVORIN_RESSOURCES_CORRECTEUR
    static plat::Paquet paquet(ELVORIN_RESSOURCES_CORRECTEUR);
#else
    static plat::Paquet paquet("");
#endif
    return paquet;
}

std::string ActionDe(const ElementMenu& e)
{
    // The pointer form of any_cast gives null instead of throwing when the entry holds nothing, as
    // a separator does. The stored type must be exactly std::string, which is why the menu code
    // wraps each action name in one: a bare literal would not be found.
    if (const auto* nom = std::any_cast<std::string>(&e.ObjetRepresente())) return *nom;
    return {};
}

void VideMenu(Menu& menu)
{
    while (!menu.Elements().empty()) menu.RetireElement(menu.Elements().size() - 1);
}

bool Contient(const std::string& s, const char* mot)
{
    return s.find(mot) != std::string::npos;
}

void RemplaceTout(std::string& s, const std::string& de, const std::string& vers)
{
    // The search goes on after the inserted text, so a replacement that contains the searched word
    // is not replaced again. The searched word must not be empty, since an empty one is found at
    // every position.
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + vers.size())) s.replace(p, de.size(), vers);
}

// The arrow function keys as menu key equivalents.
const std::string kFlecheGauche = "\uF702";
const std::string kFlecheDroite = "\uF703";

}  // namespace

// ---- Texts and colours

std::string FenCorrecteurCocoa::Localise(const std::string& cle, const std::string& defaut)
{
    // A marker no real text would equal tells a missing key from a translation identical to its
    // key. The main bundle is asked first, then the window's, then the default is decoded, and
    // with an empty default the key itself is returned.
    static const std::string kAbsent = "\x01";
    std::string r = plat::Paquet::Principal().ChaineLocalisee(cle, kAbsent);
    if (r != kAbsent) return r;
    r = PaquetFenetre().ChaineLocalisee(cle, kAbsent);
    if (r != kAbsent) return r;
    return defaut.empty() ? cle : LisEchappements(defaut);
}

// The texts are localised once, at the first call, and the vector is not changed afterwards, so
// the references handed out stay valid.
const FenCorrecteurCocoa::TexteOutil& FenCorrecteurCocoa::TexteDOutil(Outil outil)
{
    static const std::vector<TexteOutil> textes = [] {
        struct Source {
            const char* cle;
            const char* defaut;
            int aide;
        };
        // The rows are indexed by the value of Outil, so their order must follow the enumeration;
        // a tool inserted in one has to be inserted at the same place in the other. The spaces in
        // some keys belong to them, as the lookup uses the key exactly as written.
        static constexpr Source sources[] = {
            {"Corriger", "", 41},
            {"Retablir ", "R\\U00E9tablir", 42},
            {" Ignorer  ", "", 44},
            {"Reactiver", "R\\U00E9activer", 45},
            {"Ajouter", "", 46},
            {"Naviguer", "", 47},
            {"Reglages", "R\\U00E9glages", 48},
            {"Dictionnaires", "", 2},
            {"Guides", "", 49},
            {"Imprimer", "", 0},
        };
        std::vector<TexteOutil> v;
        for (const Source& s : sources) v.push_back({Localise(s.cle, s.defaut), Utf8(DonneTexteBulle(s.aide))});
        return v;
    }();
    return textes[static_cast<size_t>(outil)];
}

plat::ui::Couleur FenCorrecteurCocoa::couleurTexteSorte(int sorte)
{
    // Components are given on a scale of 0 to 65535 and brought to 0 to 1: 32000 becomes about
    // 0.49.
    auto c = [](double r, double v, double b) { return plat::ui::Couleur{r / 65535.0, v / 65535.0, b / 65535.0, 1}; };
    switch (sorte) {
        case 2: return c(32000, 32000, 32000);
        case 3: return c(52000, 39000, 0);
        case 4: return c(0, 0, 65535);
        default: return c(0, 0, 0);
    }
}

// ---- Buttons, menus and toolbar (set up by awakeFromNib)

void FenCorrecteurCocoa::CreeBoutonsEtMenus()
{
    // The image is set before SizeToFit, which takes the button's size from its content. A null
    // key leaves the button without an equivalent, as for the settings button.
    auto bouton = [](const char* image, const char* touche) {
        auto b = std::make_shared<DMenuBouton>();
        b->MetsImage(image);
        b->SizeToFit();
        if (touche != nullptr) b->MetsEquivalentClavier(touche);
        return b;
    };
    // Correct, ignore: Return and Tab; add: Command-"+".
    monBoutonCorriger = bouton("IconeCorriger", "\r");
    monBoutonCorriger->MetsIdentifiant("Corr");
    monBoutonCorriger->MetsTitre(TexteDOutil(Outil::Corriger).libelle);
    // The choice is made at the moment of the click, from the commands then active. Correct wins
    // when both are possible. modificateursEquivalent and validateToolbarItem make the same test,
    // and all three have to agree or the icon, the key and the action would differ.
    monBoutonCorriger->MetsAction([this](plat::ui::Controle&) {
        if ((mesActifs & C::kCmdRetablir) != 0 && (mesActifs & C::kCmdCorriger) == 0)
            cmdDecorriger();
        else
            cmdCorriger();
    });
    // The menu is shared between the windows and is created empty; RemplisMenuBouton fills it each
    // time the toolbar is validated with a choice to offer.
    if (!sMenuCorriger) sMenuCorriger = std::make_shared<Menu>("Corriger");
    monBoutonIgnorer = bouton("IconeIgnorer", "\t");
    monBoutonIgnorer->MetsIdentifiant("Igno");
    monBoutonIgnorer->MetsTitre(TexteDOutil(Outil::Ignorer).libelle);
    monBoutonIgnorer->MetsAction([this](plat::ui::Controle&) {
        // Reactivation takes over just when neither ignoring nor stopping the flagging is
        // possible. The 0 passed below stands for the plain ignore command.
        if ((mesActifs & C::kCmdReactiver) != 0 && (mesActifs & (C::kCmdIgnorer | C::kCmdNePlusSignaler)) == 0)
            cmdReactiver();
        else
            cmdIgnorer(0);
    });
    if (!sMenuIgnorer) sMenuIgnorer = std::make_shared<Menu>("Ignorer");
    monBoutonAjouter = std::make_shared<DToolbarBouton>();
    monBoutonAjouter->MetsImage("IconeAjouter");
    monBoutonAjouter->SizeToFit();
    // Just the character is stored here; the Command that goes with it comes from
    // modificateursEquivalent.
    monBoutonAjouter->MetsEquivalentClavier("+");
    monBoutonAjouter->MetsIdentifiant("Ajou");
    monBoutonAjouter->MetsTitre(TexteDOutil(Outil::Ajouter).libelle);
    monBoutonAjouter->MetsAction([this](plat::ui::Controle&) { cmdAjouter(); });

    // The navigation menu: Command-arrows.
    if (!sMenuNaviguer) {
        sMenuNaviguer = std::make_shared<Menu>("Naviguer");
        ElementMenu& prec = sMenuNaviguer->AjouteElement(
            Localise("Detection precedente", "D\\U00E9tection pr\\U00E9c\\U00E9dente"), C::kCmdPrecedent);
        prec.MetsEquivalentClavier(kFlecheGauche);
        ElementMenu& suiv =
            sMenuNaviguer->AjouteElement(Localise("Detection suivante", "D\\U00E9tection suivante"), C::kCmdSuivant);
        suiv.MetsEquivalentClavier(kFlecheDroite);
        for (ElementMenu* e : {&prec, &suiv}) {
            e->MetsObjetRepresente(std::string("cmdNavDetections:"));
            e->MetsModificateursEquivalent(plat::ui::kModCommande);
        }
    }
    // Outside the test above, so it runs at each window's set-up even though the entries are built
    // once: the shared entries then call the window being set up.
    for (const auto& e : sMenuNaviguer->Elements())
        e->MetsAction([this](ElementMenu& item) { cmdNavDetections(item); });

    // The settings button and its menu of presets.
    monBoutonReglages = bouton("IconeReglages", nullptr);
    monBoutonReglages->MetsIdentifiant("Regl");
    monBoutonReglages->MetsTitre(TexteDOutil(Outil::Reglages).libelle);
    monBoutonReglages->MetsAction([this](plat::ui::Controle&) { cmdReglages(); });
    if (!sMenuReglages) {
        sMenuReglages = std::make_shared<Menu>("Reglages");
        // Stores the name of the action and not a closure, since the menu outlasts this call and
        // is shared. The closures are attached by name in the loop further down.
        auto ajoute = [this](const char* cle, const char* defaut, const char* action, long tag) {
            ElementMenu& e = sMenuReglages->AjouteElement(Localise(cle, defaut), tag);
            e.MetsObjetRepresente(std::string(action));
            return &e;
        };
        ajoute("Reglages...", "R\\U00E9glages\\U2026", "cmdReglages:", 0)->MetsEquivalentClavier(",");
        sMenuReglages->AjouteElement("-");
        ajoute("Valeurs conseillees", "Valeurs conseill\\U00E9es", "cmdMenuReglages:", 1);
        sMenuReglages->AjouteElement("-");
        ajoute("Alertes minimales", "", "cmdMenuReglages:", 2);
        ajoute("Alertes certaines", "", "cmdMenuReglages:", 3);
        ajoute("Toutes les alertes", "", "cmdMenuReglages:", 4);
    }
    // Separators carry no action name, match neither test and are left alone.
    for (const auto& e : sMenuReglages->Elements()) {
        const std::string action = ActionDe(*e);
        if (action == "cmdReglages:") e->MetsAction([this](ElementMenu&) { cmdReglages(); });
        if (action == "cmdMenuReglages:") e->MetsAction([this](ElementMenu& i) { cmdMenuReglages(i.Tag()); });
    }
    // The button receives a copy, taken once the actions are attached, so that the shared menu
    // stays independent of the button.
    monBoutonReglages->MetsMenu(CopieMenu(*sMenuReglages));

    // The works' buttons, with the copies of the works menu's submenus.
    monBoutonDico = std::shared_ptr<DMenuBouton>(CreeBoutonMenu("IconeDictionnaire", "Dictionnaires"));
    monBoutonGram = std::shared_ptr<DMenuBouton>(CreeBoutonMenu("IconeGuide", "Guides"));
    for (auto [b, id, outil] : {std::tuple{monBoutonDico.get(), "Dico", Outil::Dictionnaires},
                                std::tuple{monBoutonGram.get(), "Gram", Outil::Guides}}) {
        // Either button may be missing; toolbarItemForItemIdentifier then returns null for its
        // identifier.
        if (b == nullptr) continue;
        b->MetsIdentifiant(id);
        b->MetsTitre(TexteDOutil(outil).libelle);
    }
    // A click on the button itself names no dictionary, and the null item becomes number 0 in
    // doCmdDictionnaire.
    if (monBoutonDico) monBoutonDico->MetsAction([this](plat::ui::Controle&) { doCmdDictionnaire(nullptr); });
    if (monBoutonGram) monBoutonGram->MetsAction([this](plat::ui::Controle&) { doCmdGuides(nullptr); });
}

// The key follows what the button does now: Return corrects, but once restoring is the one thing
// possible the button asks for Option-Return, so a plain Return cannot undo a correction through
// it. The ignore button does the same with Tab. Buttons are told apart by address, and one not
// listed here gets no modifier.
unsigned FenCorrecteurCocoa::modificateursEquivalent(const plat::ui::Controle& bouton) const
{
    constexpr unsigned kOption = plat::ui::kModOption;
    if (&bouton == monBoutonAjouter.get()) return plat::ui::kModCommande;
    if (&bouton == monBoutonCorriger.get())
        return (mesActifs & C::kCmdRetablir) != 0 && (mesActifs & C::kCmdCorriger) == 0 ? kOption : 0u;
    if (&bouton == monBoutonIgnorer.get())
        return (mesActifs & C::kCmdReactiver) != 0 && (mesActifs & (C::kCmdIgnorer | C::kCmdNePlusSignaler)) == 0
                   ? kOption
                   : 0u;
    return 0;
}

void FenCorrecteurCocoa::CreeBarreOutils()
{
    maBarre = std::make_unique<plat::ui::BarreOutils>(kIdBarreOutils);
    // The delegate hands over a constant item, while validation also updates its label, image and
    // menu, hence the cast.
    maBarre->MetsValidationDelegue(
        [this](const ElementBarreOutils& e) { return validateToolbarItem(const_cast<ElementBarreOutils&>(e)); });
    for (const std::string& id : toolbarDefaultItemIdentifiers()) {
        // Identifiers that belong to the platform, such as the flexible space, yield null and are
        // inserted as plain elements. The same happens to one of the window's own identifiers when
        // its button does not exist.
        if (auto element = toolbarItemForItemIdentifier(id, true))
            maBarre->InsereElement(std::move(element));
        else
            maBarre->InsereElement(std::make_unique<ElementBarreOutils>(id));
    }
    maFenetre->MetsPropriete("barreOutils.personnalisable", "1");
    maFenetre->MetsPropriete("barreOutils.sauvegardeAuto", "1");
}

const std::vector<std::string>& FenCorrecteurCocoa::toolbarDefaultItemIdentifiers()
{
    // The short identifiers are the keys that toolbarItemForItemIdentifier and validateToolbarItem
    // compare with, so a change of spelling has to be made in all these places.
    static const std::vector<std::string> ids{"Corr", "Igno", "Ajou", "Navi", "NSToolbarFlexibleSpaceItem",
                                              "Impr", "Regl", "Dico", "Gram"};
    return ids;
}

const std::vector<std::string>& FenCorrecteurCocoa::toolbarAllowedItemIdentifiers()
{
    // The default items plus the separator and the fixed space, which the user may add.
    static const std::vector<std::string> ids{"Corr",
                                              "Igno",
                                              "Ajou",
                                              "Navi",
                                              "Impr",
                                              "Regl",
                                              "Dico",
                                              "Gram",
                                              "NSToolbarSeparatorItem",
                                              "NSToolbarSpaceItem",
                                              "NSToolbarFlexibleSpaceItem"};
    return ids;
}

// Builds one item for an identifier, or returns null if the identifier is unknown or its view was
// not created. The buttons must therefore exist before CreeBarreOutils runs.
std::unique_ptr<ElementBarreOutils> FenCorrecteurCocoa::toolbarItemForItemIdentifier(const std::string& identifiant,
                                                                                     bool pourInsertion)
{
    auto valide = [this](const ElementBarreOutils& e) {
        return validateToolbarItem(const_cast<ElementBarreOutils&>(e));
    };
    // Shared by the items that show one of the window's views. The menu, when there is one, is
    // copied for the item, and an empty palette image name falls back on the identifier.
    auto item = [&](Outil outil, ElementBarreOutils::Action action, const std::shared_ptr<plat::ui::Vue>& vue,
                    const std::string& imagePalette, const Menu* menu) {
        const TexteOutil& t = TexteDOutil(outil);
        // A palette image is always named, so that no palette copy bound to
        // this window outlives it.
        return MakeToolbarItem(pourInsertion, ClasseElementBarre<TexoToolbarItem>(), identifiant, t.libelle, t.libelle,
                               t.bulle, valide, std::move(action), SetterContenu::MetsVue, ContenuElement{vue, {}},
                               imagePalette.empty() ? identifiant : imagePalette,
                               menu != nullptr ? CopieMenu(*menu) : nullptr);
    };
    if (identifiant == "Corr" && monBoutonCorriger)
        return item(
            Outil::Corriger, [this](ElementBarreOutils&) { cmdCorriger(); }, monBoutonCorriger, "IconeCorriger",
            sMenuCorriger.get());
    if (identifiant == "Igno" && monBoutonIgnorer)
        return item(
            Outil::Ignorer, [this](ElementBarreOutils&) { cmdIgnorer(0); }, monBoutonIgnorer, "IconeIgnorer",
            sMenuIgnorer.get());
    if (identifiant == "Ajou" && monBoutonAjouter)
        return item(
            Outil::Ajouter, [this](ElementBarreOutils&) { cmdAjouter(); }, monBoutonAjouter, "IconeAjouter", nullptr);
    if (identifiant == "Navi" && fleches != nullptr) {
        // The arrows stay the window's (the item does not own them).
        std::shared_ptr<plat::ui::Vue> vue(std::shared_ptr<plat::ui::Vue>(), fleches);
        // The item as a whole has no direction, so its action sends command 0; the arrows inside
        // send previous or next themselves.
        return item(
            Outil::Naviguer, [this](ElementBarreOutils&) { cmdNavDetections(); }, vue, {}, sMenuNaviguer.get());
    }
    // The one item here without a view: it shows a named image and calls print() directly, so it
    // needs no button to exist.
    if (identifiant == "Impr") {
        const TexteOutil& t = TexteDOutil(Outil::Imprimer);
        return MakeToolbarItem(
            pourInsertion, {}, identifiant, t.libelle, t.libelle, t.bulle, valide,
            [this](ElementBarreOutils&) { print(); }, SetterContenu::MetsNomImage, ContenuElement{nullptr, "Imprimer"},
            {}, nullptr);
    }
    if (identifiant == "Regl" && monBoutonReglages)
        return item(
            Outil::Reglages, [this](ElementBarreOutils&) { cmdReglages(); }, monBoutonReglages, "IconeReglages",
            sMenuReglages.get());
    // Its menu is read from the button, because the menu was built along with the button and has
    // no shared counterpart in this window.
    if (identifiant == "Dico" && monBoutonDico)
        return item(
            Outil::Dictionnaires, [this](ElementBarreOutils&) { doCmdDictionnaire(nullptr); }, monBoutonDico,
            "IconeDictionnaire", monBoutonDico->MenuBouton());
    if (identifiant == "Gram" && monBoutonGram)
        return item(
            Outil::Guides, [this](ElementBarreOutils&) { doCmdGuides(nullptr); }, monBoutonGram, "IconeGuide",
            monBoutonGram->MenuBouton());
    return nullptr;
}

void FenCorrecteurCocoa::substitueImage(const std::string& image, DToolbarBouton& bouton)
{
    // Read before the new image replaces the old one: the current height is the reference that
    // keeps the bar from changing height from one icon to the next.
    const double hauteur = bouton.Image().taille.hauteur;
    ImageBouton nouvelle{image, plat::ui::Images::Taille(image)};
    // Scales the width in proportion. With a current height of 32, an image of 48 by 24 is shown
    // at 64 by 32. If either height is unknown or zero the natural size is kept.
    if (hauteur > 0 && nouvelle.taille.hauteur > 0 && nouvelle.taille.hauteur != hauteur) {
        nouvelle.taille.largeur = nouvelle.taille.largeur * hauteur / nouvelle.taille.hauteur;
        nouvelle.taille.hauteur = hauteur;
    }
    bouton.MetsImage(nouvelle);
    bouton.SizeToFit();
}

void FenCorrecteurCocoa::RemplisMenuBouton(Menu& menu, int type)
{
    // remplisMenuContextuel just appends, so without this the entries of the previous validation
    // would pile up.
    VideMenu(menu);
    remplisMenuContextuel(menu, type);
}

// Does two jobs: it brings the item's image, menu, labels and action in line with the active
// commands, and returns whether the item is enabled. It runs again at each validation, so each
// branch sets everything that another branch may have changed.
bool FenCorrecteurCocoa::validateToolbarItem(ElementBarreOutils& item)
{
    const std::uint32_t a = mesActifs;
    const std::string& id = item.Identifiant();
    auto fixeTaille = [&item](const plat::ui::Vue& b) {
        item.MetsTailleMin(plat::ui::Taille{b.Cadre().largeur, b.Cadre().hauteur});
        item.MetsTailleMax(plat::ui::Taille{b.Cadre().largeur, b.Cadre().hauteur});
    };
    auto textes = [&item](const TexteOutil& t, ElementMenu* forme) {
        if (forme != nullptr) forme->MetsTitre(t.libelle);
        item.MetsLibelle(t.libelle);
        item.MetsLibellePalette(t.libelle);
        item.MetsBulle(t.bulle);
    };
    // The shared menu is refilled and then copied twice, once for the button and once for the
    // item's menu form, because it will be refilled for another state or another window.
    auto menuBouton = [&](DMenuBouton& bouton, Menu& menu, int type, ElementMenu* forme) {
        RemplisMenuBouton(menu, type);
        bouton.MetsMenu(CopieMenu(menu));
        if (forme != nullptr) forme->MetsSousMenu(CopieMenu(menu));
    };
    if (id == "Corr" && monBoutonCorriger) {
        DMenuBouton& b = *monBoutonCorriger;
        ElementMenu* forme = item.MenuForme();
        const bool retablir = (a & C::kCmdRetablir) != 0 && (a & C::kCmdCorriger) == 0;
        // The pop-up form is used when the command can also be applied to identical cases, that is
        // when there is a choice to offer.
        const bool popup = (a & (C::kCmdCorriger | C::kCmdRetablir)) != 0 && (a & C::kCmdCasIdentiques) != 0;
        if (popup) {
            substitueImage(retablir ? "IconeDecorrigerPopup" : "IconeCorrigerPopup", b);
            menuBouton(b, *sMenuCorriger, 4, forme);
        } else {
            substitueImage(retablir ? "IconeDecorriger" : "IconeCorriger", b);
            // A menu left over from an earlier pop-up state has to be removed, or the button would
            // go on offering its old entries.
            b.MetsMenu(nullptr);
            if (forme != nullptr) {
                forme->MetsSousMenu(nullptr);
                if (retablir)
                    forme->MetsAction([this](ElementMenu&) { cmdDecorriger(); });
                else
                    forme->MetsAction([this](ElementMenu&) { cmdCorriger(); });
            }
        }
        textes(TexteDOutil(retablir ? Outil::Retablir : Outil::Corriger), forme);
        b.MetsTitre(item.Libelle());
        // Puts the button back if the item now shows another view, and does nothing when it is
        // already there.
        if (item.VueElement() != &b) item.MetsVue(monBoutonCorriger);
        if (retablir)
            item.MetsAction([this](ElementBarreOutils&) { cmdDecorriger(); });
        else
            item.MetsAction([this](ElementBarreOutils&) { cmdCorriger(); });
        // Comes after the image change, because it copies the button's present frame into both the
        // minimum and the maximum size.
        fixeTaille(b);
        return retablir || (a & C::kCmdCorriger) != 0;
    }
    if (id == "Igno" && monBoutonIgnorer) {
        DMenuBouton& b = *monBoutonIgnorer;
        ElementMenu* forme = item.MenuForme();
        const std::uint32_t ignorer = C::kCmdIgnorer | C::kCmdNePlusSignaler;
        const bool reactiver = (a & C::kCmdReactiver) != 0 && (a & ignorer) == 0;
        if (!reactiver) {
            // Stopping the flagging is enough by itself to call for a menu, since it is a second
            // choice beside ignoring. Otherwise identical cases are needed, as for the correct
            // button.
            const bool popup = (a & C::kCmdNePlusSignaler) != 0 ||
                               ((a & (ignorer | C::kCmdReactiver)) != 0 && (a & C::kCmdCasIdentiques) != 0);
            if (popup) {
                substitueImage("IconeIgnorerPopup", b);
                menuBouton(b, *sMenuIgnorer, 5, forme);
            } else {
                substitueImage("IconeIgnorer", b);
                b.MetsMenu(nullptr);
                if (forme != nullptr) {
                    forme->MetsSousMenu(nullptr);
                    forme->MetsAction([this](ElementMenu&) { cmdIgnorer(0); });
                }
            }
            textes(TexteDOutil(Outil::Ignorer), forme);
            item.MetsAction([this](ElementBarreOutils&) { cmdIgnorer(0); });
        } else {
            if (forme != nullptr) {
                forme->MetsSousMenu(nullptr);
                forme->MetsAction([this](ElementMenu&) { cmdReactiver(); });
            }
            substitueImage("IconeReactiver", b);
            b.MetsMenu(nullptr);
            textes(TexteDOutil(Outil::Reactiver), forme);
            item.MetsAction([this](ElementBarreOutils&) { cmdReactiver(); });
        }
        b.MetsTitre(item.Libelle());
        if (item.VueElement() != &b) item.MetsVue(monBoutonIgnorer);
        fixeTaille(b);
        // When reactivating is not on offer, either of the two ignoring commands enables the item.
        return reactiver || (a & ignorer) != 0;
    }
    // The works whose windows this program has not: disabled, their reason
    // as the tool tip (the tool's own help otherwise).
    const auto ouvrage = [&item](Outil outil, int sorte) {
        const IAppliCorrecteur* appli = IAppliCorrecteur::DonneInstance();
        const std::string raison = appli != nullptr ? appli->RaisonOuvrageIndisponible(sorte) : std::string();
        item.MetsBulle(raison.empty() ? TexteDOutil(outil).bulle : raison);
        return raison.empty();
    };
    // The work is tested before the command bit, so the tool tip is refreshed even when there is
    // nothing to add.
    if (id == "Ajou") return ouvrage(Outil::Ajouter, IAppliCorrecteur::kOuvrageDicoPerso) && (a & C::kCmdAjouter) != 0;
    if (id == "Dico") return ouvrage(Outil::Dictionnaires, IAppliCorrecteur::kOuvrageDictionnaires);
    if (id == "Gram") return ouvrage(Outil::Guides, IAppliCorrecteur::kOuvrageGuides);
    if (id == "Regl") return ouvrage(Outil::Reglages, IAppliCorrecteur::kOuvrageReglages);
    if (id == "Navi") {
        bool precedent = (a & C::kCmdPrecedent) != 0, suivant = (a & C::kCmdSuivant) != 0;
        if (fleches != nullptr) {
            // Each arrow is enabled separately, by the tag that cmdNavDetections reads: 0 for
            // previous, the rest for next. The item stays enabled as long as one of them is.
            for (const auto& v : fleches->SousVues())
                if (auto* cellule = dynamic_cast<plat::ui::Controle*>(v.get()); cellule != nullptr)
                    cellule->MetsActif(cellule->Tag() == 0 ? precedent : suivant);
        }
        return precedent || suivant;
    }
    if (id == "Impr") return impressionActive();
    return true;
}

void FenCorrecteurCocoa::valideBarreOutils()
{
    if (maBarre) maBarre->ValideElements();
}

// ---- Menu validation

bool FenCorrecteurCocoa::estDuMenuPrincipal(const Menu* menu) const
{
    // Tells the entries of the menu bar from those of a context menu, which already carry their
    // final titles and must not be rewritten.
    if (menu == nullptr) return false;
    std::vector<const Menu*> principaux;
    if (monMenuCorrecteur != nullptr) principaux.push_back(monMenuCorrecteur);
    if (CtrlApp* app = CtrlApp::DonneInstance(); app != nullptr) {
        const MenusApplication& m = app->Menus();
        for (const auto& p : {m.menuApp, m.menuFichier, m.menuAide, m.menuFenetre, m.menuCorrecteur, m.menuOuvrages})
            if (p) principaux.push_back(p.get());
    }
    // Looks at each top menu and its direct submenus; a submenu one level deeper is not
    // recognised.
    for (const Menu* p : principaux) {
        if (p == menu) return true;
        for (const auto& e : p->Elements())
            if (e->SousMenu() == menu) return true;
    }
    return false;
}

unsigned FenCorrecteurCocoa::ModificateursDe(const ElementMenu& item)
{
    return item.ModificateursEquivalent();
}

void FenCorrecteurCocoa::metsCarEquivalent(const std::string& touche, ElementMenu& item, Menu& menu)
{
    // A key may belong to one entry of the menu at a time. It is taken from whichever entry holds
    // it, then given to this one with Command. This is how the arrows pass between the navigation
    // entries and those of the details panel as the focus moves.
    for (const auto& e : menu.Elements())
        if (e->EquivalentClavier() == touche) e->MetsEquivalentClavier({});
    item.MetsEquivalentClavier(touche);
    item.MetsModificateursEquivalent(plat::ui::kModCommande);
}

// Rewrites the title and tag of a menu bar entry so that one entry serves for correcting and
// restoring, or for ignoring and reactivating. With a tag of correct plus identical cases and
// restore active in e, it reads "Rétablir les cas identiques" and its tag becomes restore plus
// identical cases.
void FenCorrecteurCocoa::ajusteMenuCorrecteur(ElementMenu& item, Menu* menu, std::uint32_t e)
{
    if (!estDuMenuPrincipal(menu)) return;
    const long tag = item.Tag();
    // The scope goes by the tag first: an entry for identical cases keeps that wording even when
    // several cases are selected in the list.
    std::string phrase = (tag & C::kCmdCasIdentiques) != 0  ? Localise("%@ les cas identiques")
                         : (e & C::kCmdSelectionListe) != 0 ? Localise("%@ ces cas")
                                                            : Localise("%@ ce cas");
    std::string verbe;
    long sorte = 0;
    if ((tag & (C::kCmdCorriger | C::kCmdRetablir)) != 0) {
        const bool retablir = (e & C::kCmdRetablir) != 0;
        verbe = retablir ? Localise("Retablir", "R\\U00E9tablir") : Localise("Corriger");
        sorte = retablir ? C::kCmdRetablir : C::kCmdCorriger;
    } else if ((tag & (C::kCmdIgnorer | C::kCmdReactiver)) != 0) {
        const bool reactiver = (e & C::kCmdReactiver) != 0;
        verbe = reactiver ? Localise("Reactiver", "R\\U00E9activer") : Localise("Ignorer");
        sorte = reactiver ? C::kCmdReactiver : C::kCmdIgnorer;
    } else {
        return;
    }
    RemplaceTout(phrase, "%@", verbe);
    item.MetsTitre(phrase);
    // The new tag keeps the identical-cases bit and drops any other scope bit. validateMenuItem
    // reads the tag again after this call to decide whether the entry is enabled.
    item.MetsTag(sorte | (tag & C::kCmdCasIdentiques));
}

void FenCorrecteurCocoa::ajusteMenuCorrecteurGroupes(ElementMenu& item, const std::vector<Groupe>& groupes)
{
    std::string titre = item.Titre();
    // "sous-classe" contains "classe", so it has to be looked for first. A title with neither word
    // refers to the first group.
    const size_t niveau = Contient(titre, "sous-classe") ? 2 : Contient(titre, "classe") ? 1 : 0;
    // With fewer groups than the level asks for, the number is 0, which validateMenuItem takes as
    // a reason to disable the entry.
    const std::uint16_t numero = niveau < groupes.size() ? groupes[niveau].numero : 0;
    item.MetsTag(static_cast<long>(C::kCmdChoisisPrisme | numero));
    // Groups 127 to 162 are called alerts, the others errors. The word is replaced in both
    // directions because the same entry changes group from one validation to the next: group 130
    // after group 20 turns "Erreur" back into "Alerte".
    if (numero >= 127 && numero <= 162)
        RemplaceTout(titre, "Erreur", "Alerte");
    else
        RemplaceTout(titre, "Alerte", "Erreur");
    item.MetsTitre(titre);
}

void FenCorrecteurCocoa::ajusteMenuCorrecteurGroupes(ElementMenu& item, Menu* menu)
{
    // Leaves early for a context menu, so its tag and title stay as remplisMenuContextuel wrote
    // them.
    if (!estDuMenuPrincipal(menu)) return;
    std::vector<Groupe> groupes;
    if (monCtrlCorr != nullptr)
        for (const auto& [numero, nom] : monCtrlCorr->DonneGroupesDetection()) groupes.push_back(Groupe{numero, nom});
    ajusteMenuCorrecteurGroupes(item, groupes);
}

// Works from the action name stored in the entry, adjusts the title, tag, tick or key to the
// present state, and returns whether the entry is enabled. The order of the tests matters: some
// change the tag, which is read anew afterwards.
bool FenCorrecteurCocoa::validateMenuItem(ElementMenu& item, Menu* menu)
{
    const std::uint32_t a = mesActifs;
    const std::string action = ActionDe(item);
    // Entries of the shared context menu are not given the "+" and "-" keys, which belong to the
    // menu bar.
    const bool partage = menu == &menuContextuelPartage();
    const long tag = item.Tag();
    if (action == "cmdMenuReglages:") {
        static constexpr std::uint16_t kBits[] = {0, 2, 4, 8, 16};
        // The tag is checked before it serves as an index, so a tag outside 1 to 4 is shown
        // unticked without reading beyond the table. Tag 3 tests bit 8.
        item.MetsCoche(tag >= 1 && tag <= 4 && (mesChoixReglages & kBits[tag]) != 0);
        return true;
    }
    if (action == "toggleElementActuelFavori:" || action == "ajouteAuxFavoris:" || action == "retireDesFavoris:") {
        ArborescenceDesPrismes* arbre = arbrePrisme();
        ItemPrisme* prisme = nullptr;
        if (arbre != nullptr) {
            // The toggle concerns the row under the click when there is one, which need not be the
            // selected row. The add and remove entries go by the selection.
            if (action == "toggleElementActuelFavori:" && arbre->clickedRow() >= 0)
                prisme = arbre->itemDeLigne(arbre->clickedRow());
            else if (arbre->LigneChoisie() >= 0)
                prisme = arbre->itemDeLigne(arbre->LigneChoisie());
        }
        if (prisme == nullptr) return false;
        // An index of -1 means that the prism is not among the favourites.
        const bool favori = monCtrlCorr != nullptr && monCtrlCorr->IndexPrismeFavori(prisme->idUnique()) != -1;
        if (action == "toggleElementActuelFavori:") {
            item.MetsTitre(Localise(favori ? "Retirer des favoris" : "Ajouter aux favoris"));
            return prisme->peutEtreFavori();
        }
        // Add is enabled for a prism that is not yet a favourite, remove for one that is, so the
        // two are never enabled together.
        return prisme->peutEtreFavori() && (action == "ajouteAuxFavoris:" ? !favori : favori);
    }
    // Show and close pairs: the item follows the state of the detection.
    auto paire = [&](std::uint32_t montre, const char* titreMontre, std::uint32_t ferme, const char* titreFerme,
                     unsigned modificateurs) {
        // The opening command is tried first, then the closing one; the first active bit decides
        // the entry's tag, title and key.
        for (auto [bit, titre, touche] : {std::tuple{montre, titreMontre, "+"}, std::tuple{ferme, titreFerme, "-"}}) {
            if ((a & bit) == 0) continue;
            // An entry that already carries the right command is left untouched, title and key
            // included.
            if (static_cast<std::uint32_t>(tag) != bit) {
                item.MetsTag(bit);
                item.MetsTitre(Localise(titre));
                if (!partage) {
                    item.MetsEquivalentClavier(touche);
                    item.MetsModificateursEquivalent(modificateurs);
                }
            }
            return true;
        }
        return false;
    };
    if (action == "cmdErreur:")
        return paire(C::kCmdExplication, "Explication", C::kCmdFermeExplication, "Fermer explication", 0);
    // Uses Option so that its "+" and "-" do not clash with those of the explanation, which take
    // no modifier.
    if (action == "cmdNatureFonction:")
        return paire(C::kCmdNatureFonction, "Nature et fonction", C::kCmdFermeInformation, "Fermer nature et fonction",
                     plat::ui::kModOption);
    if (action == "cmdGramDiag:") {
        if (!partage && monTooltip != nullptr && (monTooltip->mesDrapeaux & 2) != 0) {
            item.MetsEquivalentClavier("+");
            item.MetsModificateursEquivalent(0);
        } else {
            item.MetsEquivalentClavier({});
        }
        // Without an article the entry returns to its general title, since it may still show the
        // title of the article of an earlier detection.
        if ((a & C::kCmdArticleGuide) == 0) {
            item.MetsTitre(Localise("Article de guide"));
            return false;
        }
        item.MetsTitre(monCtrlCorr != nullptr ? Utf8(monCtrlCorr->DonneTitreArticleGuide())
                                              : Localise("Article de guide"));
        return true;
    }
    if (tag == C::kCmdPrecedent || tag == C::kCmdSuivant) {
        const bool precedent = tag == C::kCmdPrecedent;
        // While the focus is in the prism panel the arrows are left to the entries that show and
        // hide the details panel, which claim them further down.
        if (!focusEstDansPanneauPrisme() && menu != nullptr)
            metsCarEquivalent(precedent ? kFlecheGauche : kFlecheDroite, item, *menu);
        return (a & static_cast<std::uint32_t>(tag)) != 0;
    }
    if (action == "print:" || action == "runPageLayout:") return impressionActive();
    if (action == "cmdMenuContextuel:" && (tag & C::kCmdChoisisPrisme) != 0) {
        ajusteMenuCorrecteurGroupes(item, menu);
        // Read after the adjustment, which may have put a new group number in the tag. Removing
        // the flag leaves the number, and 0 means there is no group to choose.
        const auto groupe = static_cast<std::uint16_t>(item.Tag() & ~static_cast<long>(C::kCmdChoisisPrisme));
        if (groupe == 0) return false;
        return monCtrlCorr != nullptr && monCtrlCorr->AccepteGroupe(groupe);
    }
    if (action == "cmdMenuContextuel:") {
        std::uint32_t e = 0;
        // Asks the controller for the commands of the moment instead of using mesActifs; e stays 0
        // without a controller, which disables any entry that carries a command.
        if (monCtrlCorr != nullptr) monCtrlCorr->DonneCommandesActives(6, &e);
        ajusteMenuCorrecteur(item, menu, e);
        const auto t = static_cast<std::uint32_t>(item.Tag());
        // Each bit of the tag has to be active: correcting the identical cases needs both the
        // correct bit and the identical-cases bit.
        return (t & e) == t;
    }
    if (action == "afficherPanneauDetails:") {
        if (focusEstDansPanneauPrisme() && menu != nullptr) metsCarEquivalent(kFlecheDroite, item, *menu);
        if (monPanneauDetailsAffichay) return false;
        auto* details = panneauDetailsView();
        // Besides being closed, the panel must have something to show.
        return details != nullptr && details->panneau() != nullptr;
    }
    if (action == "cacherPanneauDetails:") {
        if (focusEstDansPanneauPrisme() && menu != nullptr) metsCarEquivalent(kFlecheGauche, item, *menu);
        return monPanneauDetailsAffichay;
    }
    return true;
}

bool FenCorrecteurCocoa::validateUserInterfaceItem(const ElementMenu& item) const
{
    // For this action a tag of 0 marks an entry that leads nowhere, so it is disabled.
    if (ActionDe(item) == "doCmdCorrecteur:") return item.Tag() != 0;
    return true;
}

// ---- Context menus

Menu& FenCorrecteurCocoa::menuContextuelPartage()
{
    // Allocated once and never destroyed, so the reference stays valid until the program ends,
    // whatever the order in which windows close. The entries do refer to a window, which is why
    // OublieMenuPartageDe exists.
    static Menu* menu = new Menu("Correcteur");
    return *menu;
}

// For entries that are plain commands: the tag travels to cmdMenuContextuel, which splits it if
// needed and sends it on marked as coming from a menu.
ElementMenu& FenCorrecteurCocoa::insereElement(const std::string& titre, Menu& menu, long tag, size_t section)
{
    ElementMenu& e = insereElement(
        titre, menu, "cmdMenuContextuel:", [this](ElementMenu& item) { cmdMenuContextuel(item.Tag()); }, section);
    e.MetsTag(tag);
    return e;
}

ElementMenu& FenCorrecteurCocoa::insereElement(const std::string& titre, Menu& menu, const std::string& action,
                                               std::function<void(ElementMenu&)> envoi, size_t section)
{
    // section is the number of entries when the section began, so the separator goes in with its
    // first entry. With 3 entries before it, the first addition finds 3 and adds the line; the
    // next finds 5 and does not. A section left empty gets no line, and 0 means none is wanted.
    if (section > 0 && section == menu.Elements().size()) menu.AjouteElement("-");
    ElementMenu& e = menu.AjouteElement(titre);
    e.MetsObjetRepresente(action);
    e.MetsAction(std::move(envoi));
    return e;
}

Menu* FenCorrecteurCocoa::donneMenuContextuel(int type)
{
    // Types 4 and 5 are the menus of the correct and ignore buttons, which have their own shared
    // objects. The other types are built in the common context menu.
    if (type == 4 || type == 5) {
        Menu& menu = type == 4 ? *sMenuCorriger : *sMenuIgnorer;
        RemplisMenuBouton(menu, type);
        return &menu;
    }
    Menu& menu = menuContextuelPartage();
    VideMenu(menu);
    // Notes whose closures the menu is about to hold, so that OublieMenuPartageDe can empty it
    // when that window goes. The returned pointer is not for the caller to delete.
    gProprietaireMenuPartage = this;
    remplisMenuContextuel(menu, type);
    return &menu;
}

// Appends the entries allowed by the controller's active commands, section by section; the caller
// empties the menu first. Without a controller no command is active, and just the entries that
// depend on the type alone remain.
void FenCorrecteurCocoa::remplisMenuContextuel(Menu& menu, int type)
{
    if (type < 0) return;
    // Types above 6 ask for the same commands as 6. Further down the original type is tested, for
    // the search and edit entries.
    const auto sorte = static_cast<std::uint8_t>(std::min(type, 6));
    const std::uint32_t s = monCtrlCorr != nullptr ? monCtrlCorr->DonneCommandesActives(sorte, nullptr) : 0;
    const Prefs* prefs = Prefs::DonneInstance();
    // The preference decides whether identical cases are offered before or after the single case.
    const bool identiquesDabord = prefs != nullptr && prefs->detectionsMultiples != 0;

    // 1. The four case actions.
    struct Action {
        std::uint32_t bit;
        const char* cle;
        const char* defaut;
    };
    static constexpr Action kActions[] = {
        {C::kCmdCorriger, "Corriger", ""},
        {C::kCmdRetablir, "Retablir", "R\\U00E9tablir"},
        {C::kCmdIgnorer, "Ignorer", ""},
        {C::kCmdReactiver, "Reactiver", "R\\U00E9activer"},
    };
    for (const Action& act : kActions) {
        if ((s & act.bit) == 0) continue;
        // The ending is added to the key and to the default alike. An empty default stays empty so
        // that Localise falls back on the complete key, such as "Corriger ce cas", and not on the
        // ending alone.
        auto entree = [&](const char* suite, std::uint32_t cas) {
            const std::string cle = std::string(act.cle) + suite;
            const std::string defaut = *act.defaut != 0 ? std::string(act.defaut) + suite : std::string();
            insereElement(Localise(cle, defaut), menu, static_cast<long>(act.bit + cas), 0);
        };
        // With several cases selected in the list, the choice between one case and identical cases
        // gives way to a single entry for the selection.
        if ((s & C::kCmdSelectionListe) == 0) {
            const bool identiques = (s & C::kCmdCasIdentiques) != 0;
            if (identiques && identiquesDabord) entree(" les cas identiques", C::kCmdCasIdentiques);
            if ((s & C::kCmdCasSeul) != 0) entree(" ce cas", C::kCmdCasSeul);
            if (identiques && !identiquesDabord) entree(" les cas identiques", C::kCmdCasIdentiques);
        } else {
            entree(" ces cas", C::kCmdSelectionListe);
        }
    }
    // 2. Stop flagging, add, back to the host document.
    if ((s & C::kCmdNePlusSignaler) != 0) insereElement(Localise("Ne plus signaler"), menu, C::kCmdNePlusSignaler, 0);
    if ((s & C::kCmdAjouterBis) != 0)
        insereElement(Localise("Ajouter...", "Ajouter\\U2026"), menu, C::kCmdAjouterBis, 0);
    if ((s & C::kCmdRendsLaMain) != 0)
        insereElement(Localise("Modifier dans le document original"), menu, C::kCmdRendsLaMain, 0);
    // 3. Display.
    size_t section = menu.Elements().size();
    if ((s & C::kCmdOteChoixCas) != 0)
        insereElement(Localise("Afficher toutes les detections", "Afficher toutes les d\\U00E9tections"), menu,
                      C::kCmdOteChoixCas, section);
    // The group number is added to the command bit in the tag, the packing that cmdMenuContextuel
    // undoes.
    if ((s & C::kCmdChoisisPrisme) != 0 && monCtrlCorr != nullptr)
        for (const auto& [numero, nom] : monCtrlCorr->DonneGroupesDetection())
            insereElement(nom, menu, static_cast<long>(C::kCmdChoisisPrisme + numero), section);
    if ((s & C::kCmdChoixCas) != 0)
        insereElement(Localise("Afficher les cas identiques"), menu, C::kCmdChoixCas, section);
    if (type == 1)
        insereElement(
            Localise("Rechercher...", "Rechercher\\U2026"), menu,
            "cmdRechercherCas:", [this](ElementMenu&) { cmdRechercherCas(); }, section);
    // 4. Navigation.
    section = menu.Elements().size();
    if ((s & C::kCmdPrecedent) != 0)
        insereElement(Localise("Detection precedente", "D\\U00E9tection pr\\U00E9c\\U00E9dente"), menu,
                      C::kCmdPrecedent, section);
    if ((s & C::kCmdSuivant) != 0)
        insereElement(Localise("Detection suivante", "D\\U00E9tection suivante"), menu, C::kCmdSuivant, section);
    // 5. Information.
    section = menu.Elements().size();
    // One settings entry at most: the first command hides the other when both are active.
    if ((s & C::kCmdReglages) != 0)
        insereElement(Localise("Regler...", "R\\U00E9gler\\U2026"), menu, C::kCmdReglages, section);
    else if ((s & C::kCmdReglagesBis) != 0)
        insereElement(Localise("Reglages...", "R\\U00E9glages\\U2026"), menu, C::kCmdReglagesBis, section);
    // The opening entry wins over the closing one, the same precedence as in cmdErreur and
    // validateMenuItem.
    if ((s & C::kCmdExplication) != 0)
        insereElement(Localise("Explication"), menu, C::kCmdExplication, section);
    else if ((s & C::kCmdFermeExplication) != 0)
        insereElement(Localise("Fermer explication"), menu, C::kCmdFermeExplication, section);
    if ((s & C::kCmdArticleGuide) != 0 && monCtrlCorr != nullptr)
        insereElement(Utf8(monCtrlCorr->DonneTitreArticleGuide()), menu, C::kCmdArticleGuide, section);
    if ((s & C::kCmdNatureFonction) != 0)
        insereElement(Localise("Nature et fonction"), menu, C::kCmdNatureFonction, section);
    else if ((s & C::kCmdFermeInformation) != 0)
        insereElement(Localise("Fermer nature et fonction"), menu, C::kCmdFermeInformation, section);
    // 6. The works.
    section = menu.Elements().size();
    // These entries have their own actions and no tag, so they do not pass through
    // cmdMenuContextuel.
    if ((s & C::kCmdDictionnaires) != 0)
        insereElement(
            Localise("Dictionnaires"), menu, "doCmdDictionnaire:", [this](ElementMenu& e) { doCmdDictionnaire(&e); },
            section);
    if ((s & C::kCmdGuides) != 0)
        insereElement(
            Localise("Guides"), menu, "doCmdGuides:", [this](ElementMenu& e) { doCmdGuides(&e); }, section);
    // 7. The text's edit entries.
    if (type == 0 || type == 1) {
        // Added by hand because the entries below are not inserted through insereElement; a menu
        // still empty gets no leading line.
        if (!menu.Elements().empty()) menu.AjouteElement("-");
        for (auto [titre, action] :
             {std::pair{"Couper", "cut:"}, std::pair{"Copier", "copy:"}, std::pair{"Coller", "paste:"}}) {
            // Type 1 offers copying alone, while type 0 has all three.
            if (type == 1 && std::string(action) != "copy:") continue;
            ElementMenu& e = menu.AjouteElement(Localise(titre));
            // These entries carry just the name of the action; no closure is attached here.
            e.MetsObjetRepresente(std::string(action));
        }
    }
}

// Takes over a context click that falls on the open details panel, with p in window coordinates.
// It notes that panel's menu and answers true; false leaves the click to the usual menus.
bool FenCorrecteurCocoa::intercepteMenuContextuel(plat::ui::Point p)
{
    if (!monPanneauDetailsAffichay || monPanneauDetails == nullptr) return false;
    const plat::ui::Rect r = monPanneauDetails->VersFenetre(monPanneauDetails->Limites());
    // The left and top edges belong to the panel, the right and bottom ones do not: with x 100 and
    // width 50, 149 is inside and 150 is outside.
    if (p.x < r.x || p.y < r.y || p.x >= r.x + r.largeur || p.y >= r.y + r.hauteur) return false;
    monDernierMenuSurgi = &menuPanneauDetails();
    return true;
}

// To be called before a window is destroyed: the entries of the shared menu hold closures on the
// window that filled it last, and they would outlive it. If another window has filled the menu
// since, its entries are kept.
void OublieMenuPartageDe(FenCorrecteurCocoa* fenetre)
{
    if (gProprietaireMenuPartage != fenetre) return;
    gProprietaireMenuPartage = nullptr;
    VideMenu(FenCorrecteurCocoa::menuContextuelPartage());
}
