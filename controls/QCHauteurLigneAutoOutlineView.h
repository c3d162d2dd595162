#pragma once
// An outline view whose rows take the height of their wrapped text and
// whose enclosing view follows the rows' total height, also when an item
// expands or collapses.
#include <memory>

#include "controls/HauteurLigneAutoViewProxy.h"
#include "controls/QCHauteurLigneAutoTableColumn.h"
#include "platform/ui/VueArborescente.h"

class QCHauteurLigneAutoOutlineView : public plat::ui::VueArborescente {
public:
    explicit QCHauteurLigneAutoOutlineView(plat::ui::Rect cadre = {});
    void awakeFromNib() { proxy->awakeFromNib(); }
    void reloadData();
    void ajusteHauteurAuContenu() { proxy->ajusteHauteurAuContenu(); }
    void setVueEnglobante(plat::ui::Vue* v) { proxy->setVueEnglobante(v); }
    plat::ui::Vue* vueEnglobante() const { return proxy->getVueEnglobante(); }
    void setAjusteAutoHauteurLigne(bool oui) { proxy->setAjusteAutoHauteurLigne(oui); }
    bool ajusteAutoHauteurLigne() const { return proxy->getAjusteAutoHauteurLigne(); }
    double outlineViewHeightOfRowByItem(Item item) { return proxy->heightOfRowByItem(item, -1); }
    void Developpe(Item item) override;
    void Replie(Item item) override;
    QCHauteurLigneAutoTableColumn& colonne() { return colonne_; }
    HauteurLigneAutoViewProxy& proxyHauteur() { return *proxy; }

private:
    QCHauteurLigneAutoTableColumn colonne_;
    std::unique_ptr<HauteurLigneAutoViewProxy> proxy;
};
