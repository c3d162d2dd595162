/*
 * Keeps the container against its superview's right edge, then places its first subview by the
 * plate's drawn height.
 */
#include "dictionaries/visual/window/ConteneurPublicitePanorel.h"

#include <algorithm>
#include <cmath>

#include "dictionaries/visual/window/EcranPanorel.h"

namespace {

// A plate's width over its height.
constexpr double kProportionPlanche = 1.287912;

}  // namespace

ConteneurPublicitePanorel::ConteneurPublicitePanorel(plat::ui::Rect cadre)
    : plat::ui::Vue(cadre, "conteneurPublicitePanorel")
{}

void ConteneurPublicitePanorel::resizeWithOldSuperviewSize(plat::ui::Taille ancienne)
{
    if (const plat::ui::Vue* sup = SuperVue(); sup != nullptr) {
        plat::ui::Rect r = Cadre();
        // A superview going from 800 to 900 wide moves x by 100. An unchanged size leaves the
        // frame alone and lays out the panel again.
        r.x += sup->Cadre().largeur - ancienne.largeur;
        r.hauteur = std::max(0.0, r.hauteur + sup->Cadre().hauteur - ancienne.hauteur);
        MetsCadre(r);
    }
    if (SousVues().empty()) return;
    plat::ui::Vue& panneau = *SousVues().front();
    const double ch = Cadre().hauteur;
    const double largeurEcran = monEcranPanorel != nullptr ? monEcranPanorel->Cadre().largeur : ch * kProportionPlanche;
    // With a container 500 high and a plate view 515.1648 wide, d is 400; a panel 100 high then
    // goes to y = 500 - (176 + 50) = 274.
    const double d = std::min(ch, largeurEcran / kProportionPlanche);
    plat::ui::Rect s = panneau.Cadre();
    s.y = std::round(ch - (std::round(d) * 0.44 + 0.5 * s.hauteur));
    panneau.MetsCadre(s);
}

void ConteneurPublicitePanorel::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    c.Remplis(plat::ui::Chemin::Rectangle(rect), plat::ui::Couleur::Blanc());
}
