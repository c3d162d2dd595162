#pragma once
// The delegate of the combinations outline: a selection shows the
// examples of the new combination, a double click or the context menu
// consult its other word, and sense headings are 2.2 times as high as the
// other rows.

#include <memory>

#include "dictionaries/window/outline/DOutlineViewDelegate.h"
#include "platform/ui/Menu.h"

class TabCombinatoire;

class CombiDelegate : public DOutlineViewDelegate {
public:
    static constexpr double kFacteurSens = 2.2;
    TabCombinatoire* monTab = nullptr;

    void outlineViewSelectionDidChange(DOutlineView& vue) override;
    void doubleCliqueLigne(DOutlineView& vue) override;
    std::optional<plat::ui::Menu*> outlineViewMenuForTableColumn(DOutlineView& vue, const ColonneDOV* colonne,
                                                                 LigneDOV* item) override;
    double outlineViewHeightOfRowByItem(DOutlineView& vue, LigneDOV& item) override;

private:
    // The menu shown last (kept while it is on screen).
    std::unique_ptr<plat::ui::Menu> monMenu;
};
