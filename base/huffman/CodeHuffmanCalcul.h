#pragma once
// Building a Huffman code from the counts of its symbols.
//
// The symbols are counted one by one (CompteSymbole); ConstruisArbre then
// builds the tree with an escape leaf of count 0, assigns the code words,
// copies the tree into the decoding store and empties the counts.

#include <cstdint>

#include "base/huffman/CodeHuffman.h"

namespace bdx {

template <class T>
class CodeHuffmanCalcul : public virtual CodeHuffman<T> {
public:
    CodeHuffmanCalcul();
    virtual ~CodeHuffmanCalcul();

    // Diagnostic hook; has no effect.
    virtual void Diagnostique() const;

    // Adds one occurrence of the symbol.
    void CompteSymbole(T symbole);

    // Builds the tree and the code words from the counts, then empties the
    // counts. The code words of a former tree are dropped first, so the code
    // holds exactly the symbols counted. No code word is longer than 32 bits:
    // when the counts would make one longer, they are halved (a count never
    // drops to 0) until the tree is shallow enough.
    void ConstruisArbre();

    // Empties the counts, the building store, the decoding tree and the code
    // words.
    void Reinitialise();

protected:
    TableHacheParcourable<T, NoeudHuffman*> maTableFrequences{113, 0.8f};
    StockNoeuds monStockConstruction{512};

private:
    NoeudHuffman* ConstruisArbreConstruction(NoeudHuffman* echappement);
    NoeudHuffman* CopieArbre(const NoeudHuffman* noeud);
};

extern template class CodeHuffmanCalcul<unsigned short>;

}  // namespace bdx
