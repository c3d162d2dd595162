#pragma once
// An engraved horizontal line: a light-grey line of width 2 through the
// middle of the view, with a light line under it.

#include "platform/ui/Vue.h"

class TexoSeparateur : public plat::ui::Vue {
public:
    explicit TexoSeparateur(plat::ui::Rect cadre = {});
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& rect) override;
};
