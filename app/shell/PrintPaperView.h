#pragma once
// A view for the system's pagination that takes the printable width of the
// paper when the print asks for its pages.

#include "platform/ui/Imprimable.h"
#include "platform/ui/Vue.h"

class PrintPaperView : public plat::ui::Vue, public plat::ui::Imprimable {
public:
    explicit PrintPaperView(plat::ui::Rect cadre = {}) : Vue(cadre, "papier") {}
    // Sets its width to the paper's width less the margins of the print
    // running, keeps its height, and lets the system paginate.
    bool ConnaitPages(int& premiere, int& derniere) override;
};
