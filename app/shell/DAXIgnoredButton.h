#pragma once
// A decorative button that accessibility clients skip.

#include "platform/ui/Controle.h"

class DAXIgnoredButton : public plat::ui::Controle {
public:
    explicit DAXIgnoredButton(plat::ui::Rect cadre = {});
    bool AccessibilityIsIgnored() const { return true; }
};
