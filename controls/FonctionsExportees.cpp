/*
 * Builds toolbar items, converts colours, tests a field's focus, writes a scrolling script and
 * moves views between parents. The only state kept between calls is a dictionary of toolbar item
 * copies keyed by identifier and guarded by one mutex. Making an item that has a view can fill it,
 * and later palette requests for the same identifier are answered from it.
 */
#include "controls/FonctionsExportees.h"

#include <map>
#include <mutex>

#include "platform/sys/Journal.h"
#include "platform/ui/Controle.h"
#include "platform/ui/Fenetre.h"

plat::ui::Couleur QDtoNSColor(CouleurQD16 couleur)
{
    // The divisor must be a double: an integer division would give 0 for every value below 65535.
    // Here 13107 gives 0.2 and 65535 gives 1.
    return {couleur.rouge / 65535.0, couleur.vert / 65535.0, couleur.bleu / 65535.0, 1};
}

namespace {

std::mutex gMutexToolbarDict;

// Callers hold gMutexToolbarDict for as long as they use the reference. The map is allocated once
// and never deleted, so no destructor runs on it at exit.
std::map<std::string, std::unique_ptr<plat::ui::ElementBarreOutils>>& toolbarDict()
{
    static auto* dict = new std::map<std::string, std::unique_ptr<plat::ui::ElementBarreOutils>>;
    return *dict;
}

}  // namespace

std::unique_ptr<plat::ui::ElementBarreOutils> MakeToolbarItem(
    bool pourInsertion, const FabriqueElementBarre& classe, const std::string& identifiant, const std::string& libelle,
    const std::string& libellePalette, const std::string& bulle,
    plat::ui::ElementBarreOutils::Validateur validationCible, plat::ui::ElementBarreOutils::Action action,
    SetterContenu setter, const ContenuElement& contenu, const std::string& imagePalette,
    std::unique_ptr<plat::ui::Menu> menu)
{
    // The lock ends with this block and is not held while the factory runs below. The mutex is not
    // recursive, so a factory that called MakeToolbarItem under it would deadlock.
    if (!pourInsertion) {
        std::lock_guard l(gMutexToolbarDict);
        auto it = toolbarDict().find(identifiant);
        if (it != toolbarDict().end()) return it->second->Copie();
    }
    auto element = classe ? classe(identifiant) : nullptr;
    // An empty factory and a factory that returns null both end with a plain item.
    if (!element) element = std::make_unique<plat::ui::ElementBarreOutils>(identifiant);
    element->MetsLibelle(libelle);
    element->MetsLibellePalette(libellePalette);
    element->MetsBulle(bulle);
    // In the palette the image stands in for the content, so the setter is looked at only when no
    // palette image is given or the item is for insertion.
    if (!pourInsertion && !imagePalette.empty()) {
        element->MetsNomImage(imagePalette);
    } else if (setter == SetterContenu::MetsVue) {
        element->MetsVue(contenu.vue);
    } else if (setter == SetterContenu::MetsNomImage) {
        element->MetsNomImage(contenu.image);
    }
    // A palette item gets no action, validation or menu form; a menu passed with it is destroyed
    // with the parameter.
    if (pourInsertion) {
        element->MetsAction(action);
        element->MetsValidationCible(validationCible);
        if (menu) {
            auto forme = std::make_unique<plat::ui::ElementMenu>(menu->Titre());
            forme->MetsSousMenu(std::move(menu));
            element->MetsMenuForme(std::move(forme));
        } else if (element->VueElement()) {
            auto forme = std::make_unique<plat::ui::ElementMenu>(libelle);
            if (action) {
                plat::ui::ElementBarreOutils* e = element.get();
                // The menu entry calls back with an ElementMenu while the action expects the
                // toolbar item, hence the captured pointer.
                forme->MetsAction([action, e](plat::ui::ElementMenu&) { action(*e); });
            }
            element->MetsMenuForme(std::move(forme));
        }
    }
    plat::ui::Vue* vue = element->VueElement();
    if (!vue) return element;
    const plat::ui::Taille taille{vue->Cadre().largeur, vue->Cadre().hauteur};
    // Equal minimum and maximum pin the item to the frame its view has now: a view of 120 × 22
    // gives both sizes 120 × 22.
    element->MetsTailleMin(taille);
    element->MetsTailleMax(taille);
    if (pourInsertion) {
        if (auto* recoit = dynamic_cast<VueDElementBarre*>(vue)) recoit->setToolbarItem(element.get());
    }
    if (!imagePalette.empty()) return element;
    std::lock_guard l(gMutexToolbarDict);
    // The first copy stays until OublieToolbarDict; later items of the same identifier do not
    // replace it.
    if (toolbarDict().count(identifiant) == 0) toolbarDict()[identifiant] = element->Copie();
    return element;
}

void OublieToolbarDict()
{
    std::lock_guard l(gMutexToolbarDict);
    toolbarDict().clear();
}

// The pointer is lent by the dictionary and stays valid until OublieToolbarDict clears it.
const plat::ui::ElementBarreOutils* ElementDeToolbarDict(const std::string& identifiant)
{
    std::lock_guard l(gMutexToolbarDict);
    auto it = toolbarDict().find(identifiant);
    return it == toolbarDict().end() ? nullptr : it->second.get();
}

bool TextFieldALeFocus(const plat::ui::Controle& champ)
{
    const plat::ui::Fenetre* fenetre = champ.FenetreDeVue();
    return fenetre != nullptr && fenetre->PremierRepondeur() == &champ;
}

std::string FonctionJSPourDefilerAAncre(const std::string& ancre)
{
    static const char kFonctions[] =
        "function elementTop (e) { var top = 0; while (e) { top += e.offsetTop; e = e.offsetParent; } return (top - "
        "document.body.scrollTop - (window.innerHeight / 2)); }; function elementLeft (e) { var left = 0; while (e) { "
        "left += e.offsetLeft; e = e.offsetParent; } return (left - document.body.scrollLeft); };";
    // The first scrollTo resets the page because both functions subtract the current scroll
    // offset. An anchor 1000 down in a window 600 high then gives 1000 − 0 − 300 = 700, which puts
    // it at mid-height.
    return std::string(kFonctions) + " var anchor = document.anchors[\"" + ancre +
           "\"]; window.scrollTo(0, 0); window.scrollTo(elementLeft(anchor), elementTop(anchor));";
}

namespace {

// The origin of a view's bounds on the screen (its window's frame added
// when it is in one).
plat::ui::Point OrigineEcran(const plat::ui::Vue& vue)
{
    plat::ui::Rect r = vue.VersFenetre(plat::ui::Rect{});
    if (const plat::ui::Fenetre* f = vue.FenetreDeVue()) {
        r.x += f->Cadre().x;
        r.y += f->Cadre().y;
    }
    return {r.x, r.y};
}

}  // namespace

void ChangeSuperview(plat::ui::Vue& vue, plat::ui::Vue& nouveauParent)
{
    plat::ui::Vue* ancien = vue.SuperVue();
    if (ancien == nullptr) {
        plat::Journal("ChangeSuperview", "the view has no parent");
        return;
    }
    // The walk starts at the new parent itself, so moving a view into itself is refused too.
    // Either case would make a loop in the view tree.
    for (const plat::ui::Vue* v = &nouveauParent; v != nullptr; v = v->SuperVue()) {
        if (v == &vue) {
            plat::Journal("ChangeSuperview", "the new parent is inside the view");
            return;
        }
    }
    const plat::ui::Point de = OrigineEcran(*ancien), vers = OrigineEcran(nouveauParent);
    plat::ui::Rect cadre = vue.Cadre();
    // Only the distance between the two parents' origins is added. With the old parent at x = 100
    // and the new one at 140, a frame at x = 10 moves to −30 and stays at 110 on screen.
    cadre.x += de.x - vers.x;
    cadre.y += de.y - vers.y;
    vue.MetsCadre(cadre);
    nouveauParent.AjouteSousVue(vue.RetireDeSuperVue());
}
