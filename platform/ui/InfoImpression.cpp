/*
 * Computes the size left inside the margins and supplies the test paper, which also seeds the
 * shared information.
 */
#include "platform/ui/InfoImpression.h"

#include <algorithm>

namespace plat::ui {

Taille InfoImpression::TailleImprimable() const
{
    // The default paper and margins give 595 - 144 = 451 by 842 - 144 = 698.
    return Taille{std::max(0.0, papier.largeur - margeGauche - margeDroite),
                  std::max(0.0, papier.hauteur - margeHaut - margeBas)};
}

InfoImpression InfoImpression::PapierDeTest()
{
    InfoImpression info;
    info.papier = Taille{595, 842};
    info.zoneImprimable = Rect{18, 18, 595 - 36, 842 - 36};
    return info;
}

InfoImpression& InfoImpression::Partagee()
{
    // Built at the first call; callers get a reference, so a change is seen by all.
    static InfoImpression partagee = PapierDeTest();
    return partagee;
}

}  // namespace plat::ui
