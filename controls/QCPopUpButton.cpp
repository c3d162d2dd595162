/*
 * Builds the button around its own cell, then sets the style, preferred edge and arrow on that
 * cell.
 */
#include "controls/QCPopUpButton.h"

QCPopUpButton::QCPopUpButton(plat::ui::Rect cadre)
    : BoutonABiseau(plat::ui::GenreControle::Bouton, cadre, std::make_unique<QCPopUpButtonCell>(), false)
{
    initPrivay();
}

void QCPopUpButton::initPrivay()
{
    metsStyleEnCreux();
    monBordPrefere = kBordMaxY;
    cell().setPositionFleche(QCPopUpButtonCell::kFlecheEnBas);
}
