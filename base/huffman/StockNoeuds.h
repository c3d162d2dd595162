#pragma once
// The store that owns the nodes of one Huffman tree. Nodes are handed out in
// blocks that never move, so a node keeps its address until the store is
// emptied; node number n lives in block n / maTailleBloc at place
// n mod maTailleBloc. Nodes are never freed one by one.

#include <cstdint>

#include "base/huffman/NoeudHuffman.h"

class StockNoeuds {
public:
    explicit StockNoeuds(int32_t tailleBloc = 512);
    ~StockNoeuds();
    StockNoeuds(const StockNoeuds&) = delete;
    StockNoeuds& operator=(const StockNoeuds&) = delete;

    // A cleared node (children null, no escape flag, symbol and count 0):
    // the next number, in a new zeroed block when its block does not exist
    // yet.
    NoeudHuffman* NouveauNoeud();

    // Frees every block and the block array; the counts become 0.
    void Vide();

    // Nodes handed out so far, and node number n (null when n was not handed
    // out).
    int32_t DonneNbNoeuds() const { return monNbNoeuds; }
    int32_t DonneNbBlocs() const { return monNbBlocs; }
    NoeudHuffman* DonneNoeud(int32_t n) const;

private:
    int32_t maTailleBloc;
    int32_t monNbBlocs = 0;
    int32_t monNbNoeuds = 0;
    NoeudHuffman** mesBlocs = nullptr;
};
