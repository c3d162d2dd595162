/*
 * Centres one line of text vertically in a cell's frame and draws it there, using the line height
 * of the installed text geometry.
 */
#include "controls/TexoTextFieldCellCentre.h"

#include <cmath>

#include "platform/ui/GeometrieTexte.h"

using namespace plat::ui;

Rect RectInterieurCentre(Rect f, double hauteurLigne, bool pourTriangle)
{
    // Rounding down keeps the offset whole: height 22 with a line of 15 gives 3 and a band of 16.
    // A line taller than the frame gives a negative offset, and the band overflows both edges.
    const double d = std::floor((f.hauteur - hauteurLigne) / 2);
    if (pourTriangle) {
        f.x += kEspaceTriangle;
        f.largeur -= kEspaceTriangle;
    }
    return Rect{f.x, f.y + d, f.largeur, f.hauteur - 2 * d};
}

void TexoTextFieldCellCentre::drawInteriorWithFrame(ContexteDessin& c, const Rect& cadre) const
{
    const double ligne = GeometrieTexte::Installee().HauteurLigne(police_);
    c.DessineTexte(texte_, RectInterieurCentre(cadre, ligne, plusDEspacePourTriangle), police_, Couleur::Noir());
}
