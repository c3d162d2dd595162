#pragma once
// A column of the list of corrections that asks the list, its table's
// delegate, for the data cell of each row: a pop-up cell for a row with
// several proposals, else the column's own cell.

#include <memory>
#include <string>

#include "app/corrector/window/CorrectionDetectionsView.h"

class CorrectionDetectionsColumn {
public:
    CorrectionDetectionsColumn(std::string identifiant, CorrectionDetectionsView* delegue)
        : monIdentifiant(std::move(identifiant)), monDelegue(delegue)
    {}
    const std::string& identifiant() const { return monIdentifiant; }
    // Null: the column's own cell.
    std::unique_ptr<CelluleCorrPopup> dataCellForRow(long rangee) const
    {
        return monDelegue != nullptr ? monDelegue->tableViewDataCellForTableColumn(monIdentifiant, rangee) : nullptr;
    }

private:
    std::string monIdentifiant;
    CorrectionDetectionsView* monDelegue;
};
