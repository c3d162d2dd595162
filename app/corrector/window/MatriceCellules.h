#pragma once
// A column of cells of one kind: radio buttons (one chosen at a time),
// check boxes (each switched by its click) or plain text cells. Row 0 is
// the top one; every cell has the same size, the matrix sizes itself to
// them. A click on a row makes it the selected row and runs the action.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Vue.h"

namespace plat::ui {
class Controle;
}

class MatriceCellules : public plat::ui::Vue {
public:
    enum class Mode { Radio, Surbrillance, Suivi };
    using Prototype = std::function<std::unique_ptr<plat::ui::Controle>()>;
    using Action = std::function<void(MatriceCellules&)>;

    // Cells as wide as `largeurCellule`, or as their widest title when 0.
    MatriceCellules(plat::ui::Rect cadre, Mode mode, Prototype prototype, double hauteurCellule,
                    double largeurCellule = 0);

    Mode mode() const { return monMode; }
    plat::ui::Controle& ajouteRangee(const std::string& titre = {});
    long nombreRangees() const;
    plat::ui::Controle* cellule(long rangee) const;
    double hauteurCellule() const { return maHauteurCellule; }
    // The frame of a cell in the matrix's coordinates.
    plat::ui::Rect cadreCellule(long rangee) const;
    long selectedRow() const { return maRangeeSelectionnee; }
    // Radio: the row alone on; otherwise the row on.
    void selectCellAtRow(long rangee);
    void deselectAllCells();
    void sizeToCells();
    void setAction(Action a) { monAction = std::move(a); }
    // A click on a row: a radio row is chosen alone, a check box switches;
    // the row becomes the selected row and the action runs.
    void clique(long rangee);
    void setAide(long rangee, std::string aide) { mesAides[rangee] = std::move(aide); }
    std::string aide(long rangee) const;

private:
    void Dispose();
    double LargeurCellule() const;

    Mode monMode;
    Prototype monPrototype;
    double maHauteurCellule;
    double maLargeurCellule;
    long maRangeeSelectionnee = -1;
    Action monAction;
    std::map<long, std::string> mesAides;
};
