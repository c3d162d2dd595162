#pragma once
// Compact table-driven Huffman decoder of the lexicon, over a built-in
// description of 16-bit words that it does not copy.

#include <cstdint>

class CodeHuff {
public:
    CodeHuff() = default;  // empty: no table, root -1
    virtual ~CodeHuff() = default;

    CodeHuff(const CodeHuff&) = delete;
    CodeHuff& operator=(const CodeHuff&) = delete;

    // Binds the decoder to a built-in description: [0] the root node, [1] the
    // number of symbols - 1, then two words per internal node (the next node
    // for bit 0, then for bit 1). Node numbers below the number of symbols are
    // leaves (symbol values). The description must outlive the decoder.
    virtual void Initialise(const uint16_t* table);

    // Decodes the symbol whose code starts at bit position of donnees (most
    // significant bit of each byte first); *nouvellePosition receives the bit
    // after the code. Without a table the answer is -1 and nothing is read.
    virtual int Decode(const unsigned char* donnees, int position, int* nouvellePosition) const;

    int16_t DonneRacine() const { return maRacine; }
    int16_t DonneNbSymboles() const { return monNbSymboles; }

private:
    int16_t maRacine = -1;
    int16_t monNbSymboles = 0;
    const uint16_t* mesNoeuds = nullptr;
};
