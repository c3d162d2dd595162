#pragma once
// The delegate of a tab's split view whose divider is only 1 point thick: a
// handle view (a grab corner in a pane's header) drags it too, and so does
// the pane's edge along the divider, 1 point wide, so that the divider is
// not harder to catch than the handle shows. Its cursor rectangles are the
// divider's widened by 1 point (to the left for panes side by side,
// upwards for panes one above the other) and the handle's. A hidden handle
// leaves the split view its own answers (no divider at a pane's edge, the
// divider's rectangle unchanged).

#include "platform/ui/VueScindee.h"

class PoigneeSeparateur : public plat::ui::DelegueVueScindee {
public:
    // The handle (not owned; it lies inside the split view and lives as
    // long as the delegate is installed).
    explicit PoigneeSeparateur(const plat::ui::Vue& poignee) : maPoignee(poignee) {}

    int SeparateurAuPoint(const plat::ui::VueScindee& vue, plat::ui::Point p, const plat::ui::Vue& panneau,
                          int propose) override;
    void RectsCurseur(const plat::ui::VueScindee& vue, int separateur, std::vector<plat::ui::Rect>& rects) override;

    // A view's frame in the bounds of one of its ancestors.
    static plat::ui::Rect DansAncetre(const plat::ui::Vue& v, const plat::ui::Vue& ancetre);

private:
    const plat::ui::Vue& maPoignee;
};
