/*
 * Blends two colours linearly through a callback in the style of a shading function. The
 * constructor copies the caller's arrays and ties the callback to the object; CouleurA evaluates
 * it and widens the result to red, green, blue and alpha. Drawing needs just the two end colours.
 */
#include "controls/Gradient.h"

#include <algorithm>

size_t NombreComposantes(EspaceCouleur espace)
{
    return espace == EspaceCouleur::GrisAppareil ? 1 : 3;
}

Gradient::Gradient(EspaceCouleur espace, const double* composantes, const double* positions,
                   unsigned long nombreCouleurs)
    : espace_(espace), nombreCouleurs_(composantes ? nombreCouleurs : 0)
{
    // Grey takes 2 values a colour and the others 4, so three grey colours read 6 doubles from the
    // caller's array.
    const size_t parCouleur = NombreComposantes(espace) + 1;
    if (composantes) composantes_.assign(composantes, composantes + nombreCouleurs_ * parCouleur);
    if (positions && composantes) positions_.assign(positions, positions + nombreCouleurs_);
    // The function keeps the object's address, which a copy or a move would leave pointing at the
    // old object.
    fonction_ = FonctionOmbrage{this, &Gradient::CalculValeurDegrade, parCouleur};
}

Gradient::~Gradient() = default;

void Gradient::CalculValeurDegrade(void* info, const double* entree, double* sorties)
{
    const auto* g = static_cast<const Gradient*>(info);
    const size_t n = g->fonction_.nombreSorties;
    if (g->nombreCouleurs_ == 0) {
        std::fill(sorties, sorties + n, 0.0);
        return;
    }
    // One colour gives a flat shading (there is no second colour to read).
    const double* c0 = g->composantes_.data();
    const double* c1 = g->nombreCouleurs_ >= 2 ? c0 + n : c0;
    const double t = entree[0];
    // t is not clamped. From 0.2 to 0.6, t = 0.25 gives 0.3.
    for (size_t j = 0; j < n; ++j) sorties[j] = c0[j] + (c1[j] - c0[j]) * t;
}

plat::ui::Couleur Gradient::CouleurA(double t) const
{
    // Four slots hold the largest case; grey fills two, the level and then alpha.
    double sorties[4] = {0, 0, 0, 0};
    fonction_.evalue(fonction_.info, &t, sorties);
    if (espace_ == EspaceCouleur::GrisAppareil) return {sorties[0], sorties[0], sorties[0], sorties[1]};
    return {sorties[0], sorties[1], sorties[2], sorties[3]};
}

void Gradient::DrawInContext(plat::ui::ContexteDessin& contexte, plat::ui::Point debut, plat::ui::Point fin) const
{
    if (nombreCouleurs_ == 0) return;
    // An empty path shades the whole clip.
    contexte.DegradeAxial(plat::ui::Chemin{}, debut, CouleurA(0), fin, CouleurA(1));
}
