/*
 * Makes favourites nodes and lets one removed from the folder go on navigating from its former
 * index, through the parent pointer that removal leaves set.
 */
#include "app/corrector/window/ItemPrismeFavoris.h"

ItemPrisme* ItemPrismeFavoris::initWithString(const std::string& mot, ItemPrisme* parent, int ordre)
{
    return InsereNouveau<ItemPrismeFavoris>(mot, parent, ordre);
}

ItemPrisme* ItemPrismeFavoris::prismePrecedent()
{
    const std::int32_t o = monOrdreAvantSuppression;
    if (o < 0 || monParent == nullptr) return ItemPrisme::prismePrecedent();
    if (o > 0) return monParent->childAtIndex(o - 1);
    // The first place: the last leaf of the whole tree.
    return monParent->parent() != nullptr ? monParent->parent()->dernierEnfant() : nullptr;
}

ItemPrisme* ItemPrismeFavoris::prismeSuivant()
{
    const std::int32_t o = monOrdreAvantSuppression;
    if (o < 0 || monParent == nullptr) return ItemPrisme::prismeSuivant();
    // Removal moved the later favourites down by one: after B leaves A, B, C, its index 1 holds C.
    // Null when it was the last.
    return monParent->childAtIndex(o);
}
