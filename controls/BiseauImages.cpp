#include "controls/BiseauImages.h"

#include <cmath>

#include "controls/PaquetControles.h"

using plat::ui::Rect;
using plat::ui::Taille;

BiseauImages BiseauImages::Charge(const char* milieu, const char* gauche, const char* droite)
{
    inscritPaquetControles();
    BiseauImages b;
    b.milieu = imageFromAnyBundleWithName(milieu);
    b.gauche = imageFromAnyBundleWithName(gauche);
    b.droite = imageFromAnyBundleWithName(droite);
    return b;
}

void BiseauImages::Dessine(plat::ui::ContexteDessin& c, const Rect& B) const
{
    auto taille = [](const std::optional<ImagePaquet>& i) { return i ? i->taille : Taille{}; };
    const Taille g = taille(gauche), m = taille(milieu), d = taille(droite);
    const double y0 = std::floor(static_cast<float>((B.hauteur - g.hauteur) * 0.5)) + B.y;
    auto dessine = [&](const std::optional<ImagePaquet>& i, const Rect& r) {
        if (i) c.DessineImage(i->nom, r, plat::ui::OperationComposition::SourceDessus, 1.0);
    };
    dessine(gauche, Rect{B.x, y0, g.largeur, g.hauteur});
    dessine(droite, Rect{B.x + B.largeur - d.largeur, y0, d.largeur, d.hauteur});
    dessine(milieu, Rect{B.x + g.largeur, y0, B.largeur - g.largeur - d.largeur, m.hauteur});
}
