/*
 * Draws the cell's text in black, in the centred band that RectInterieurCentre also computes for
 * the text field cell.
 */
#include "controls/TexoBrowserCellCentre.h"

#include "controls/TexoTextFieldCellCentre.h"
#include "platform/ui/GeometrieTexte.h"

using namespace plat::ui;

void TexoBrowserCellCentre::drawInteriorWithFrame(ContexteDessin& c, const Rect& cadre) const
{
    const double ligne = GeometrieTexte::Installee().HauteurLigne(police_);
    c.DessineTexte(texte_, RectInterieurCentre(cadre, ligne, plusDEspacePourTriangle), police_, Couleur::Noir());
}
