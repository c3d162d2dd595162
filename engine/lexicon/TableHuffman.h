#pragma once
// Table-driven Huffman decoder with 64-bit symbol values, loaded from an
// embedded array of 32-bit integers.
//
// A code of n symbols is a binary tree with leaves 0 to n - 1 (the symbol
// indexes) and internal nodes n to 2n - 2; child 0 is taken on a 0 bit, child
// 1 on a 1 bit, bits being read most significant first. The embedded table:
// [0] 2n + 2, [1] the root, [2] the number of symbols entered with a value,
// [3] n, then child 0 and child 1 of each internal node n + j. The values are
// an array of n signed 64-bit integers (each leaf's own index when none is
// given).
//
// A loaded table is read-only and may be shared by every thread; encoding
// (CodeIndex, CodeValeur) builds a parent array on first use without a lock
// and belongs to single-threaded tools.

#include <cstdint>
#include <ostream>
#include <vector>

// One node of the tree.
struct NoeudTableHuff {
    int enfant0;
    int enfant1;
    int parent;
    unsigned char bit;  // the branch that leads to this node from its parent
};

class TableHuffman {
public:
    // Empty: no table, root -1.
    TableHuffman() = default;
    // Empty, then Charge.
    TableHuffman(const int* table, const int64_t* valeurs);
    virtual ~TableHuffman() = default;

    TableHuffman(const TableHuffman&) = delete;
    TableHuffman& operator=(const TableHuffman&) = delete;

    // Loads an embedded table (entry 0 is not read) and its values, or each
    // leaf's index as value when valeurs is null. A table whose nodes do not
    // form one tree over the 2n - 1 nodes (a child out of range, a node reached
    // twice or never) is refused: the table stays empty, so that decoding never
    // leaves the node array nor loops.
    void Charge(const int* table, const int64_t* valeurs);

    // Back to the empty state.
    virtual void Vide();
    // True when the value is already among the entered values (searched from
    // the last entered) or was appended; false when every symbol has a value.
    virtual bool AjouteValeur(int64_t valeur);
    // The symbol index of the code that starts at bit position; *nouvellePosition
    // := the bit after it. -1 without a table (nothing read).
    virtual int DecodeIndex(const unsigned char* donnees, int position, int* nouvellePosition) const;
    // The value of that symbol; 0 when the index is not a symbol.
    virtual int64_t DecodeValeur(const unsigned char* donnees, int position, int* nouvellePosition) const;
    virtual int DonneNbValeurs() const { return monNbValeurs; }
    virtual int DonneNbSymboles() const { return monNbSymboles; }
    // When there is a table: a new array in the embedded form (the caller frees
    // it with delete[]) and, when valeurs is not null, a new copy of the n
    // values. Nothing otherwise.
    virtual void DonneTable(int** table, int64_t** valeurs) const;
    // Prints the table as the source arrays that embed it; lines end with a
    // carriage return.
    virtual void ImprimeTable(const char* nomTable, const char* nomTableValeurs, std::ostream& sortie,
                              bool avecValeurs) const;
    // Writes the code of leaf index at bit position, most significant bit
    // first, and adds its length to *nouvellePosition. Nothing for an index
    // that is not a leaf or without a table.
    virtual void CodeIndex(unsigned char* destination, int position, int* nouvellePosition, int index);
    // *nouvellePosition := position; when the value is among the entered
    // values (the last match wins), writes its code with CodeIndex.
    virtual void CodeValeur(unsigned char* destination, int position, int* nouvellePosition, int64_t valeur);

    int DonneRacine() const { return maRacine; }

protected:
    // The node record of node k (leaf or internal).
    const NoeudTableHuff& Noeud(int k) const
    {
        return mesNoeuds[static_cast<size_t>(monEstCreation ? k : k - monNbSymboles)];
    }
    // Child 0 and 1 of internal node k.
    int Enfant(int k, int bit) const
    {
        const NoeudTableHuff& n = Noeud(k);
        return bit ? n.enfant1 : n.enfant0;
    }

    bool monEstCreation = false;
    int maRacine = -1;
    int monNbValeurs = 0;
    int monNbSymboles = 0;
    std::vector<int> mesParents;
    std::vector<NoeudTableHuff> mesNoeuds;
    std::vector<int64_t> mesValeurs;
};
