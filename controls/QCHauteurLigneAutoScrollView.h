#pragma once
// The scroll view of an embedded auto-height list: wheel scrolling goes to
// the outer scroll view instead of scrolling the list.
#include "platform/ui/VueDefilement.h"

class QCHauteurLigneAutoScrollView : public plat::ui::VueDefilement {
public:
    explicit QCHauteurLigneAutoScrollView(plat::ui::Rect cadre = {}) : VueDefilement(cadre) {}
    // A wheel move of dy points (down positive): the next scroll view up
    // the chain scrolls; false when there is none.
    bool scrollWheel(double dy);
};
