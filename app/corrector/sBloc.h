#pragma once
// A block of host text read again into sentence cells (CtrlCorrecteur::
// LisBloc), made in the controller's pool of blocks.

#include <cstdint>

class CellulePhrase;

struct sBloc {
    CellulePhrase** cellules = nullptr;
    std::int32_t nbCellules = 0;
    std::int32_t premier = -1;
    std::int32_t dernier = -1;
    // One entry a cell, -1 until it is matched.
    std::int32_t* correspondances = nullptr;
};
