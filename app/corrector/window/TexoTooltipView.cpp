/*
 * Paints the tooltip's background from three rectangles that the owner sets and that are read
 * again at each drawing. Dessine clips to the rounded outline, fills it, then lays the gradients
 * and the separating lines over it, so later steps cover earlier ones. A rectangle without width
 * or height stands for an absent area: neither its gradient nor its line is drawn.
 */
#include "app/corrector/window/TexoTooltipView.h"

#include <array>

using plat::ui::Chemin;
using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

namespace {

using Degrade = std::array<Couleur, 3>;

const Degrade kDegradeGraphie{Couleur{0.97, 0.97, 0.97, 1}, Couleur{0.93, 0.93, 0.93, 1}, Couleur{0.88, 0.88, 0.88, 1}};
const Degrade kDegradeMessage{Couleur{0.996, 0.996, 0.792, 1}, Couleur{0.978, 0.975, 0.705, 1},
                              Couleur{0.96, 0.953, 0.62, 1}};
const Degrade kDegradeBulle{Couleur{0.996, 0.996, 0.792, 1}, Couleur{0.998, 0.998, 0.82, 1},
                            Couleur{1.0, 1.0, 0.847, 1}};

bool EstVide(const Rect& r)
{
    return r.largeur <= 0 || r.hauteur <= 0;
}

// Stops at 0, 1/3 and 1 from the area's top edge.
void Remplis(plat::ui::ContexteDessin& c, const Rect& r, const Degrade& d)
{
    if (EstVide(r)) return;
    // Two axial gradients meet here, both with the middle colour, so no seam shows. For an area 30
    // high at y 10, the first covers 10 to 20 and the second 20 to 40.
    const double tiers = r.y + r.hauteur / 3;
    c.Sauve();
    c.Decoupe(Chemin::Rectangle(r));
    c.DegradeAxial(Chemin::Rectangle(Rect{r.x, r.y, r.largeur, r.hauteur / 3}), Point{r.x, r.y}, d[0],
                   Point{r.x, tiers}, d[1]);
    c.DegradeAxial(Chemin::Rectangle(Rect{r.x, tiers, r.largeur, r.hauteur - r.hauteur / 3}), Point{r.x, tiers}, d[1],
                   Point{r.x, r.y + r.hauteur}, d[2]);
    c.Restaure();
}

void Ligne(plat::ui::ContexteDessin& c, Point a, Point b, Couleur couleur)
{
    Chemin l;
    l.DeplaceVers(a);
    l.LigneVers(b);
    c.Trace(l, couleur, 1);
}

}  // namespace

TexoTooltipView::TexoTooltipView(Rect cadre) : Vue(cadre, "fondInfobulle") {}

void TexoTooltipView::setRectGraphie(const Rect& a, const Rect& b, const Rect& d)
{
    r1 = a;
    r2 = b;
    r3 = d;
    MetsBesoinAffichage();
}

void TexoTooltipView::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    // The place comes from the argument and the size from the view itself. With the view drawn at
    // (100, 50), an area at (10, 20) lands at (110, 70).
    const Rect limites{rect.x, rect.y, Limites().largeur, Limites().hauteur};
    const auto decale = [&rect](const Rect& r) { return Rect{rect.x + r.x, rect.y + r.y, r.largeur, r.hauteur}; };
    c.Sauve();
    // Without this clip the areas' square corners would stick out past the rounded ones.
    c.Decoupe(Chemin::RectangleArrondi(limites, kRayon));
    c.Remplis(Chemin::RectangleArrondi(limites, kRayon), kFond);
    Remplis(c, decale(r1), kDegradeGraphie);
    Remplis(c, decale(r2), kDegradeMessage);
    if (!EstVide(r1)) {
        const Rect g = decale(r1);
        // A line of width 1 is centred on its path, so the half unit makes it fill the single
        // column just right of the area.
        const double x = g.x + g.largeur + 0.5 / monFacteur;
        Ligne(c, Point{x, g.y}, Point{x, g.y + g.hauteur}, kLigneFoncee);
    }
    if (!EstVide(r3)) {
        const Rect b = decale(r3);
        Remplis(c, b, kDegradeBulle);
        if (!EstVide(r2)) {
            // The view's y goes down: the lines just above the bubble's top.
            Ligne(c, Point{b.x, b.y - 0.5 / monFacteur}, Point{b.x + b.largeur, b.y - 0.5 / monFacteur}, kLigneFoncee);
            Ligne(c, Point{b.x, b.y + 0.5 / monFacteur}, Point{b.x + b.largeur, b.y + 0.5 / monFacteur}, kLigneClaire);
        }
    }
    c.Restaure();
}

std::string TexoTooltipView::ValeurArbre() const
{
    const auto d = [](const Rect& r) {
        return std::to_string(static_cast<long>(r.largeur)) + "x" + std::to_string(static_cast<long>(r.hauteur));
    };
    return d(r1) + " " + d(r2) + " " + d(r3);
}
