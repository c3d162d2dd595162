/*
 * Plain value types compared exactly, with no tolerance, plus the hit test and the bounding union
 * of rectangles.
 */
#pragma once
// Points, sizes and rectangles of the window model, in points.

#include <algorithm>

namespace plat::ui {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Taille {
    double largeur = 0;
    double hauteur = 0;
    bool operator==(const Taille&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double largeur = 0;
    double hauteur = 0;

    bool operator==(const Rect&) const = default;
    // Half-open: the edges at x and y count, the opposite ones do not, so a point on the edge
    // shared by two neighbours is in one only.
    bool Contient(Point p) const { return p.x >= x && p.y >= y && p.x < x + largeur && p.y < y + hauteur; }
    bool EstVide() const { return largeur <= 0 || hauteur <= 0; }
    Rect Union(const Rect& r) const
    {
        // An empty rectangle adds nothing; its origin must not stretch the result.
        if (EstVide()) return r;
        if (r.EstVide()) return *this;
        double x0 = std::min(x, r.x), y0 = std::min(y, r.y);
        double x1 = std::max(x + largeur, r.x + r.largeur), y1 = std::max(y + hauteur, r.y + r.hauteur);
        return Rect{x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace plat::ui
