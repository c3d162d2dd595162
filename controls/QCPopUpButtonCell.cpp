/*
 * Paints the bezel over the view's whole limits, not over the frame it is handed.
 */
#include "controls/QCPopUpButtonCell.h"

QCPopUpButtonCell::QCPopUpButtonCell()
{
    initPrivay();
}

// The arrow position is copied, but initPrivay loads the images again, so they are missing from
// the initializer list.
QCPopUpButtonCell::QCPopUpButtonCell(const QCPopUpButtonCell& autre)
    : CelluleBiseau(autre), maPositionFleche(autre.maPositionFleche)
{
    initPrivay();
}

void QCPopUpButtonCell::initPrivay()
{
    mesImagesEnfonce = BiseauImages::Charge("bouton-enfonce-centre", "bouton-enfonce-gauche", "bouton-enfonce-droit");
}

void QCPopUpButtonCell::drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect&,
                                           const plat::ui::Controle& vue) const
{
    if (sourisEstALInterieur()) mesImagesEnfonce.Dessine(c, vue.Limites());
}
