/*
 * Keeps a value within two bounds and draws it as a share of the track. Changes pass through
 * MetsValeur, which clamps and asks for a redraw.
 */
#include "integration/integrateur/BarreProgres.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ContexteDessin.h"

namespace integ {

void BarreProgres::MetsBornes(double minimum, double maximum)
{
    monMinimum = minimum;
    // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it: 5 and 3
    // become 5 and 5.
    monMaximum = std::max(minimum, maximum);
    MetsValeur(maValeur);
}

void BarreProgres::MetsValeur(double v)
{
    maValeur = std::clamp(v, monMinimum, monMaximum);
    MetsBesoinAffichage();
}

void BarreProgres::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    const plat::ui::Rect piste = Limites();
    c.Remplis(plat::ui::Chemin::RectangleArrondi(piste, 3), plat::ui::Couleur{0.82, 0.82, 0.82, 1.0});
    const double etendue = monMaximum - monMinimum;
    // An empty range gives 0 instead of dividing by zero; 2 between 0 and 4 fills half the width.
    const double part = etendue > 0 ? (maValeur - monMinimum) / etendue : 0;
    if (part <= 0) return;
    plat::ui::Rect plein = piste;
    plein.largeur *= part;
    c.Remplis(plat::ui::Chemin::RectangleArrondi(plein, 3), plat::ui::Couleur{0.2, 0.45, 0.85, 1.0});
}

std::string BarreProgres::ValeurArbre() const
{
    const auto entier = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
    return entier(maValeur - monMinimum) + "/" + entier(monMaximum - monMinimum);
}

}  // namespace integ
