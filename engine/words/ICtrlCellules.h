#pragma once
// What a sentence cell asks of the correction controller that owns it. The
// controller lives in a higher layer and implements this interface; a cell
// made without a controller answers as if the text had no marks.

#include <cstdint>

class CellulePhrase;
class Liste;

class ICtrlCellules {
public:
    virtual ~ICtrlCellules() = default;
    // The delimiter list: the pairing records (typMarquePaire) of the block
    // of text that holds the cell, ordered by position; null when the
    // controller has none. (Also called DonneMarquesCellule.)
    virtual Liste* DonneListeDelimiteurs(const CellulePhrase& cellule) = 0;
    // Order of two positions of the host text: negative when a comes first,
    // 0 when equal, positive when b comes first.
    virtual int ComparePositions(std::int32_t a, std::int32_t b) const = 0;
    // Whether the host text can hold a thin space (U+202F and its kin):
    // false unless the controller knows its host can.
    virtual bool EspaceFineDisponible() const { return false; }
};
