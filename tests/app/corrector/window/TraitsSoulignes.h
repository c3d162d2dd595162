#pragma once
// The strokes of a display list, each with the rectangle it is clipped to
// (the last rectangular clip before it): how the tests read the drawn
// underlines.

#include <vector>

#include "platform/ui/ContexteDessin.h"

namespace traits_soulignes {

struct Trait {
    plat::ui::Rect decoupe;
    const plat::ui::ElementAffichage* trace;
};

inline std::vector<Trait> Traits(const plat::ui::ContexteDessin& c)
{
    std::vector<Trait> v;
    plat::ui::Rect decoupe{};
    for (const plat::ui::ElementAffichage& e : c.Liste()) {
        if (e.genre == plat::ui::ElementAffichage::Decoupe && e.chemin.Segments().size() >= 3) {
            const auto& s = e.chemin.Segments();
            decoupe = plat::ui::Rect{s[0].x, s[0].y, s[1].x - s[0].x, s[2].y - s[1].y};
        }
        if (e.genre == plat::ui::ElementAffichage::Trace) v.push_back(Trait{decoupe, &e});
    }
    return v;
}

}  // namespace traits_soulignes
