#pragma once
// A Huffman code over 16-bit symbols: its decoding tree, the table of the
// symbols' code words and the escape code, with the writing and reading of
// one symbol on a bit stream.
//
// A symbol that has no code word is written as the escape code word followed
// by 16 raw bits, the symbol's low byte then its high byte. Bits fill each
// byte from the most significant bit down; code pieces and raw bytes run on
// across byte boundaries.
//
// Decoding only reads the tree, so any number of threads may decode with one
// code at once, each with its own stream and state. Look-ups in the code
// table take its reader lock.

#include <cstdint>

#include "base/huffman/CodeBinaire.h"
#include "base/huffman/EtatBits.h"
#include "base/huffman/NoeudHuffman.h"
#include "base/huffman/StockNoeuds.h"
#include "base/huffman/TableHacheParcourable.h"
#include "base/text/FluxEntree.h"
#include "base/text/FluxSortie.h"

struct FeuilleArbreFixe;

namespace bdx {

template <class T>
class CodeHuffman {
public:
    // An empty code: no node, a table of 113 slots with a load factor of
    // 0.8, an escape code of 0 bits and no root.
    CodeHuffman();
    ~CodeHuffman();
    CodeHuffman(const CodeHuffman&) = delete;
    CodeHuffman& operator=(const CodeHuffman&) = delete;

    // A cleared node of the decoding tree's store.
    NoeudHuffman* NouveauNoeud();

    // The code word of the symbol, or the escape code with `echappement` set
    // when the symbol has none.
    const CodeBinaire& DonneCodeSymbole(T symbole, bool& echappement) const;

    // Appends one symbol to an open bit stream (state for writing).
    void EncodeSymbole(T symbole, EtatBits& etat, FluxSortie& flux) const;

    // Reads one symbol from the bit stream (state for reading). When the
    // stream runs out, or the code has no tree, the state's monEchec is set
    // and the answer is not meaningful.
    T DecodeSymbole(FluxEntree& flux, EtatBits& etat) const
    {
        const NoeudHuffman* noeud = maRacine;
        if (!noeud) {
            etat.monEchec = true;
            return T{};
        }
        int position = etat.monCompte;
        unsigned octet = etat.monOctet;
        while (noeud->monFils0) {  // an inner node has both children
            if (++position > 7) {
                position = 0;
                octet = LisOctet(flux, etat);
            }
            noeud = ((octet >> (7 - position)) & 1u) ? noeud->monFils1 : noeud->monFils0;
        }
        etat.monCompte = position;
        etat.monOctet = static_cast<unsigned char>(octet);
        if (!noeud->estEchappement) return static_cast<T>(noeud->monSymbole);
        const unsigned bas = LisOctetBrut(flux, etat);
        const unsigned haut = LisOctetBrut(flux, etat);
        return static_cast<T>(bas | (haut << 8));
    }

    // Inspection.
    const NoeudHuffman* DonneRacine() const { return maRacine; }
    int32_t DonneNbNoeuds() const { return monStock.DonneNbNoeuds(); }
    // Node number n of the decoding tree's store, in order of creation
    // (null outside 0 to DonneNbNoeuds() - 1).
    const NoeudHuffman* DonneNoeud(int32_t n) const { return monStock.DonneNoeud(n); }
    const CodeBinaire& DonneCodeEchappement() const { return monCodeEchappement; }
    uint64_t DonneNbCodes() const { return maTableCodes.DonneNbElements(); }

protected:
    // Enters or replaces the code word of a symbol (its pieces are cut anew
    // on its next writing).
    void MetsCode(T symbole, uint32_t valeur, uint8_t longueur);
    // Removes every code word and sets the escape code to 0 bits.
    void VideCodes();
    // The code words of every leaf of the tree under `racine`, by a
    // depth-first walk, the 0 side first: the escape leaf's into
    // monCodeEchappement, the others' into maTableCodes.
    void AssigneCodes(const NoeudHuffman* racine);
    // Builds a fixed tree in monStock from its leaves listed in ascending
    // order of code words, nodes created in post-order (0 side, 1 side, then
    // the node), and fills the root, the code table and the escape code.
    // Throws bdx::exceptions::OperationInvalide when the lengths do not form
    // a complete prefix code of at most 32 bits.
    void ConstruisArbreFixe(const FeuilleArbreFixe* feuilles, int nbFeuilles);

    StockNoeuds monStock{512};
    TableHacheParcourable<T, CodeBinaire*> maTableCodes{113, 0.8f};
    CodeBinaire monCodeEchappement;
    NoeudHuffman* maRacine = nullptr;

private:
    static unsigned LisOctet(FluxEntree& flux, EtatBits& etat)
    {
        if (flux.EstALaFin()) {
            etat.monEchec = true;
            return 0;
        }
        return flux.Donne();
    }
    // A raw byte: the bits after the current position, then as many bits of
    // a newly read byte, which becomes current; the position does not change.
    static unsigned LisOctetBrut(FluxEntree& flux, EtatBits& etat)
    {
        const int position = etat.monCompte;
        const unsigned suivant = LisOctet(flux, etat);
        const unsigned brut =
            ((static_cast<unsigned>(etat.monOctet) << (position + 1)) & 0xFFu) | (suivant >> (7 - position));
        etat.monOctet = static_cast<unsigned char>(suivant);
        return brut;
    }
};

extern template class CodeHuffman<unsigned short>;

}  // namespace bdx
