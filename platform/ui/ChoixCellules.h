#pragma once
// The cells of a table's rows that offer a choice among texts (a pop-up
// cell), for a back end that shows them as its toolkit's drop-down: a table
// with such cells derives from this too. The table stays the truth: the
// back end reads the choices and gives back the one the person made.

#include <string>
#include <vector>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

class ChoixCellules {
public:
    virtual ~ChoixCellules() = default;
    // The choices of a row's pop-up cell, the chosen one's index and the
    // cell's rectangle in the table's bounds; false when the row has none.
    virtual bool ChoixDeRangee(long rangee, std::vector<std::string>& choix, int& choisi, Rect& cadre) const = 0;
    // A choice made in a row's pop-up cell.
    virtual void ChoisisDansRangee(long rangee, int index) = 0;
};

}  // namespace plat::ui
