/*
 * Paints a panel background chosen by its style and passes live-resize events to an optional
 * delegate, held as a plain pointer that must outlive its use here.
 */
#include "controls/CouleurFondView.h"

#include <algorithm>

#include "controls/Degrade.h"

using namespace plat::ui;

void CouleurFondView::viewWillStartLiveResize()
{
    if (delegate_) delegate_->viewWillStartLiveResize(*this);
}

void CouleurFondView::viewDidEndLiveResize()
{
    if (delegate_) delegate_->viewDidEndLiveResize(*this);
}

void CouleurFondView::resizeSubviewsWithOldSize()
{
    MetsBesoinAffichage();
}

void CouleurFondView::Dessine(ContexteDessin& c, const Rect& rect)
{
    if (monStyle == 0) {
        c.Remplis(Chemin::Rectangle(rect), Couleur::Blanc());
        return;
    }
    const Rect b = Limites();
    // Style 2 leaves the top point to the line: a height of 40 gives a gradient 39 high.
    const double h = monStyle == 2 ? b.hauteur - 1 : b.hauteur;
    const std::string degrade = NomDegradeGris(Taille{b.largeur, h}, 2);
    if (!degrade.empty()) {
        c.Sauve();
        // The clip limits painting to `rect` while the image keeps the view's full extent, so a
        // partial redraw matches what surrounds it.
        c.Decoupe(Chemin::Rectangle(rect));
        c.DessineImage(degrade, Rect{b.x, b.y, b.largeur, h}, OperationComposition::Copie);
        c.Restaure();
    }
    // The top line (the view is not flipped: its top is at its height).
    if (monStyle == 2)
        c.Remplis(Chemin::Rectangle(Rect{0, b.y + b.hauteur - 1, rect.largeur, 1}), Couleur{0.698, 0.698, 0.698, 1});
}
