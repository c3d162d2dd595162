#pragma once
// A container whose y grows downward.
#include "platform/ui/Vue.h"

class QCFlippedView : public plat::ui::Vue {
public:
    explicit QCFlippedView(plat::ui::Rect cadre = {}) : Vue(cadre, "vueInversee") { MetsInversee(true); }
    bool isFlipped() const { return true; }
};
