/*
 * Composes plane transforms and maps points and paths through them. Translate, Echelle and Tourne
 * change the coefficients in place and return the object, so calls chain and the last one added
 * acts on a point first.
 */
#include "platform/ui/TransformationAffine.h"

#include <cmath>

namespace plat::ui {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// Each operation applies before the transform already held (as the
// platform's own transforms concatenate).
TransformationAffine& TransformationAffine::Translate(double dx, double dy)
{
    // The offset goes through the linear part: after Echelle(2, 2), Translate(3, 0) adds 6 to tx.
    tx += a * dx + c * dy;
    ty += b * dx + d * dy;
    return *this;
}

TransformationAffine& TransformationAffine::Echelle(double sx, double sy)
{
    a *= sx;
    b *= sx;
    c *= sy;
    d *= sy;
    return *this;
}

TransformationAffine& TransformationAffine::Tourne(double degres)
{
    double r = degres * kPi / 180, cs = std::cos(r), sn = std::sin(r);
    // The four new values are computed from the old ones before any is stored.
    double na = a * cs + c * sn, nb = b * cs + d * sn;
    double nc = -a * sn + c * cs, nd = -b * sn + d * cs;
    a = na;
    b = nb;
    c = nc;
    d = nd;
    return *this;
}

Point TransformationAffine::Applique(Point p) const
{
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Chemin TransformationAffine::Applique(const Chemin& chemin) const
{
    Chemin sortie;
    double det = a * d - b * c;
    // The determinant is the area factor, so its root is the mean scale: Echelle(2, 8) gives 16,
    // then 4, and a radius of 3 becomes 12.
    double echelle = std::sqrt(std::fabs(det));
    double rotation = std::atan2(b, a) * 180 / kPi;
    bool miroir = det < 0;
    for (const auto& s : chemin.Segments()) {
        Point p = Applique(Point{s.x, s.y});
        switch (s.genre) {
            case SegmentChemin::Deplace: sortie.DeplaceVers(p); break;
            case SegmentChemin::Ligne: sortie.LigneVers(p); break;
            case SegmentChemin::Ferme: sortie.Ferme(); break;
            case SegmentChemin::Quadratique: sortie.CourbeVers(Applique(Point{s.cx, s.cy}), p); break;
            case SegmentChemin::Cubique:
                sortie.CourbeCubiqueVers(Applique(Point{s.cx, s.cy}), Applique(Point{s.cx2, s.cy2}), p);
                break;
            case SegmentChemin::Arc: {
                // A mirror reverses the sense of angles, so they change sign before the rotation
                // is added: under Echelle(1, -1) an arc from 0 to 90 goes from 0 to -90.
                double a0 = miroir ? -s.angleDebut : s.angleDebut, a1 = miroir ? -s.angleFin : s.angleFin;
                sortie.Arc(p, s.rayon * echelle, a0 + rotation, a1 + rotation);
                break;
            }
        }
    }
    return sortie;
}

}  // namespace plat::ui
