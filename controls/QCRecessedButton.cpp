#include "controls/QCRecessedButton.h"

// A check-box genre: each click switches it between off and on.
QCRecessedButton::QCRecessedButton(plat::ui::Rect cadre)
    : BoutonABiseau(plat::ui::GenreControle::Case, cadre, std::make_unique<QCRecessedButtonCell>(), true)
{
    initPrivay();
}

void QCRecessedButton::initPrivay()
{
    metsStyleEnCreux();
    MetsEtat(plat::ui::EtatControle::Eteint);
}
