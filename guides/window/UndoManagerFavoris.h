#pragma once
// The undo manager of the favourites list: an undo or a redo is offered
// only while the list's selection is on its last row (the row a change of
// the favourites leaves selected), so that a change made elsewhere in the
// list is not undone by surprise.

#include "platform/foundation/GestionnaireAnnulations.h"

namespace plat::ui {
class VueTable;
}

class UndoManagerFavoris : public plat::GestionnaireAnnulations {
public:
    // The favourites table (not owned; it outlives the manager).
    explicit UndoManagerFavoris(const plat::ui::VueTable* table) : maTableView(table) {}

    bool canUndo() const;
    bool canRedo() const;

private:
    bool SelectionSurDerniereLigne() const;

    const plat::ui::VueTable* maTableView;
};
