#include "app/shell/DLevelIndicatorCell.h"

#include <cmath>

void DLevelIndicatorCell::drawInteriorWithFrame(const plat::ui::Rect& cadre, plat::ui::ContexteDessin& contexte) const
{
    const double etendue = monMax - monMin;
    if (etendue == 0) return;
    const double fraction = (maValeur - monMin) / etendue;
    if (!(fraction > 0)) return;
    const double marge = std::floor(cadre.hauteur - cadre.hauteur * 0.7);
    const plat::ui::Rect barre{cadre.x, cadre.y + marge * 0.5, cadre.largeur * fraction / 1.1, cadre.hauteur - marge};
    contexte.Remplis(plat::ui::Chemin::Rectangle(barre), plat::ui::Couleur{0.812, 0.875, 0.937, 1.0});
}
