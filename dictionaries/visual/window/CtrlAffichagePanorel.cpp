/*
 * Squares a bracket's legs to its back, aligns the corners to the pixels and finds where the
 * leader line starts.
 */
#include "dictionaries/visual/window/CtrlAffichagePanorel.h"

#include <cmath>

plat::ui::Point CtrlAffichagePanorel::CalculeCrochet(plat::ui::Point (&coins)[4], std::uint8_t sorte) const
{
    plat::ui::Point& p0 = coins[0];
    plat::ui::Point& p1 = coins[1];
    plat::ui::Point& p2 = coins[2];
    plat::ui::Point& p3 = coins[3];
    const double l = kLongueurJambe;
    // Coinciding P1 and P2 end here too, so the oblique case does not divide by a zero length.
    if (p1.x == p2.x) {
        // With P0 at x = 10 and the back at 30, both legs run to 25: P3 follows P0's side.
        const double cote = p1.x > p0.x ? -l : l;
        p0 = {p1.x + cote, p1.y};
        p3 = {p2.x + cote, p2.y};
    } else if (p1.y == p2.y) {
        const double cote = p1.y > p0.y ? -l : l;
        p0 = {p1.x, p1.y + cote};
        p3 = {p2.x, p2.y + cote};
    } else {
        const double dx = p1.x - p2.x;
        const double dy = p1.y - p2.y;
        const double k = l / std::sqrt(dx * dx + dy * dy);
        p0 = {p1.x - dy * k, p1.y + dx * k};
        p3 = {p2.x - dy * k, p2.y + dx * k};
    }
    for (plat::ui::Point& p : coins) p = {std::round(p.x), std::round(p.y)};
    // Taken from rounded corners before the half-point shift; kind 2 uses the shifted ones.
    plat::ui::Point milieu{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
    for (plat::ui::Point& p : coins) p = {p.x + 0.5, p.y - 0.5};
    if (sorte == 2) {
        if (p0.x == p1.x)
            milieu = {(p1.x + p2.x) / 2, (p0.y + p1.y) / 2};
        else
            milieu = {(p0.x + p1.x) / 2, (p1.y + p2.y) / 2};
    }
    return milieu;
}
