/*
 * Draws the title over an optional grey ground; frame, clicks, state and tip come from
 * BoutonBulle.
 */
#include "dictionaries/personal/window/BoutonMorpho.h"

#include <algorithm>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/GeometrieTexte.h"

using plat::ui::Couleur;
using plat::ui::Rect;

namespace {

constexpr Couleur kFondAllume{0.85, 0.85, 0.85, 1};
constexpr Couleur kTitreInactif{0.5, 0.5, 0.5, 1};

}  // namespace

BoutonMorpho::BoutonMorpho(Rect cadre) : BoutonBulle(cadre) {}

void BoutonMorpho::Dessine(plat::ui::ContexteDessin& c, const Rect& rect)
{
    if (Etat() == plat::ui::EtatControle::Allume) c.Remplis(plat::ui::Chemin::Rectangle(rect), kFondAllume);
    if (Titre().empty()) return;
    plat::ui::Police p;
    p.taille = TaillePolice();
    const double largeur = plat::ui::GeometrieTexte::Installee().TailleTexte(Titre(), p).largeur;
    // Centres the measured title: 60 wide in a button of 100 starts 20 in. A title wider than the
    // button starts at its left edge.
    const double x = rect.x + std::max(0.0, (rect.largeur - largeur) / 2);
    c.DessineTexte(Titre(), Rect{x, rect.y + 2, rect.largeur, rect.hauteur}, p,
                   EstActif() ? Couleur::Noir() : kTitreInactif);
}
