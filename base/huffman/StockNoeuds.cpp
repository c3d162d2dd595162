/*
 * Hands out tree nodes from fixed-size blocks reached through a growing array of block pointers,
 * and frees them all together.
 */
#include "base/huffman/StockNoeuds.h"

#include <algorithm>

// The size is a divisor later, so zero or less becomes 512.
StockNoeuds::StockNoeuds(int32_t tailleBloc) : maTailleBloc(tailleBloc > 0 ? tailleBloc : 512) {}

StockNoeuds::~StockNoeuds()
{
    Vide();
}

NoeudHuffman* StockNoeuds::NouveauNoeud()
{
    const int32_t numero = monNbNoeuds;
    const int32_t bloc = numero / maTailleBloc;
    // With blocks of 512, node 511 is in block 0 and node 512 opens block 1.
    if (bloc >= monNbBlocs) {
        // The block array grows by one entry; the blocks themselves stay put.
        NoeudHuffman** blocs = new NoeudHuffman*[static_cast<size_t>(monNbBlocs) + 1];
        try {
            blocs[monNbBlocs] = new NoeudHuffman[static_cast<size_t>(maTailleBloc)]();
        } catch (...) {
            delete[] blocs;
            throw;
        }
        // Members change only after both allocations succeeded, so a throw leaves the store as it
        // was.
        std::copy(mesBlocs, mesBlocs + monNbBlocs, blocs);
        delete[] mesBlocs;
        mesBlocs = blocs;
        ++monNbBlocs;
    }
    ++monNbNoeuds;
    NoeudHuffman* noeud = &mesBlocs[bloc][numero % maTailleBloc];
    *noeud = NoeudHuffman{};
    return noeud;
}

void StockNoeuds::Vide()
{
    for (int32_t i = 0; i < monNbBlocs; ++i) delete[] mesBlocs[i];
    delete[] mesBlocs;
    mesBlocs = nullptr;
    monNbBlocs = 0;
    monNbNoeuds = 0;
}

NoeudHuffman* StockNoeuds::DonneNoeud(int32_t n) const
{
    if (n < 0 || n >= monNbNoeuds) return nullptr;
    return &mesBlocs[n / maTailleBloc][n % maTailleBloc];
}
