/*
 * Draws a horizontal separator as two overlapping strokes.
 */
#include "app/shell/TexoSeparateur.h"

#include <cmath>

TexoSeparateur::TexoSeparateur(plat::ui::Rect cadre) : plat::ui::Vue(cadre, "separateur") {}

void TexoSeparateur::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& r)
{
    const double m = r.y + std::floor(r.hauteur / 2);
    plat::ui::Chemin ligne;
    ligne.DeplaceVers({r.x + 1, m}).LigneVers({r.x + r.largeur - 1, m});
    // The light grey of the platform: two thirds white.
    c.Trace(ligne, plat::ui::Couleur{2.0 / 3, 2.0 / 3, 2.0 / 3, 1}, 2);
    plat::ui::Chemin reflet;
    reflet.DeplaceVers({r.x, m + 1}).LigneVers({r.x + r.largeur - 2, m + 1});
    // Drawn second, one unit lower: for y 0 and height 5, the grey covers 1 to 3 and this covers 2
    // to 4, leaving one unit of plain grey above.
    c.Trace(reflet, plat::ui::Couleur{0.89, 0.89, 0.89, 0.87}, 2);
}
