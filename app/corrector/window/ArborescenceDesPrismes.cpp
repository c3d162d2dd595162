/*
 * Turns clicks, keys and drags on the prism tree into questions to the delegate, then into the
 * base outline's own actions. While an event is handled its kind is kept in monEvenement, which
 * tells Developpe whether a drag is asking. Expanding, collapsing and reloading all pass through
 * GardeSelection, because they renumber the rows while the selection must stay on the same items.
 * A drop is validated first, which may move its target, and is accepted at the target left by that
 * validation. Without a delegate, clicks and toggles go ahead but drags and drops are refused.
 */
#include "app/corrector/window/ArborescenceDesPrismes.h"

#include <vector>

#include "app/corrector/window/ItemPrisme.h"
#include "platform/foundation/CentreNotifications.h"

using plat::ui::Couleur;
using plat::ui::Point;
using plat::ui::Rect;

ArborescenceDesPrismes::ArborescenceDesPrismes(Rect cadre) : DSelectionOutlineView(cadre)
{
    // The drag-over colour (41, 55, 202).
    setCouleurDragOver(Couleur{41.0 / 255.0, 55.0 / 255.0, 202.0 / 255.0, 1});
    // The flag mutes the changes made by GardeSelection, so the delegate does not hear of each
    // deselection and reselection while the rows are put right.
    MetsQuandSelection([this] {
        if (!jeRestaureSelection && monDelegue != nullptr) monDelegue->outlineViewSelectionDidChange();
    });
}

ItemPrisme* ArborescenceDesPrismes::itemDeLigne(long ligne) const
{
    return const_cast<ItemPrisme*>(static_cast<const ItemPrisme*>(ItemDeLigne(ligne)));
}

// Notes the chosen items rather than their rows, runs f, then looks up each item's new row: an
// item chosen at row 7 is chosen again at row 4 once three rows above it are folded away. An item
// that no longer has a row leaves the selection. When the rows already match, the selection is not
// touched.
template <class F>
void ArborescenceDesPrismes::GardeSelection(F&& f)
{
    std::vector<Item> choisis;
    for (long l : LignesChoisies()) choisis.push_back(ItemDeLigne(l));
    f();
    std::vector<long> lignes;
    for (Item i : choisis)
        if (long l = LigneDItem(i); l >= 0) lignes.push_back(l);
    if (std::vector<long>(LignesChoisies().begin(), LignesChoisies().end()) == lignes) return;
    // Raised only after f has run, so a selection change made by f itself still reaches the
    // delegate.
    jeRestaureSelection = true;
    DeselectionneTout();
    for (long l : lignes) SelectionneLigne(l, true);
    jeRestaureSelection = false;
}

void ArborescenceDesPrismes::rechargeGardantSelection()
{
    GardeSelection([this] { RechargeArbre(); });
}

// The order of the tests matters: the quick release on a selected row comes first, so it confirms
// even on a group row; then come the toggles, and only then the delegate's say on selecting.
bool ArborescenceDesPrismes::mouseDown(Point p, std::optional<double> relache, unsigned modificateurs)
{
    const long ligne = LigneEnPoint(p);
    ItemPrisme* item = itemDeLigne(ligne);
    // Its destructor resets the event and the modifiers on every return path below.
    struct Garde {
        ArborescenceDesPrismes& a;
        ~Garde()
        {
            a.monEvenement = Evenement::Aucun;
            a.mesModificateurs = 0;
        }
    } garde{*this};
    monEvenement = Evenement::Souris;
    mesModificateurs = modificateurs;
    // The selected row released quickly: confirmed, nothing else.
    if (ligne >= 0 && LignesChoisies().count(ligne) != 0 && relache && *relache >= 0 &&
        *relache <= kDelaiConfirmation) {
        plat::CentreNotifications::ParDefaut().Poste(kNotificationSelectionConfirmee, this);
        return true;
    }
    // No item under the point: the base view decides what the press does.
    if (item == nullptr) return VueArborescente::SourisEnfoncee(p);
    // A group row toggles and is not selected.
    const bool toggle = item->premierNiveau() && item->numberOfChildren() > 0;
    // Empty for a row that is always open, so a press there can't count as one on the triangle.
    const Rect triangle = RectCelluleDeveloppement(ligne);
    if (toggle || (!triangle.EstVide() && triangle.Contient(p))) {
        if (EstDeveloppe(item))
            Replie(item);
        else
            Developpe(item);
        // The press is used up even when the delegate refused the toggle.
        return true;
    }
    if (monDelegue != nullptr && !monDelegue->outlineViewShouldSelectItem(item)) return false;
    return VueArborescente::SourisEnfoncee(p);
}

// The earlier event kind is put back rather than cleared, in case the key is handled during
// another event.
bool ArborescenceDesPrismes::ToucheEnfoncee(const plat::ui::EvenementClavier& e)
{
    const Evenement avant = monEvenement;
    monEvenement = Evenement::Clavier;
    mesModificateurs = e.modificateurs;
    const bool prise = DSelectionOutlineView::ToucheEnfoncee(e);
    monEvenement = avant;
    mesModificateurs = 0;
    return prise;
}

plat::ui::Menu* ArborescenceDesPrismes::menuForEvent(Point p)
{
    // Kept even when negative, so a click outside the rows replaces the row of an earlier click.
    maLigneCliquee = LigneEnPoint(p);
    return maLigneCliquee < 0 ? nullptr : monMenu;
}

Rect ArborescenceDesPrismes::RectCelluleDeveloppement(long ligne) const
{
    const ItemPrisme* item = itemDeLigne(ligne);
    if (item != nullptr && item->tjrsOuvert()) return {};
    return DSelectionOutlineView::RectCelluleDeveloppement(ligne);
}

// The delegate may refuse, and is told whether a drag is asking. The base method is named in full,
// as a plain call would come back to this override.
void ArborescenceDesPrismes::Developpe(Item item)
{
    auto* i = const_cast<ItemPrisme*>(static_cast<const ItemPrisme*>(item));
    if (monDelegue != nullptr && !monDelegue->outlineViewShouldExpandItem(i, monEvenement == Evenement::Glisse)) return;
    GardeSelection([&] { VueArborescente::Developpe(item); });
}

void ArborescenceDesPrismes::Replie(Item item)
{
    auto* i = const_cast<ItemPrisme*>(static_cast<const ItemPrisme*>(item));
    // An item already collapsed stops here, so the delegate is neither asked nor told about it.
    if (!EstDeveloppe(item)) return;
    if (monDelegue != nullptr && !monDelegue->outlineViewShouldCollapseItem(i)) return;
    GardeSelection([&] { VueArborescente::Replie(item); });
    // Told last, once the rows are folded and the selection is back in place.
    if (monDelegue != nullptr) monDelegue->outlineViewItemDidCollapse(i);
}

bool ArborescenceDesPrismes::glisseLignes(const std::vector<long>& lignes, plat::ui::PressePapiers& pp)
{
    if (monDelegue == nullptr) return false;
    std::vector<ItemPrisme*> items;
    for (long l : lignes) items.push_back(itemDeLigne(l));
    const Evenement avant = monEvenement;
    monEvenement = Evenement::Glisse;
    const bool ok = monDelegue->outlineViewWriteItems(items, pp);
    monEvenement = avant;
    return ok;
}

unsigned ArborescenceDesPrismes::valideDepot(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index)
{
    // Set before the delegate is asked: it may call setDropItem to move the drop, and if it does
    // not, the proposed target stands.
    setDropItem(item, index);
    if (monDelegue == nullptr) return plat::ui::kGlisserAucune;
    const Evenement avant = monEvenement;
    monEvenement = Evenement::Glisse;
    const unsigned op = monDelegue->outlineViewValidateDrop(info, item, index);
    monEvenement = avant;
    return op;
}

unsigned ArborescenceDesPrismes::ValideDepot(const plat::ui::InfoGlisser& info, Item item, int index)
{
    return valideDepot(info, const_cast<ItemPrisme*>(static_cast<const ItemPrisme*>(item)), index);
}

bool ArborescenceDesPrismes::AccepteDepot(const plat::ui::InfoGlisser& info, Item item, int index)
{
    auto* i = const_cast<ItemPrisme*>(static_cast<const ItemPrisme*>(item));
    // Validated again so that the stored target belongs to this drop. If the delegate moves a drop
    // from index 2 to -1, the next line accepts it at -1.
    if (valideDepot(info, i, index) == plat::ui::kGlisserAucune) return false;
    return accepteDepot(info, itemDepot(), indexDepot());
}

bool ArborescenceDesPrismes::accepteDepot(const plat::ui::InfoGlisser& info, ItemPrisme* item, int index)
{
    setDropItem(item, index);
    return monDelegue != nullptr && monDelegue->outlineViewAcceptDrop(info, item, index);
}
