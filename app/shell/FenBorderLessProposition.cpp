/*
 * Sets the pop-up's look as window properties, and detaches it from any parent before hiding it.
 */
#include "app/shell/FenBorderLessProposition.h"

FenBorderLessProposition::FenBorderLessProposition(plat::ui::Rect cadre) : Fenetre(cadre, "fenetre")
{
    MetsPropriete("style", "sansBordure");
    MetsPropriete("opaque", "0");
    MetsAlpha(kAlpha);
}

void FenBorderLessProposition::orderOut()
{
    if (Parent() != nullptr) Parent()->RetireEnfant(*this);
    Cache();
}
