/*
 * Looks up the row under the proposed page bottom: 105 inside a row from 100 to 120 becomes 100.
 */
#include "app/shell/TableViewImpression.h"

double TableViewImpression::AjusteHauteurPage(double, double bas, double)
{
    const long r = LigneEnPoint(plat::ui::Point{0, bas});
    if (r < 0) return bas;
    const plat::ui::Rect rangee = RectDeLigne(r);
    return bas < rangee.y + rangee.hauteur ? rangee.y : bas;
}
