#pragma once
// The outline of the guides' articles: the selection outline of the shell,
// whose items are ItemGrammaire rows. Choosing a section shows its first
// article (expandItemEtSelectionne); a context click on no row gives no
// menu.

#include <functional>
#include <vector>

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

    // Drags and drops of rows go to the window that shows the outline
    // (unset: no drag, no drop).
    using Glisser = std::function<bool(const std::vector<long>&, plat::ui::PressePapiers&)>;
    using ValideDepotRangee = std::function<unsigned(const plat::ui::InfoGlisser&, Item, int)>;
    using AccepteDepotRangee = std::function<bool(const plat::ui::InfoGlisser&, Item, int)>;
    void MetsGlisser(Glisser g) { glisser_ = std::move(g); }
    void MetsDepot(ValideDepotRangee valide, AccepteDepotRangee accepte)
    {
        valideDepot_ = std::move(valide);
        accepteDepot_ = std::move(accepte);
    }
    bool GlisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp) override;
    unsigned ValideDepot(const plat::ui::InfoGlisser& info, Item item, int index) override;
    bool AccepteDepot(const plat::ui::InfoGlisser& info, Item item, int index) override;

private:
    Glisser glisser_;
    ValideDepotRangee valideDepot_;
    AccepteDepotRangee accepteDepot_;
};
