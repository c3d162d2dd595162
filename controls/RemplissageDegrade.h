#pragma once
// The controls' shaded path drawing: a linear shading clipped to a path,
// from a start colour to an end colour along an angle (radians; 0 goes left
// to right, pi / 2 from the bottom edge to the top edge in unflipped
// coordinates), across the path's bounds.

#include "platform/ui/ContexteDessin.h"

void remplisDegradeLineaire(plat::ui::ContexteDessin& c, const plat::ui::Chemin& chemin, const plat::ui::Rect& bornes,
                            plat::ui::Couleur debut, plat::ui::Couleur fin, double angle);
