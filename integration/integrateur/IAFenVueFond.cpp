#include "integration/integrateur/IAFenVueFond.h"

#include "platform/ui/ContexteDessin.h"

namespace integ {

void IAFenVueFond::Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect)
{
    c.Remplis(plat::ui::Chemin::Rectangle(rect), plat::ui::Couleur{0.94, 0.94, 0.94, 1.0});
}

}  // namespace integ
