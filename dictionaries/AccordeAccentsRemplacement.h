#pragma once
// The accents of a replacement made to follow a writer who leaves capitals
// unaccented («ECOLE» for «ÉCOLE»).

#include <cstdint>

class CellulePhrase;

// The replacement (Mac Roman, `longueur` bytes, rewritten in place, never
// longer nor shorter) of the tokens [debut, fin) of the cell: when the
// replaced bytes hold no accented capital and each accented capital of the
// replacement finds in them a capital of its base letter (anywhere in the
// range), every accented capital of the replacement becomes the capital of
// its base letter («É» «E», «Ç» «C», «Ÿ» «Y») and the answer is true. In
// every other case nothing changes and the answer is false: an accented
// capital in the replaced bytes, one in the replacement without a partner,
// none in the replacement, an empty range or an empty replacement.
//
// A token index with bit 15 set stands for the start of the token text, an
// index at or past the token count for its end; the range is empty when its
// end is not after its start. A length of 32,768 or more (negative on 16
// bits) is an empty replacement, which is not read. Only the cell's token
// text within its length is read; nothing is allocated.
bool AccordeAccentsRemplacement(char* remplacement, std::int16_t longueur, std::uint16_t debut, std::uint16_t fin,
                                const CellulePhrase& cellule);
