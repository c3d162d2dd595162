/*
 * Draws the chosen proposal of a pop-up cell and decides whether a click opens its menu. The
 * choice is an index into the shared menu, checked against its size at each use.
 */
#include "app/corrector/window/CelluleCorrPopup.h"

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/ElementMenu.h"
#include "platform/ui/Menu.h"

void CelluleCorrPopup::drawWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre)
{
    if (jeDessineFond && maCouleurFond) {
        c.Remplis(plat::ui::Chemin::Rectangle(cadre), *maCouleurFond);
        monStyleClair = true;
    }
    if (monMenu != nullptr && monChoix >= 0 && static_cast<std::size_t>(monChoix) < monMenu->Elements().size())
        c.DessineTexte(monMenu->Elements()[static_cast<std::size_t>(monChoix)]->Titre(), cadre, plat::ui::Police{},
                       plat::ui::Couleur::Noir());
}

bool CelluleCorrPopup::trackMouse(plat::ui::Point p, const plat::ui::Rect& cadre, std::optional<int> choix)
{
    // With a cell from 0 to 100, a click at 87 is refused and one at 88 opens.
    if (p.x < cadre.x + cadre.largeur - kLargeurOuverture) return false;
    if (choix && monMenu != nullptr && *choix >= 0 && static_cast<std::size_t>(*choix) < monMenu->Elements().size())
        monChoix = *choix;
    // True even when no choice was given or it was out of range; the earlier choice then stays.
    return true;
}
