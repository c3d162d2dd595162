#include "dictionaries/personal/window/FondVueMorpho.h"

#include "platform/ui/ContexteDessin.h"

using plat::ui::Couleur;

namespace {

constexpr Couleur kFond{253 / 255.0, 251 / 255.0, 212 / 255.0, 1};
constexpr Couleur kCadre{233 / 255.0, 208 / 255.0, 132 / 255.0, 1};

}  // namespace

FondVueMorpho::FondVueMorpho(plat::ui::Rect cadre) : Vue(cadre) {}

void FondVueMorpho::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect&)
{
    // The whole view, whatever part is asked: the frame is its edge.
    const plat::ui::Rect r = Limites();
    c.Remplis(plat::ui::Chemin::Rectangle(r), kFond);
    c.Trace(plat::ui::Chemin::Rectangle(plat::ui::Rect{r.x + 0.5, r.y + 0.5, r.largeur - 1, r.hauteur - 1}), kCadre);
}
