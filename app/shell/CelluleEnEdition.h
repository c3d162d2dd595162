#pragma once
// A view that edits a cell of a form matrix (the field editor of the
// matrix): what a module window asks of it before a typed key.
class CelluleEnEdition {
public:
    virtual ~CelluleEnEdition() = default;
    // Whether the object edited is a matrix.
    virtual bool EditeUneMatrice() const = 0;
    // Ends the editing (the value goes back to the cell).
    virtual void TermineEdition() = 0;
};
