#pragma once
// An undoable operation: executed once when it is made, then again by each
// undo and redo of the window's undo manager, which owns it once
// registered.

#include "base/text/UniChaine.h"

class OperationUndo {
public:
    virtual ~OperationUndo();
    // Performs the step; false when it failed (it stays registered).
    virtual bool Execute() = 0;
    // Part of a batch: its title does not name the undo step.
    virtual bool EstDansLot() = 0;
    virtual UniChaine DonneTitre() = 0;
};
