#pragma once
// A table view whose enclosing view follows the height of its rows (its
// rows keep the fixed height: a table row has no item to measure).
#include "controls/QCHauteurLigneAutoProtocol.h"
#include "platform/ui/VueTable.h"

class QCHauteurLigneAutoTableView : public QCHauteurLigneAutoProtocol<plat::ui::VueTable> {
public:
    explicit QCHauteurLigneAutoTableView(plat::ui::Rect cadre = {}) : QCHauteurLigneAutoProtocol(cadre) {}
    void reloadData();
    double tableViewHeightOfRow(long row) { return proxyHauteur().heightOfRowByItem(nullptr, row); }
};
