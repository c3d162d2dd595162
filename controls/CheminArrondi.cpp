/*
 * Builds the outline at the origin, each side followed by its corner arc, then translates it into
 * place.
 */
#include "controls/CheminArrondi.h"

#include <algorithm>

#include "controls/ChargeControles.h"

plat::ui::Chemin bezierPathWithRoundedRect(const plat::ui::Rect& rect, double rayon)
{
    if (rayon == 0) return plat::ui::Chemin::Rectangle(rect);
    const double w = rect.largeur, h = rect.hauteur;
    // A 100 by 20 rectangle with radius 15 gets min(15, 10) = 10, so the two arcs of a short side
    // meet without overlapping.
    const double r = std::min(rayon, std::min(w, h) / 2);
    plat::ui::Chemin chemin;
    chemin.DeplaceVers({0, r})
        .LigneVers({0, h - r})
        .ArcHoraire({r, h - r}, r, 180, 90)
        .LigneVers({w - r, h})
        .ArcHoraire({w - r, h - r}, r, 90, 0)
        .LigneVers({w, r})
        .ArcHoraire({w - r, r}, r, 0, 270)
        .LigneVers({r, 0})
        .ArcHoraire({r, r}, r, 270, 180)
        .Ferme();
    plat::ui::TransformationAffine transformation =
        WeakNSAffineTransform ? WeakNSAffineTransform() : plat::ui::TransformationAffine::Identite();
    transformation.Translate(rect.x, rect.y);
    return transformation.Applique(chemin);
}
