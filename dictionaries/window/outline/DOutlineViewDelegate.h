#pragma once
// The delegate of the dictionaries' outline: each cell's font, colour and
// text size from its row (the row's "Fonte", else the default font, both
// scaled by the window's text-size factor; white on a highlighted row, else
// the row's "Couleur" or black), the rows' heights, which rows may be
// selected (neither truncation rows nor parents that only open), the list
// shown whole truncated again when its row closes, and the single click
// that opens or closes a heading or shows or hides the rest of a list. A
// tab subclasses it to react to selection, double clicks and menus.

#include <optional>

#include "dictionaries/window/outline/CelluleDOV.h"
#include "dictionaries/window/outline/ColonneDOV.h"

namespace plat::ui {
class Menu;
}

class DOutlineView;
class LigneDOV;

class DOutlineViewDelegate {
public:
    DOutlineViewDelegate();
    virtual ~DOutlineViewDelegate();

    // The factor back to 1.
    void awakeFromNib();
    void prendsFonteDefaut(std::optional<plat::ui::Police> police) { maFonteDefaut = std::move(police); }
    const std::optional<plat::ui::Police>& fonteDefaut() const { return maFonteDefaut; }
    float textSizeMultiplier() const { return textSizeMultiplier_; }
    // A view of rows of their own heights takes the factor and asks the
    // heights again; one of uniform heights takes it with a default font
    // (its rows then as high as that font's line at the factor); without a
    // default font nothing changes.
    void outlineViewSetTextSizeMultiplier(DOutlineView& vue, float facteur);

    virtual void outlineViewWillDisplayCell(DOutlineView& vue, CelluleDOV& cellule, const ColonneDOV& colonne,
                                            LigneDOV& item);
    // The line height of the row's font (else the default font) at the
    // factor, rounded; the view's row height when neither is given.
    virtual double outlineViewHeightOfRowByItem(DOutlineView& vue, LigneDOV& item);
    virtual bool outlineViewShouldSelectItem(DOutlineView& vue, LigneDOV& item);
    // Hooks for the tabs: nothing here.
    virtual void outlineViewSelectionDidChange(DOutlineView& vue);
    virtual void doubleCliqueLigne(DOutlineView& vue);
    // A row closed: its list is truncated again.
    virtual void outlineViewItemDidCollapse(DOutlineView& vue, LigneDOV& item);
    // The click action of the view (see above).
    virtual void cliqueLigne(DOutlineView& vue);
    // The context menu of a row and column; nullopt when the delegate has
    // none of its own (the view's menu is shown).
    virtual std::optional<plat::ui::Menu*> outlineViewMenuForTableColumn(DOutlineView& vue, const ColonneDOV* colonne,
                                                                         LigneDOV* item);

private:
    std::optional<plat::ui::Police> maFonteDefaut;
    float textSizeMultiplier_ = 1.0f;
};
