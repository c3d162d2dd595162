/*
 * Passes the outline's events on to the tab and computes row heights; without a tab the events do
 * nothing.
 */
#include "dictionaries/window/combinatoire/CombiDelegate.h"

#include <cmath>

#include "dictionaries/window/combinatoire/TabCombinatoire.h"
#include "dictionaries/window/outline/DOutlineView.h"

void CombiDelegate::outlineViewSelectionDidChange(DOutlineView&)
{
    if (monTab == nullptr) return;
    // Segment 0 is forced, so a new selection returns to the examples even when the definition was
    // showing.
    monTab->affichePanneauDroite(0);
    monTab->selectionAChange();
}

void CombiDelegate::doubleCliqueLigne(DOutlineView&)
{
    if (monTab) monTab->doubleCliqueLigne();
}

std::optional<plat::ui::Menu*> CombiDelegate::outlineViewMenuForTableColumn(DOutlineView&, const ColonneDOV*,
                                                                            LigneDOV* item)
{
    if (monTab == nullptr) return std::nullopt;
    // The delegate keeps ownership; the previous menu is freed here, at the next request.
    monMenu = monTab->menuPourItem(item);
    return monMenu.get();
}

double CombiDelegate::outlineViewHeightOfRowByItem(DOutlineView& vue, LigneDOV& item)
{
    // With a row height of 17 and a factor of 1, a sense heading gives 17 * 2.2 = 37.4, rounded to
    // 37.
    double h = vue.rowHeight();
    if (const auto* sens = std::get_if<double>(&item.objectForKey(TabCombinatoire::kCleCombiEstSens));
        sens != nullptr && *sens != 0)
        h *= kFacteurSens;
    return std::round(h * textSizeMultiplier());
}
