#pragma once
// Building a string code from the UTF-16 units of a text.

#include "base/huffman/CodeHuffmanCalcul.h"
#include "base/huffman/CodeHuffmanUniChaine.h"
#include "base/text/UniChaine.h"

namespace bdx {

class CodeHuffmanCalculUniChaine : public CodeHuffmanUniChaine, public CodeHuffmanCalcul<unsigned short> {
public:
    CodeHuffmanCalculUniChaine();
    ~CodeHuffmanCalculUniChaine() override;

    void Diagnostique() const override;

    // Counts every UTF-16 unit of the text.
    void CompteSymboles(const UniChaine& texte);

    // Reinitialise, count the text's units, build the tree.
    void ConstruisCode(const UniChaine& texte);
};

}  // namespace bdx
