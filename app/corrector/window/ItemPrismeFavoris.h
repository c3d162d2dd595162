#pragma once
// The favourites folder of the prism tree and each favourite in it. A
// favourite removed from the folder remembers the index it had there and
// goes on navigating from that place while the details pane still shows it.

#include "app/corrector/window/ItemPrisme.h"

class ItemPrismeFavoris : public ItemPrisme {
public:
    using ItemPrisme::ItemPrisme;
    static ItemPrisme* initWithString(const std::string& mot, ItemPrisme* parent, int ordre = -1);

    // -1 while the favourite is in the folder.
    std::int32_t ordreAvantSuppression() const { return monOrdreAvantSuppression; }
    void setOrdreAvantSuppression(std::int32_t ordre) { monOrdreAvantSuppression = ordre; }

    ItemPrisme* prismePrecedent() override;
    ItemPrisme* prismeSuivant() override;

private:
    std::int32_t monOrdreAvantSuppression = -1;
};
