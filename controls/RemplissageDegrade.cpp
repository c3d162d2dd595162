#include "controls/RemplissageDegrade.h"

#include <cmath>

namespace controls {

void remplisDegradeLineaire(plat::ui::ContexteDessin& c, const plat::ui::Chemin& chemin, const plat::ui::Rect& bornes,
                            plat::ui::Couleur debut, plat::ui::Couleur fin, double angle)
{
    const double cx = bornes.x + bornes.largeur / 2, cy = bornes.y + bornes.hauteur / 2;
    double dx = std::cos(angle), dy = std::sin(angle);
    // Exact axes stay exact (cos pi/2 is not quite 0).
    if (std::fabs(dx) < 1e-12) dx = 0;
    if (std::fabs(dy) < 1e-12) dy = 0;
    const double demi = std::fabs(bornes.largeur / 2 * dx) + std::fabs(bornes.hauteur / 2 * dy);
    c.DegradeAxial(chemin, {cx - dx * demi, cy - dy * demi}, debut, {cx + dx * demi, cy + dy * demi}, fin);
}

}  // namespace controls
