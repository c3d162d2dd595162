#pragma once
// The integrator window's background: its rectangle filled with a light
// grey (white 0.94, opaque).
#include "platform/ui/Vue.h"

namespace integ {

class IAFenVueFond : public plat::ui::Vue {
public:
    explicit IAFenVueFond(plat::ui::Rect cadre = {}) : Vue(cadre, "fond") {}
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
};

}  // namespace integ
