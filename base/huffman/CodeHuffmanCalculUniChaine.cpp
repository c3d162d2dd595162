/*
 * Fits a string code to a given text; counting and string coding share one virtual CodeHuffman
 * base, so the tree built here is the one that LisChaine and EcrisChaine use.
 */
#include "base/huffman/CodeHuffmanCalculUniChaine.h"

namespace bdx {

CodeHuffmanCalculUniChaine::CodeHuffmanCalculUniChaine() = default;

CodeHuffmanCalculUniChaine::~CodeHuffmanCalculUniChaine() = default;

void CodeHuffmanCalculUniChaine::Diagnostique() const
{
    [[maybe_unused]] const UniChaine texte("CodeHuffmanUniChaine", UniChaine::kCodageUTF8);
}

void CodeHuffmanCalculUniChaine::CompteSymboles(const UniChaine& texte)
{
    for (const char16_t unite : texte.Vue()) CompteSymbole(static_cast<unsigned short>(unite));
}

void CodeHuffmanCalculUniChaine::ConstruisCode(const UniChaine& texte)
{
    // Otherwise units counted earlier would weigh in the new tree.
    Reinitialise();
    CompteSymboles(texte);
    ConstruisArbre();
}

}  // namespace bdx
