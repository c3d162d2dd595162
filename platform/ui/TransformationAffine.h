#pragma once
// An affine transform of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
// Paths are transformed point by point; an arc stays an arc under a
// similarity (its centre moves, its radius is scaled, its angles turn).

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

class TransformationAffine {
public:
    // The identity.
    static TransformationAffine Identite() { return {}; }

    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    TransformationAffine& Translate(double dx, double dy);
    TransformationAffine& Echelle(double sx, double sy);
    // A rotation by an angle in degrees (counter-clockwise).
    TransformationAffine& Tourne(double degres);

    Point Applique(Point p) const;
    // The path with every point transformed. An arc is mapped as a
    // similarity would map it (the mean scale for its radius).
    Chemin Applique(const Chemin& chemin) const;

    bool operator==(const TransformationAffine&) const = default;
};

}  // namespace plat::ui
