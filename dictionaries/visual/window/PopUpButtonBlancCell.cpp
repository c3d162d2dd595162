/*
 * Draws the button's title and triangle from one shared rectangle, so the triangle follows the
 * title wherever centring or cutting puts it. The mouse flag is the only state of a cell, and
 * changing it asks the given view to redraw. The title's colour depends on whether a print
 * operation is running.
 */
#include "dictionaries/visual/window/PopUpButtonBlancCell.h"

#include "platform/ui/GeometrieTexte.h"
#include "platform/ui/OperationImpression.h"
#include "platform/ui/Vue.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {
// Only the colour differs between the two sets, so a width measured with the screen font also
// holds on paper.
PopUpButtonBlancCell::Attributs FaisAttributs(Couleur couleur)
{
    PopUpButtonBlancCell::Attributs a;
    a.police.nom = "Lucida Grande";
    a.police.taille = 11;
    a.police.gras = true;
    a.couleur = couleur;
    return a;
}
}  // namespace

const PopUpButtonBlancCell::Attributs& PopUpButtonBlancCell::AttributsEcran()
{
    static const Attributs a = FaisAttributs(Couleur::Blanc());
    return a;
}

const PopUpButtonBlancCell::Attributs& PopUpButtonBlancCell::AttributsImpression()
{
    static const Attributs a = FaisAttributs(Couleur::Noir());
    return a;
}

void PopUpButtonBlancCell::mouseEntered(plat::ui::Vue& vue)
{
    monMouseInside = true;
    vue.MetsBesoinAffichage();
}

void PopUpButtonBlancCell::mouseExited(plat::ui::Vue& vue)
{
    monMouseInside = false;
    vue.MetsBesoinAffichage();
}

// Bounds 160 wide leave 130 from x 15; a title 60 wide gets x = 15 + (130 - 60) / 2 = 50. A title
// of 130 or more takes the whole 130.
Rect PopUpButtonBlancCell::titleRectAvecTitre(const Rect& b, const std::string& titre)
{
    const Rect encart{b.x + 15, b.y, b.largeur - 30, b.hauteur};
    const double largeur = plat::ui::GeometrieTexte::Installee().TailleTexte(titre, AttributsEcran().police).largeur;
    if (largeur < encart.largeur)
        return Rect{encart.x + (encart.largeur - largeur) / 2, encart.y, largeur, encart.hauteur};
    return encart;
}

void PopUpButtonBlancCell::drawBorderAndBackground(plat::ui::ContexteDessin& c, const Rect& limites,
                                                   const std::string& titre) const
{
    if (monMouseInside) drawBezel(c, limites, titre);
}

void PopUpButtonBlancCell::drawBezel(plat::ui::ContexteDessin& c, const Rect& limites, const std::string& titre)
{
    const Rect r = titleRectAvecTitre(limites, titre);
    // For that title, ending at x 110, the top edge runs from 115 to 122 and the point is at
    // 118.5. For a title that fills its 130, the edge runs from 150 to 157, still within the right
    // margin.
    const Point a{r.x + r.largeur + 5, r.y + 5};
    const Point b{a.x + 7, a.y};
    const Point p{b.x - 3.5, b.y + 5};
    plat::ui::Chemin triangle;
    triangle.DeplaceVers(a).LigneVers(b).LigneVers(p).Ferme();
    c.Remplis(triangle, Couleur::Blanc());
}

void PopUpButtonBlancCell::drawInterior(plat::ui::ContexteDessin& c, const Rect& limites, const std::string& titre)
{
    if (titre.empty()) return;
    const bool ecran = plat::ui::OperationImpression::Courante() == nullptr;
    const Attributs& a = ecran ? AttributsEcran() : AttributsImpression();
    c.DessineTexte(titre, titleRectAvecTitre(limites, titre), a.police, a.couleur);
}
