/*
 * Picks one of two image sets by the button's state and stretches the choice over the view's
 * limits.
 */
#include "controls/QCRecessedButtonCell.h"

QCRecessedButtonCell::QCRecessedButtonCell()
    : mesImagesSurvol(BiseauImages::Charge("bouton-survole-centre", "bouton-survole-gauche", "bouton-survole-droit")),
      mesImagesEnfonce(BiseauImages::Charge("bouton-enfonce-centre", "bouton-enfonce-gauche", "bouton-enfonce-droit"))
{}

void QCRecessedButtonCell::drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect&,
                                              const plat::ui::Controle& vue) const
{
    // The on state is tested first, so a button that is on keeps its pressed bezel under the mouse
    // too.
    if (vue.Etat() == plat::ui::EtatControle::Allume) {
        mesImagesEnfonce.Dessine(c, vue.Limites());
    } else if (sourisEstALInterieur()) {
        mesImagesSurvol.Dessine(c, vue.Limites());
    }
}
