#pragma once
// A cell of a table of a story as a piece of the flat text: the story and
// the table that hold it, and its column and row (1-based), its place in
// the table read row by row.

#include "connectors/publishing/ElementInDesign.h"

class CelluleInDesign : public ElementInDesign {
public:
    CelluleInDesign() : ElementInDesign(kCellule) {}

    int monIndexArticle = -1;
    int monIndexTableau = -1;
    int maColonne = 0;
    int maRangee = 0;
};
