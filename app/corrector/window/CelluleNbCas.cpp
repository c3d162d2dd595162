/*
 * Measures, draws and tracks a count badge. metsNbCas computes the sizes that drawing and hit
 * testing reuse, so the text is measured once per count. A click runs through start, continue and
 * stop, which share the pressed state that darkens the colour; the target is called only at the
 * end.
 */
#include "app/corrector/window/CelluleNbCas.h"

#include <algorithm>
#include <cmath>

#include "controls/Couleurs.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {

// Shared by measuring and drawing, so the number fits the badge computed for it.
plat::ui::Police PoliceNombre()
{
    return plat::ui::Police{"system", CelluleNbCas::kTailleMini, true, false};
}

// shadowWithLevel: the colour mixed with black.
Couleur Ombre(const Couleur& c, double niveau)
{
    return Couleur{c.rouge * (1 - niveau), c.vert * (1 - niveau), c.bleu * (1 - niveau), c.alpha};
}

}  // namespace

void CelluleNbCas::metsNbCas(std::uint32_t nb)
{
    monNbCas = nb;
    monTexte = std::to_string(nb);
    tailleNbCas = plat::ui::GeometrieTexte::Installee().TailleTexte(monTexte, PoliceNombre());
    monRayon = 0.45 * tailleNbCas.hauteur;
    monEmpietement = 0.25 * monRayon;
    // The number runs into each rounded end by a quarter of the radius. A text of 10 by 12 gives a
    // radius of 5.4, an overlap of 1.35 and a badge of 18.1 by 10.8.
    tailleOvale = plat::ui::Taille{tailleNbCas.largeur + 2 * monRayon - 2 * monEmpietement, 2 * monRayon};
}

Couleur CelluleNbCas::couleurCourante() const
{
    // The badge's own colour wins, then list colour 3, then the list background.
    const Couleur base = maCouleur.value_or(donneCouleurListe(3).value_or(couleurFondListe()));
    return monEtatTracking ? Ombre(base, 0.5) : base;
}

void CelluleNbCas::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre, plat::ui::Vue*) const
{
    c.Remplis(plat::ui::Chemin::RectangleArrondi(cadre, monRayon), couleurCourante());
    const Rect texte{cadre.x + monRayon - monEmpietement + 0.5,
                     cadre.y + (cadre.hauteur - tailleNbCas.hauteur) * 0.5 - 0.1, tailleNbCas.largeur,
                     tailleNbCas.hauteur};
    c.DessineTexte(monTexte, texte, PoliceNombre(), Couleur::Blanc());
}

bool CelluleNbCas::contient(Point p, const Rect& cadre) const
{
    if (!cadre.Contient(p)) return false;
    // Limited to half of each side, so that the bounds given to clamp below never cross.
    const double r = std::min({monRayon, cadre.largeur / 2, cadre.hauteur / 2});
    // Inside the rectangle less its corners, or within a corner's circle.
    const double cx = std::clamp(p.x, cadre.x + r, cadre.x + cadre.largeur - r);
    const double cy = std::clamp(p.y, cadre.y + r, cadre.y + cadre.hauteur - r);
    // Distance to the nearest point of the inner rectangle. In a 20 by 10 frame at 0 with radius
    // 5, the point (1, 1) gives 32 against 25 and is outside; (1, 5) gives 16 and is inside.
    const double dx = p.x - cx;
    const double dy = p.y - cy;
    return dx * dx + dy * dy <= r * r;
}

bool CelluleNbCas::startTrackingAt(Point p, const Rect& cadre)
{
    if (monNbCas < 2 || !contient(p, cadre)) return false;
    monEtatTracking = true;
    return true;
}

bool CelluleNbCas::continueTracking(Point p, const Rect& cadre)
{
    monEtatTracking = contient(p, cadre);
    // Tracking goes on outside the outline, so coming back in darkens the badge again.
    return true;
}

void CelluleNbCas::stopTracking(Point p, const Rect& cadre, bool relache, plat::ui::Vue* vue)
{
    const bool dedans = contient(p, cadre);
    // Cleared before the target is called, so the badge already has its normal colour during that
    // call.
    monEtatTracking = false;
    if (relache && dedans && maCible) maCible(vue);
}

bool CelluleNbCas::trackMouse(const std::vector<Point>& chemin, const Rect& cadre, plat::ui::Vue* vue)
{
    if (chemin.empty() || !startTrackingAt(chemin.front(), cadre)) return false;
    // Only the points between press and release; a path of one point is both.
    for (std::size_t i = 1; i + 1 < chemin.size(); ++i) continueTracking(chemin[i], cadre);
    // Worked out here because stopTracking returns nothing; a click without a target counts as not
    // delivered.
    const bool dedans = contient(chemin.back(), cadre) && static_cast<bool>(maCible);
    stopTracking(chemin.back(), cadre, true, vue);
    return dedans;
}
