/*
 * Passes a wheel move to the nearest enclosing scroll view, keeping its horizontal position, and
 * never scrolls itself.
 */
#include "controls/QCHauteurLigneAutoScrollView.h"

using namespace plat::ui;

bool QCHauteurLigneAutoScrollView::scrollWheel(double dy)
{
    for (Vue* v = SuperVue(); v; v = v->SuperVue()) {
        if (auto* d = dynamic_cast<VueDefilement*>(v)) {
            d->DefileVers(Point{d->Position().x, d->Position().y + dy});
            return true;
        }
    }
    return false;
}
