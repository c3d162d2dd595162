#pragma once
// The fixed code of the source records of the word-combination data
// ("Combi.03.psi"): 106 symbols (U+0020 to U+2019) and the escape, 213 nodes,
// code words of 3 to 18 bits, the escape's of 18 bits.
//
// The tree is rebuilt node by node from constants: the data files were
// written with exactly these code words. Once built it is only read, so any
// number of threads decode with one instance at once.

#include "base/huffman/CodeHuffmanUniChaine.h"

class CodeHuffmanUniChaineCombiSources : public bdx::CodeHuffmanUniChaine {
public:
    CodeHuffmanUniChaineCombiSources();
    ~CodeHuffmanUniChaineCombiSources();

    // The process-wide instance, created on the first call (once, even when
    // several threads ask at the same time).
    static CodeHuffmanUniChaineCombiSources* DonneInstance();
    // Destroys the process-wide instance, if any, and empties the slot; for
    // the teardown, when no reader is left.
    static void LibereInstance();
};
