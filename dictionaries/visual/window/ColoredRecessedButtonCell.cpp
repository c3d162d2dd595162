/*
 * Paints a button in two layers, the tinted bezel and then the centred title, so that the
 * half-transparent gradient does not veil the text. It keeps no state: the caller gives the frame,
 * title and font at each call.
 */
#include "dictionaries/visual/window/ColoredRecessedButtonCell.h"

#include "platform/ui/GeometrieTexte.h"

using plat::ui::Point;
using plat::ui::Rect;

void ColoredRecessedButtonCell::drawWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre, const std::string& titre,
                                              const plat::ui::Police& police)
{
    drawBezelWithFrame(c, cadre);
    drawInteriorWithFrame(c, cadre, titre, police);
}

void ColoredRecessedButtonCell::drawBezelWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre)
{
    // The recessed bezel: a light grey ground.
    c.Remplis(plat::ui::Chemin::RectangleArrondi(cadre, 8), plat::ui::Couleur{0.85, 0.85, 0.85, 1});
    // A frame 20 points high gets a tint of 19, which leaves a grey line at its far y edge.
    const Rect teinte{cadre.x, cadre.y, cadre.largeur, cadre.hauteur - 1};
    c.DegradeAxial(plat::ui::Chemin::RectangleArrondi(teinte, 8), Point{teinte.x, teinte.y}, kDebut,
                   Point{teinte.x, teinte.y + teinte.hauteur}, kFin);
}

void ColoredRecessedButtonCell::drawInteriorWithFrame(plat::ui::ContexteDessin& c, const Rect& cadre,
                                                      const std::string& titre, const plat::ui::Police& police)
{
    if (titre.empty()) return;
    const plat::ui::Taille t = plat::ui::GeometrieTexte::Installee().TailleTexte(titre, police);
    // Nothing clips here: a title 60 wide in a frame of 40 starts 10 points before it.
    const Rect r{cadre.x + (cadre.largeur - t.largeur) / 2, cadre.y + (cadre.hauteur - t.hauteur) / 2, t.largeur,
                 t.hauteur};
    c.DessineTexte(titre, r, police, plat::ui::Couleur::Blanc());
}
