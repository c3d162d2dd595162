#pragma once
// The outline of the corrector window's prism tree (its items are
// ItemPrisme nodes): a click on the selected row released within 0.2 s
// confirms it (the notification "outlineView.selectionConfirmed"), a click
// on a group row toggles it and never selects it, a row that is always open
// shows no disclosure triangle and does not collapse, and drops of prisms
// go to the delegate. Main thread only.

#include <optional>

#include "app/shell/DSelectionOutlineView.h"
#include "platform/ui/Glisser.h"

class ItemPrisme;

namespace plat::ui {
class Menu;
}

// What the outline asks of the window controller.
class DelegueArborescenceDesPrismes {
public:
    virtual ~DelegueArborescenceDesPrismes() = default;
    virtual bool outlineViewShouldSelectItem(ItemPrisme* item) = 0;
    virtual bool outlineViewShouldCollapseItem(ItemPrisme* item) = 0;
    // `enGlisse`: the current event is a drag of the left button.
    virtual bool outlineViewShouldExpandItem(ItemPrisme* item, bool enGlisse) = 0;
    virtual void outlineViewItemDidCollapse(ItemPrisme* item) = 0;
    virtual void outlineViewSelectionDidChange() = 0;
    // Drag and drop: the rows written to the pasteboard; the operation a
    // drop at an item and child index would do (the drop may be
    // retargeted); the drop done.
    virtual bool outlineViewWriteItems(const std::vector<ItemPrisme*>& items, plat::ui::PressePapiers& pp) = 0;
    virtual unsigned outlineViewValidateDrop(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index) = 0;
    virtual bool outlineViewAcceptDrop(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index) = 0;
};

class ArborescenceDesPrismes : public DSelectionOutlineView {
public:
    static constexpr const char* kNotificationSelectionConfirmee = "outlineView.selectionConfirmed";
    // The longest wait for the release that confirms the selected row.
    static constexpr double kDelaiConfirmation = 0.2;

    explicit ArborescenceDesPrismes(plat::ui::Rect cadre = {});

    void setDelegueArbre(DelegueArborescenceDesPrismes* d) { monDelegue = d; }
    ItemPrisme* itemDeLigne(long ligne) const;

    // A press at a point of the bounds, its release `relache` seconds later
    // (none: released elsewhere or later than any wait), with the
    // modifiers held.
    bool mouseDown(plat::ui::Point p, std::optional<double> relache, unsigned modificateurs = 0);
    bool SourisEnfoncee(plat::ui::Point p) override { return mouseDown(p, std::nullopt); }
    bool ToucheEnfoncee(const plat::ui::EvenementClavier& e) override;
    // The kind of the event being handled, and its modifiers.
    enum class Evenement { Aucun, Souris, Clavier, Glisse };
    Evenement evenementCourant() const { return monEvenement; }
    unsigned modificateursCourants() const { return mesModificateurs; }

    // The row clicked last by a right click (-1 when none).
    long clickedRow() const { return maLigneCliquee; }
    void oublieLigneCliquee() { maLigneCliquee = -1; }
    // The context menu: none on no row, else the outline's menu.
    plat::ui::Menu* menuForEvent(plat::ui::Point p);
    plat::ui::Menu* MenuContextuelEnPoint(plat::ui::Point p) override { return menuForEvent(p); }
    void setMenu(plat::ui::Menu* menu) { monMenu = menu; }

    plat::ui::Rect RectCelluleDeveloppement(long ligne) const override;
    bool shouldCollapseAutoExpandedItemsForDeposited(bool) const { return true; }
    void Developpe(Item item) override;
    void Replie(Item item) override;

    // Drag and drop of the model: rows dragged out to a pasteboard, a drop
    // over an item at a child index (-1: on the item itself).
    bool glisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp);
    unsigned valideDepot(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index);
    bool accepteDepot(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index);
    // The same as a toolkit gives them: a released click with its delay
    // (the confirming click), the rows dragged, a drop validated then
    // accepted at the item and index the validation retargeted it to.
    bool CliqueRelache(plat::ui::Point p, double delai, unsigned modificateurs) override
    {
        return mouseDown(p, delai, modificateurs);
    }
    bool GlisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp) override
    {
        return glisseLignes(lignes, pp);
    }
    unsigned ValideDepot(const plat::ui::InfoGlisser& info, Item item, int index) override;
    bool AccepteDepot(const plat::ui::InfoGlisser& info, Item item, int index) override;
    // The drop retargeted during validation (setDropItem:dropChildIndex:).
    void setDropItem(ItemPrisme* item, int index)
    {
        monItemDepot = item;
        monIndexDepot = index;
    }
    ItemPrisme* itemDepot() const { return monItemDepot; }
    int indexDepot() const { return monIndexDepot; }

    // Reads the rows again, the selected items kept selected.
    void rechargeGardantSelection();
    // Set while the outline puts its selection back after a reload.
    bool restaureSelection() const { return jeRestaureSelection; }

private:
    // The selection kept by item across a reload of the rows.
    template <class F>
    void GardeSelection(F&& f);

    DelegueArborescenceDesPrismes* monDelegue = nullptr;
    plat::ui::Menu* monMenu = nullptr;
    Evenement monEvenement = Evenement::Aucun;
    unsigned mesModificateurs = 0;
    long maLigneCliquee = -1;
    ItemPrisme* monItemDepot = nullptr;
    int monIndexDepot = -1;
    bool jeRestaureSelection = false;
};
