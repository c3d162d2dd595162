#pragma once
// The fixed code of the etymology texts ("Zaduzodu.02.psi"): 205 symbols
// (U+0020 to U+2019) and the escape, 411 nodes, code words of 3 to 20 bits,
// the escape's of 20 bits.
//
// The tree is rebuilt node by node from constants: the data files were
// written with exactly these code words. Once built it is only read, so any
// number of threads decode with one instance at once.

#include "base/huffman/CodeHuffmanUniChaine.h"

class CodeHuffmanUniChaineDiacro : public bdx::CodeHuffmanUniChaine {
public:
    CodeHuffmanUniChaineDiacro();
    ~CodeHuffmanUniChaineDiacro();

    // The process-wide instance, or null while none has been created.
    // Never creates.
    static CodeHuffmanUniChaineDiacro* DonneInstance();
    // Creates the process-wide instance if there is none yet. Callable from
    // any thread; concurrent callers build it once.
    static void CreeInstance();
    // Destroys the process-wide instance, if any, and empties the slot; for
    // the teardown, when no reader is left.
    static void LibereInstance();
};
