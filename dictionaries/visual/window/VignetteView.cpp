/*
 * Shows one thumbnail in the collection: its image, the pop-up of labels and an enlarge button.
 * setObjetConnectay attaches an item by installing an observer and the pop-up's callbacks, but
 * asks for neither image nor menu; the first Dessine does that, which keeps loading lazy. Presses
 * pass through hitTest, which may select the thumbnail, and mouseDown, which may pick a sub-image
 * before handing the press to the collection. The item holds the state, and Observe copies its
 * changes into the controls.
 */
#include "dictionaries/visual/window/VignetteView.h"

#include "controls/QCCollectionView.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/OperationImpression.h"

using plat::ui::Point;
using plat::ui::Rect;

namespace {
// These frames are in the thumbnail's own coordinates; mouseDown and resetCursorRects use the
// image's frame to convert to and from fractions.
constexpr Rect kCadreImage{10, 8, VignetteView::kLargeurImage, VignetteView::kHauteurImage};
constexpr Rect kCadreMenu{5, 130, 174, 22};
constexpr Rect kCadreAgrandissement{158, 12, 20, 20};

// The thumbnail's image: it takes no click of its own (a press goes to the
// thumbnail's view).
class ImageVignetteVue : public plat::ui::Controle {
public:
    explicit ImageVignetteVue(Rect cadre) : Controle(plat::ui::GenreControle::Etiquette, cadre) {}
    bool SourisEnfoncee(Point p) override
    {
        Vue* v = SuperVue();
        // The point is moved from the image's coordinates to the parent's: a press at (3, 4)
        // becomes (13, 12).
        return v != nullptr && v->SourisEnfoncee(Point{p.x + Cadre().x, p.y + Cadre().y});
    }
};
}  // namespace

VignetteView::VignetteView(Rect cadre) : Vue(cadre, "vignette")
{
    maVueImage = &AjouteNouvelle<ImageVignetteVue>(kCadreImage);
    monBoutonSelection = &AjouteNouvelle<PopUpButtonBlanc>(kCadreMenu);
    monBoutonAgrandissement =
        &AjouteNouvelle<plat::ui::Controle>(plat::ui::GenreControle::Bouton, kCadreAgrandissement);
    // Its picture only: the 20-point square has no room for a title, which
    // would run out of the button over the thumbnail's image.
    monBoutonAgrandissement->MetsNomImage("BoutonAgrandissementPanorel");
    monBoutonAgrandissement->MetsCachee(true);
    monBoutonAgrandissement->MetsAction([this](plat::ui::Controle&) { simulerDoubleClic(); });
    monBoutonSelection->setAvantClic([this] {
        // hitTest expects a point in the coordinates of the view's parent, hence the added
        // Cadre(). Aiming one point inside the pop-up's corner makes it the view touched, so an
        // unselected thumbnail is selected before its menu opens.
        hitTest(Point{Cadre().x + kCadreMenu.x + 1, Cadre().y + kCadreMenu.y + 1});
    });
    MetsCachee(true);
}

VignetteView::~VignetteView()
{
    // The item may outlive this view, and its observer captures this, so it has to be detached
    // here.
    setObjetConnectay(nullptr);
}

void VignetteView::setObjetConnectay(std::shared_ptr<QCObjetCollection> objet)
{
    // The bindings go first: the previous item no longer reaches this view.
    if (monItem) monItem->retireObservateur(this);
    monBoutonSelection->setMenu(nullptr);
    monBoutonSelection->setActionChoix({});
    monBoutonSelection->setValidateur({});
    maVueImage->MetsNomImage("");
    // Makes the next Dessine fetch the new item's image.
    monImageLiee = false;
    MetsCachee(true);
    monItem.reset();
    monObjet.reset();
    if (auto item = std::dynamic_pointer_cast<VignetteCollectionItem>(objet)) {
        monItem = item;
        monObjet = std::move(objet);
        MetsCachee(false);
        item->setObservateur([this](VignetteCollectionItem::Changement c) { Observe(c); }, this);
        // The observer hears only of later changes, so the present state is copied once by hand.
        setVignetteSelectionnee(item->vignetteSelectionnee());
        VignetteCollectionItem* brut = item.get();
        // The callbacks hold a plain pointer, which stays valid because monItem keeps the item
        // alive and both callbacks are cleared above before monItem is released.
        monBoutonSelection->setActionChoix([brut](long index) {
            brut->setSelectedIndex(index);
            brut->laSelectionAChange(index);
        });
        monBoutonSelection->setValidateur([brut](const MenuVignette::Entree& e) { return brut->validateMenuItem(e); });
        monBoutonSelection->setShowsBorderOnlyWhileMouseInside(true);
    }
    MetsBesoinAffichage();
}

void VignetteView::Observe(VignetteCollectionItem::Changement c)
{
    if (!monItem) return;
    switch (c) {
        case VignetteCollectionItem::Changement::Image:
            // Until Dessine has bound the image, changes are passed over: asking for it here could
            // load an item that has not been drawn yet.
            if (monImageLiee) maVueImage->MetsNomImage(monItem->image().nom);
            break;
        case VignetteCollectionItem::Changement::SelectedIndex:
            if (monBoutonSelection->menu()) monBoutonSelection->selectItemAtIndex(monItem->selectedIndex());
            break;
        case VignetteCollectionItem::Changement::VignetteSelectionnee:
            setVignetteSelectionnee(monItem->vignetteSelectionnee());
            break;
    }
}

void VignetteView::setVignetteSelectionnee(bool oui)
{
    maVignetteSelectionnee = oui;
    monBoutonAgrandissement->MetsCachee(!oui);
    MetsBesoinAffichage();
}

void VignetteView::simulerDoubleClic()
{
    if (monCollectionView != nullptr) monCollectionView->itemAction(*this);
}

plat::ui::Vue* VignetteView::hitTest(Point p)
{
    Vue* touchee = TestePoint(p);
    if (touchee == nullptr) return nullptr;
    if (touchee == monBoutonSelection || touchee == monBoutonAgrandissement) {
        plat::ui::Fenetre* f = FenetreDeVue();
        const plat::ui::Fenetre::EvenementClic* e = f != nullptr ? f->EvenementCourant() : nullptr;
        // Only the first press of a series selects; without a current event the call counts as
        // one.
        const bool premierClic = e == nullptr || (e->enfoncee && e->nbClics == 1);
        if (premierClic && monItem && !monItem->selected() && monCollectionView != nullptr) {
            monCollectionView->setSelectedObject(monObjet);
            if (f != nullptr) f->PrendsPremierRepondeur(this);
        }
        return touchee;
    }
    // Any other touched part, the image included, answers as the thumbnail itself, so that the
    // press arrives at mouseDown.
    return this;
}

void VignetteView::mouseDown(Point p, int nbClics)
{
    // A sub-image can be picked only in a thumbnail already selected; the press that selects it
    // does no more than that.
    if (monItem && maVignetteSelectionnee) {
        const double x = p.x - kCadreImage.x, y = p.y - kCadreImage.y;
        // A press a quarter of the way across the image gives x = 0.25, the same scale as the
        // item's rectangles. Points outside 0 to 1 lie off the image and pick nothing.
        const Point f{x / kLargeurImage, y / kHauteurImage};
        if (f.x >= 0 && f.x < 1 && f.y >= 0 && f.y < 1)
            if (const std::uint32_t v = monItem->sousImageAuxCoordonnees(f); v != 0 && monBoutonSelection->menu()) {
                const std::shared_ptr<MenuVignette> menu = monBoutonSelection->menu();
                const long i =
                    menu->PremierIndex([v](const MenuVignette::Entree& e) { return e.indentation == 1 && e.tag == v; });
                if (i >= 0) {
                    const MenuVignette::Entree entree = *menu->EntreeA(i);
                    monItem->setSelectedIndex(i);
                    // setSelectedIndex does nothing when the index is unchanged, so the highlight
                    // is asked for directly to have it drawn in that case too.
                    monItem->changerLaSelection(entree);
                }
            }
    }
    // The collection receives the press whether or not a sub-image was picked, with the point
    // moved to the coordinates of this view's parent.
    if (monCollectionView != nullptr) monCollectionView->mouseDown(Point{p.x + Cadre().x, p.y + Cadre().y}, nbClics);
}

bool VignetteView::SourisEnfoncee(Point p)
{
    plat::ui::Fenetre* f = FenetreDeVue();
    const plat::ui::Fenetre::EvenementClic* e = f != nullptr ? f->EvenementCourant() : nullptr;
    // Without a current event the press counts as a single click.
    mouseDown(p, e != nullptr ? e->nbClics : 1);
    return true;
}

std::vector<Rect> VignetteView::resetCursorRects() const
{
    std::vector<Rect> rects;
    if (!monItem) return rects;
    if (maVignetteSelectionnee) {
        rects.push_back(monBoutonAgrandissement->Cadre());
        // With a single rectangle there is nothing to choose between, so the hand cursor is
        // offered over the enlarge button only.
        if (monItem->permetLaSelection())
            for (const Rect& r : monItem->rectanglesPermettantLaSelection())
                rects.push_back(Rect{kCadreImage.x + kLargeurImage * r.x, kCadreImage.y + kHauteurImage * r.y,
                                     kLargeurImage * r.largeur, kHauteurImage * r.hauteur});
    } else {
        rects.push_back(maVueImage->Cadre());
    }
    return rects;
}

std::string VignetteView::Curseur(Point p) const
{
    for (const Rect& r : resetCursorRects())
        if (r.Contient(p)) return kCurseurMain;
    return {};
}

void VignetteView::Dessine(plat::ui::ContexteDessin& c, const Rect&)
{
    if (!monItem) return;
    if (!monImageLiee) {
        monImageLiee = true;
        // For an item not yet loaded, this call is what triggers the reading of its data.
        maVueImage->MetsNomImage(monItem->image().nom);
    }
    if (!monBoutonSelection->menu()) {
        // The index is read before the menu is attached and applied after it, so a choice made
        // earlier is shown again in the new menu.
        const long index = monItem->selectedIndex();
        monBoutonSelection->setMenu(monItem->menu());
        monItem->setSelectedIndex(index);
        monBoutonSelection->selectItemAtIndex(index);
    }
    if (!monItem->selected()) return;
    // On paper the thumbnail carries neither the enlarge button nor the grey selection background.
    if (plat::ui::OperationImpression::Courante() != nullptr) {
        monBoutonAgrandissement->MetsCachee(true);
        return;
    }
    c.Remplis(plat::ui::Chemin::RectangleArrondi(Limites(), 5), kGrisSelection);
}
