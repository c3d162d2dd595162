/*
 * Holds a Huffman tree and uses it both ways: decoding walks from the root down to a leaf, coding
 * climbs from the leaf to the root through a parent table. With n symbols, nodes 0 to n - 1 are
 * leaves and nodes n to 2n - 2 are inner nodes, whose children are stored at index k - n. A tree
 * has to be loaded before anything can be coded or decoded; a refused one leaves the object empty,
 * with root -1.
 */
#include "engine/lexicon/TableHuffman.h"

#include <algorithm>

namespace {

// Prints the integers of an array as the source of its initialiser: ", "
// between them and a carriage return before every twentieth.
template <typename T>
void ImprimeValeurs(std::ostream& sortie, const T* valeurs, int nb, const char* suffixe)
{
    for (int i = 0; i < nb; ++i) {
        if (i > 0) sortie << ", ";
        if (i % 20 == 0) sortie << '\r';
        sortie << valeurs[i] << suffixe;
    }
}

}  // namespace

TableHuffman::TableHuffman(const int* table, const int64_t* valeurs)
{
    Charge(table, valeurs);
}

void TableHuffman::Vide()
{
    monEstCreation = false;
    maRacine = -1;
    monNbValeurs = 0;
    monNbSymboles = 0;
    mesParents.clear();
    mesNoeuds.clear();
    mesValeurs.clear();
}

// The array holds its size (not read here), the root, the number of values in use, n, then one
// pair of children per inner node. {8, 4, 3, 3, 0, 1, 3, 2} has root 4 with children 3 and 2, and
// node 3 with children 0 and 1.
void TableHuffman::Charge(const int* table, const int64_t* valeurs)
{
    Vide();
    if (table == nullptr) return;
    const int racine = table[1];
    const int n = table[3];
    if (n <= 0) return;
    // The tree must cover its 2n - 1 nodes, each reached once from the root.
    const long nbNoeuds = 2L * n - 1;
    // From two symbols on, the root must be an inner node. A single symbol has leaf 0 as its root
    // and a code of no bits.
    if (racine < 0 || racine >= nbNoeuds || (n >= 2 && racine < n)) return;
    std::vector<NoeudTableHuff> noeuds(static_cast<size_t>(n - 1));
    for (int j = 0; j < n - 1; ++j) {
        noeuds[static_cast<size_t>(j)] = {table[4 + 2 * j], table[5 + 2 * j], -1, 0};
    }
    std::vector<char> atteint(static_cast<size_t>(nbNoeuds), 0);
    std::vector<int> aVoir{racine};
    atteint[static_cast<size_t>(racine)] = 1;
    long vus = 1;
    while (!aVoir.empty()) {
        int k = aVoir.back();
        aVoir.pop_back();
        if (k < n) continue;
        for (int enfant : {noeuds[static_cast<size_t>(k - n)].enfant0, noeuds[static_cast<size_t>(k - n)].enfant1}) {
            // Refusing a node met twice rules out cycles and shared children, so this walk and
            // later decoding must end.
            if (enfant < 0 || enfant >= nbNoeuds || atteint[static_cast<size_t>(enfant)]) return;
            atteint[static_cast<size_t>(enfant)] = 1;
            ++vus;
            aVoir.push_back(enfant);
        }
    }
    // Unreached nodes refuse the table too: coding needs a path to the root from each leaf.
    if (vus != nbNoeuds) return;

    maRacine = racine;
    monNbSymboles = n;
    monNbValeurs = std::clamp(table[2], 0, n);
    mesNoeuds = std::move(noeuds);
    mesValeurs.resize(static_cast<size_t>(n));
    // Without values, each symbol stands for its own index.
    for (int i = 0; i < n; ++i) mesValeurs[static_cast<size_t>(i)] = valeurs != nullptr ? valeurs[i] : i;
}

// Gives the next unused leaf to a new value, leaving the tree as it is. A value already present
// counts as success; false means that no leaf is left.
bool TableHuffman::AjouteValeur(int64_t valeur)
{
    for (int i = monNbValeurs - 1; i >= 0; --i) {
        if (mesValeurs[static_cast<size_t>(i)] == valeur) return true;
    }
    if (monNbValeurs >= monNbSymboles) return false;
    mesValeurs[static_cast<size_t>(monNbValeurs++)] = valeur;
    return true;
}

int TableHuffman::DecodeIndex(const unsigned char* donnees, int position, int* nouvellePosition) const
{
    int noeud = maRacine;
    const int n = monNbSymboles;
    while (noeud >= n) {
        // Bits run from the most significant down: position 10 reads byte 1, shifted right by 5.
        // No length is passed, so the buffer must hold the whole code.
        int bit = (donnees[position >> 3] >> (7 - (position & 7))) & 1;
        ++position;
        noeud = Enfant(noeud, bit);
    }
    if (nouvellePosition != nullptr) *nouvellePosition = position;
    return noeud;
}

int64_t TableHuffman::DecodeValeur(const unsigned char* donnees, int position, int* nouvellePosition) const
{
    int index = DecodeIndex(donnees, position, nouvellePosition);
    // An empty table decodes to index -1 without consuming a bit, and the value is then 0.
    if (index < 0 || index >= monNbSymboles) return 0;
    return mesValeurs[static_cast<size_t>(index)];
}

// The caller owns the arrays and frees them with delete[]. An empty table writes to neither
// pointer, so they should be null beforehand, as ImprimeTable has them.
void TableHuffman::DonneTable(int** table, int64_t** valeurs) const
{
    if (maRacine < 0) return;
    const int n = monNbSymboles;
    const int taille = 2 * n + 2;
    int* t = new int[static_cast<size_t>(taille)];
    t[0] = taille;
    t[1] = maRacine;
    t[2] = monNbValeurs;
    t[3] = n;
    for (int j = 0; j < n - 1; ++j) {
        t[4 + 2 * j] = Enfant(n + j, 0);
        t[5 + 2 * j] = Enfant(n + j, 1);
    }
    if (table != nullptr) {
        *table = t;
    } else {
        delete[] t;
    }
    if (valeurs != nullptr) {
        int64_t* v = new int64_t[static_cast<size_t>(n)];
        std::copy(mesValeurs.begin(), mesValeurs.begin() + n, v);
        *valeurs = v;
    }
}

void TableHuffman::ImprimeTable(const char* nomTable, const char* nomTableValeurs, std::ostream& sortie,
                                bool avecValeurs) const
{
    int* table = nullptr;
    int64_t* valeurs = nullptr;
    DonneTable(&table, avecValeurs ? &valeurs : nullptr);
    if (table == nullptr) return;
    const int n = monNbSymboles;
    sortie << "typPtrTableHuff " << nomTable << '[' << table[0] << "] = { ";
    ImprimeValeurs(sortie, table, table[0], "");
    sortie << " };\r";
    if (avecValeurs) {
        sortie << "\rtypValeurTableHuff " << nomTableValeurs << '[' << n << "] = { ";
        ImprimeValeurs(sortie, valeurs, n, "LL");
        sortie << " };\r";
    }
    delete[] table;
    delete[] valeurs;
}

// Writes nothing for an empty table or an index out of range. Otherwise the code's length is added
// to *nouvellePosition, which must already hold the start, as CodeValeur arranges.
void TableHuffman::CodeIndex(unsigned char* destination, int position, int* nouvellePosition, int index)
{
    if (maRacine < 0 || index < 0 || index >= monNbSymboles) return;
    const int n = monNbSymboles;
    // The parent table is built at the first coding and kept until Vide, since adding values does
    // not move nodes.
    if (mesParents.empty()) {
        mesParents.assign(static_cast<size_t>(2 * n - 1), -1);
        for (int k = n; k < 2 * n - 1; ++k) {
            mesParents[static_cast<size_t>(Enfant(k, 0))] = k;
            mesParents[static_cast<size_t>(Enfant(k, 1))] = k;
        }
    }
    int profondeur = 0;
    for (int k = index; k != maRacine; k = mesParents[static_cast<size_t>(k)]) ++profondeur;
    *nouvellePosition += profondeur;
    // From the last bit back to the first.
    int p = position + profondeur - 1;
    // In the three-symbol tree shown at Charge, symbol 1 has code 01. Written at position 6, it
    // sets bit 7 first, then clears bit 6, and the next position is 8.
    for (int k = index; k != maRacine; k = mesParents[static_cast<size_t>(k)], --p) {
        int parent = mesParents[static_cast<size_t>(k)];
        unsigned char masque = static_cast<unsigned char>(0x80u >> (p & 7));
        if (Enfant(parent, 1) == k) {
            destination[p >> 3] |= masque;
        } else {
            // Zeros are written explicitly, so the destination need not be cleared first, and bits
            // outside the code keep their values.
            destination[p >> 3] &= static_cast<unsigned char>(~masque);
        }
    }
}

void TableHuffman::CodeValeur(unsigned char* destination, int position, int* nouvellePosition, int64_t valeur)
{
    *nouvellePosition = position;
    // If a value occurs twice, the highest index is coded. An unknown value writes nothing and
    // leaves the new position equal to the start.
    for (int i = monNbValeurs - 1; i >= 0; --i) {
        if (mesValeurs[static_cast<size_t>(i)] == valeur) {
            CodeIndex(destination, position, nouvellePosition, i);
            return;
        }
    }
}
