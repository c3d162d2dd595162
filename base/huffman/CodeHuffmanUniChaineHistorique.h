#pragma once
// The fixed code of the history texts ("Zaduzodu.05.psi"): 164 symbols
// (U+000A to U+FB02) and the escape, 329 nodes, code words of 3 to 26 bits,
// the escape's of 26 bits.
//
// The tree is rebuilt node by node from constants: the data files were
// written with exactly these code words. Once built it is only read, so any
// number of threads decode with one instance at once.

#include "base/huffman/CodeHuffmanUniChaine.h"

class CodeHuffmanUniChaineHistorique : public bdx::CodeHuffmanUniChaine {
public:
    CodeHuffmanUniChaineHistorique();
    ~CodeHuffmanUniChaineHistorique();

    // The process-wide instance, or null while none has been created.
    // Never creates.
    static CodeHuffmanUniChaineHistorique* DonneInstance();
    // Creates the process-wide instance if there is none yet. Callable from
    // any thread; concurrent callers build it once.
    static void CreeInstance();
    // Destroys the process-wide instance, if any, and empties the slot; for
    // the teardown, when no reader is left.
    static void LibereInstance();
};
