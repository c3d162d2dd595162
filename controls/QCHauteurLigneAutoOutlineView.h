#pragma once
// An outline view whose rows take the height of their wrapped text and
// whose enclosing view follows the rows' total height, also when an item
// expands or collapses.
#include "controls/QCHauteurLigneAutoProtocol.h"
#include "platform/ui/VueArborescente.h"

class QCHauteurLigneAutoOutlineView : public QCHauteurLigneAutoProtocol<plat::ui::VueArborescente> {
public:
    explicit QCHauteurLigneAutoOutlineView(plat::ui::Rect cadre = {}) : QCHauteurLigneAutoProtocol(cadre) {}
    void reloadData();
    double outlineViewHeightOfRowByItem(Item item) { return proxyHauteur().heightOfRowByItem(item, -1); }
    void Developpe(Item item) override;
    void Replie(Item item) override;
};
