#pragma once
// A node of a Huffman code tree. The decoding tree and the building tree use
// the same record. A node whose two children are null is a leaf; an inner
// node has both children.

#include <cstdint>

struct NoeudHuffman {
    NoeudHuffman* monFils1 = nullptr;  // followed on a 1 bit
    NoeudHuffman* monFils0 = nullptr;  // followed on a 0 bit
    bool estEchappement = false;       // the leaf of the escape code
    uint16_t monSymbole = 0;           // the UTF-16 unit of a leaf
    int32_t maFrequence = 0;           // building trees: count of a leaf, sum for an inner node

    bool EstFeuille() const { return monFils0 == nullptr && monFils1 == nullptr; }
};
