/*
 * Offers undo and redo only when the base manager has a step to take and the table's last row is
 * selected.
 */
#include "guides/window/UndoManagerFavoris.h"

#include "platform/ui/VueTable.h"

bool UndoManagerFavoris::SelectionSurDerniereLigne() const
{
    // The count test keeps an empty table from comparing its selection with -1.
    return maTableView != nullptr && maTableView->NombreLignes() > 0 &&
           maTableView->LigneChoisie() == maTableView->NombreLignes() - 1;
}

bool UndoManagerFavoris::canUndo() const
{
    return SelectionSurDerniereLigne() && PeutAnnuler();
}

bool UndoManagerFavoris::canRedo() const
{
    return SelectionSurDerniereLigne() && PeutRetablir();
}
