#pragma once
// The outline of the guides' articles: the selection outline of the shell,
// whose items are ItemGrammaire rows. Choosing a section shows its first
// article (expandItemEtSelectionne); a context click on no row gives no
// menu.

#include "app/shell/DSelectionOutlineView.h"

class ItemGrammaire;

class ArticleOutlineView : public DSelectionOutlineView {
public:
    explicit ArticleOutlineView(plat::ui::Rect cadre = {}) : DSelectionOutlineView(cadre) {}

    // From the item's row, while the item can expand: expand it and take the
    // next row's item (row 0 past the last row); then that row is selected
    // alone: the first leaf under the item. An item not shown does nothing.
    void expandItemEtSelectionne(const ItemGrammaire* item);
    // Null on no row, else the base's menu.
    plat::ui::Menu* menuForEvent(plat::ui::Point p);
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override { return menuForEvent(p); }
    // Scrolls the least that shows the row (a view not in a scroll view
    // stays).
    void MontreLigne(long ligne);
};
