#pragma once
// A table view whose enclosing view follows the height of its rows (its
// rows keep the fixed height: a table row has no item to measure).
#include <memory>

#include "controls/HauteurLigneAutoViewProxy.h"
#include "controls/QCHauteurLigneAutoTableColumn.h"
#include "platform/ui/VueTable.h"

class QCHauteurLigneAutoTableView : public plat::ui::VueTable {
public:
    explicit QCHauteurLigneAutoTableView(plat::ui::Rect cadre = {});
    void awakeFromNib() { proxy->awakeFromNib(); }
    void reloadData();
    void ajusteHauteurAuContenu() { proxy->ajusteHauteurAuContenu(); }
    void setVueEnglobante(plat::ui::Vue* v) { proxy->setVueEnglobante(v); }
    plat::ui::Vue* vueEnglobante() const { return proxy->getVueEnglobante(); }
    void setAjusteAutoHauteurLigne(bool oui) { proxy->setAjusteAutoHauteurLigne(oui); }
    bool ajusteAutoHauteurLigne() const { return proxy->getAjusteAutoHauteurLigne(); }
    double tableViewHeightOfRow(long row) { return proxy->heightOfRowByItem(nullptr, row); }
    QCHauteurLigneAutoTableColumn& colonne() { return colonne_; }
    HauteurLigneAutoViewProxy& proxyHauteur() { return *proxy; }

private:
    QCHauteurLigneAutoTableColumn colonne_;
    std::unique_ptr<HauteurLigneAutoViewProxy> proxy;
};
