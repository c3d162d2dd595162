#pragma once
// Reading and writing strings of UTF-16 units with a Huffman code.
//
// String record, starting on a byte boundary: the number of units as a
// compact unsigned integer (bdx::EcrisEntierCompact), then each unit's code
// word (or the escape code and the unit's 16 raw bits, low byte first), then
// zero bits up to the end of the last byte.

#include <cstdint>

#include "base/huffman/CodeHuffman.h"
#include "base/text/UniChaine.h"

namespace bdx {

class CodeHuffmanUniChaine : public virtual CodeHuffman<unsigned short> {
public:
    // Reads a string record from the stream's position and appends its units
    // to `chaine`; the stream is left after the last byte that the decoding
    // touched. Answers false, with the units decoded so far appended, when
    // the stream ends before the record does or the count cannot be held by
    // a string.
    bool LisChaine(FluxEntree& flux, UniChaine& chaine) const;

    // Decodes `nombre` units starting on a fresh byte and appends them;
    // false as for LisChaine.
    bool LisSymboles(FluxEntree& flux, uint64_t nombre, UniChaine& chaine) const;

    // Writes the string record of the whole string.
    void EcrisChaine(const UniChaine& chaine, FluxSortie& flux) const;

    // Writes the units' code words from a fresh byte, then the last partial
    // byte, without the count.
    void EcrisSymboles(const UniChaine& chaine, FluxSortie& flux) const;
};

}  // namespace bdx
