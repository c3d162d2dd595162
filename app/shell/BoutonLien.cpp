/*
 * Derives the cursor from the visible rectangle, so a hidden or empty button ends up with no
 * cursor.
 */
#include "app/shell/BoutonLien.h"

BoutonLien::BoutonLien(plat::ui::Rect cadre) : plat::ui::Controle(plat::ui::GenreControle::Bouton, cadre) {}

void BoutonLien::ResetCursorRects()
{
    monRectCurseur = EstCachee() ? plat::ui::Rect{} : Limites();
    monCurseur = monRectCurseur.EstVide() ? std::string() : kCurseurMain;
}
