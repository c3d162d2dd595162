/*
 * Fills a path with a two-colour linear shading by clipping to the path and drawing a gradient
 * whose axis passes through the centre of the bounds.
 */
#include "controls/RemplissageDegrade.h"

#include <cmath>

#include "controls/Gradient.h"

void remplisDegradeLineaire(plat::ui::ContexteDessin& c, const plat::ui::Chemin& chemin, const plat::ui::Rect& bornes,
                            plat::ui::Couleur debut, plat::ui::Couleur fin, double angle)
{
    const double cx = bornes.x + bornes.largeur / 2, cy = bornes.y + bornes.hauteur / 2;
    double dx = std::cos(angle), dy = std::sin(angle);
    // Exact axes stay exact (cos pi/2 is not quite 0).
    if (std::fabs(dx) < 1e-12) dx = 0;
    if (std::fabs(dy) < 1e-12) dy = 0;
    // Half the length of the bounds projected on the axis, so the end colours fall on the extreme
    // corners. For 100 by 40, angle 0 gives 50 and pi / 4 about 49.5.
    const double demi = std::fabs(bornes.largeur / 2 * dx) + std::fabs(bornes.hauteur / 2 * dy);
    const double composantes[] = {debut.rouge, debut.vert, debut.bleu, debut.alpha,
                                  fin.rouge,   fin.vert,   fin.bleu,   fin.alpha};
    const double positions[] = {0, 1};
    const Gradient degrade(EspaceCouleur::RVBCalibre, composantes, positions, 2);
    // The save and restore pair keeps the clip from affecting later drawing.
    c.Sauve();
    c.Decoupe(chemin);
    degrade.DrawInContext(c, {cx - dx * demi, cy - dy * demi}, {cx + dx * demi, cy + dy * demi});
    c.Restaure();
}
