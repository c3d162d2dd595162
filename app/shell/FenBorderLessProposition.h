#pragma once
// The window of the completion pop-up: borderless, not opaque, slightly
// transparent; hiding it first takes it off its parent window.
#include "platform/ui/Fenetre.h"

class FenBorderLessProposition : public plat::ui::Fenetre {
public:
    static constexpr double kAlpha = 0.93;
    explicit FenBorderLessProposition(plat::ui::Rect cadre = {0, 0, 200, 100});
    bool isOpaque() const { return false; }
    void orderOut();
};
