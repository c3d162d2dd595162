/*
 * Answers the view's questions straight from the LigneDOV tree, a null item standing for the root.
 * No count or child pointer is cached here, so a new tree or order is seen when the view asks
 * again. Copying reads values through the virtual value method, so a subclass's override reaches
 * the pasteboard too.
 */
#include "dictionaries/window/outline/DOutlineViewDataSource.h"

#include "dictionaries/window/outline/DOutlineView.h"
#include "platform/ui/PressePapiers.h"

DOutlineViewDataSource::DOutlineViewDataSource() = default;
DOutlineViewDataSource::~DOutlineViewDataSource() = default;

// Destroys the previous root, so pointers to it die here. The counter moves even for a null root,
// or a new one at the old address.
void DOutlineViewDataSource::prendsRacine(std::unique_ptr<LigneDOV> racine)
{
    maRacine = std::move(racine);
    ++maGeneration;
}

bool DOutlineViewDataSource::outlineViewIsItemExpandable(const DOutlineView&, const LigneDOV* item) const
{
    // A count of -1 marks a leaf; a row with 0 children still opens.
    return item == nullptr || item->nbDEnfants() != -1;
}

long DOutlineViewDataSource::outlineViewNumberOfChildrenOfItem(const DOutlineView&, const LigneDOV* item) const
{
    if (item != nullptr) return item->nbDEnfants();
    return maRacine ? maRacine->nbDEnfants() : 0;
}

LigneDOV* DOutlineViewDataSource::outlineViewChildOfItem(const DOutlineView&, long index, const LigneDOV* item) const
{
    if (item != nullptr) return item->enfantALIndex(index);
    return maRacine ? maRacine->enfantALIndex(index) : nullptr;
}

ValeurDOV DOutlineViewDataSource::outlineViewObjectValueForTableColumn(DOutlineView&, const ColonneDOV& colonne,
                                                                       LigneDOV& item)
{
    return item.objectForKey(colonne.identifiant());
}

void DOutlineViewDataSource::outlineViewSortDescriptorsDidChange(DOutlineView& vue, const std::vector<DescripteurTri>&)
{
    // Sorted before the reload, which rereads the children in their new order; the unnamed
    // argument holds the previous descriptors.
    if (maRacine) maRacine->sortUsingDescriptors(vue.sortDescriptors());
    vue.reloadData();
}

std::string DOutlineViewDataSource::TexteDesLignes(DOutlineView& vue, const std::vector<LigneDOV*>& items)
{
    std::string texte;
    bool premiereLigne = true;
    for (LigneDOV* item : items) {
        if (item == nullptr) continue;
        // Written before the row's values are known: a row without plain text still leaves an
        // empty line, a null item none. Rows (a, 3, b) and (c, d, null) give "a\tb\rc\td".
        if (!premiereLigne) texte += '\r';
        premiereLigne = false;
        bool premiereValeur = true;
        for (const ColonneDOV& c : vue.tableColumns()) {
            const ValeurDOV v = outlineViewObjectValueForTableColumn(vue, c, *item);
            const auto* s = std::get_if<std::string>(&v);
            if (s == nullptr) continue;
            if (!premiereValeur) texte += '\t';
            premiereValeur = false;
            texte += *s;
        }
    }
    return texte;
}

bool DOutlineViewDataSource::outlineViewWriteItemsToPasteboard(DOutlineView& vue, const std::vector<LigneDOV*>& items,
                                                               plat::ui::PressePapiers& pp)
{
    pp.DeclareTypes({plat::ui::PressePapiers::kTypeTexte});
    pp.MetsChaine(TexteDesLignes(vue, items));
    return true;
}
