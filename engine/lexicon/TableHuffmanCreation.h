#pragma once
// Building a Huffman table from symbol frequencies, for the preparation of
// the data: the tree, the code of every symbol, statistics, and the source
// arrays that the engine embeds (TableHuffman::ImprimeTable).
//
// The node array holds all 2n - 1 nodes (node k at index k); leaves are the
// symbols 0 to n - 1, entered in order with their frequency and value.
// Building merges the two smallest live entries n - 1 times (the tie-break of
// ChercheDeuxMinimums makes two builds from the same frequencies equal), so
// the root is 2n - 2; frequencies entered afterwards are ignored.

#include <cstdint>
#include <vector>

#include "engine/lexicon/TableHuffman.h"

class TableHuffmanCreation : public TableHuffman {
public:
    // A creation of n leaves, every frequency and value 0.
    explicit TableHuffmanCreation(int n);
    ~TableHuffmanCreation() override = default;

    // Copies the code of leaf index from the code buffer to bit position;
    // *nouvellePosition := the bit after it. Nothing before the tree is built.
    void CodeIndex(unsigned char* destination, int position, int* nouvellePosition, int index) override;

    // Enters the next symbol with that frequency and value while fewer than n
    // were entered; ignored once the tree is built, for a negative frequency,
    // and for 0 unless accepteZero.
    virtual void AjouteFrequence(int64_t frequence, int64_t valeur, bool accepteZero);
    // Builds the tree, the codes and the statistics (n >= 2, once).
    virtual void Construis();
    virtual double DonneEntropie() const { return monEntropie; }
    // Average code length in bits per occurrence.
    virtual double DonneLongueurMoyenne() const { return maLongueurMoyenne; }
    virtual int DonneLongueurMin() const { return maLongueurMin; }
    virtual int DonneLongueurMax() const { return maLongueurMax; }
    virtual int64_t DonneNbBitsTotal() const { return monNbBitsTotal; }
    virtual int64_t DonneTotal() const { return monTotal; }
    // AjouteFrequence with the symbol's own index as value.
    virtual void AjouteFrequenceSymbole(int64_t frequence, bool accepteZero);
    // One AjouteFrequenceSymbole per element, before the tree is built.
    virtual void AjouteFrequences(const int64_t* frequences, int nb, bool accepteZero);

    // Length in bits of the code of a symbol (0 before the tree is built).
    int DonneLongueurCode(int symbole) const;
    // Size in bytes of the code buffer: the sum of the code lengths, in bytes.
    int DonneTailleCodes() const { return maTailleCodes; }

protected:
    // Places the code of symbol s at the end of the code buffer.
    virtual void AssigneCode(int symbole);
    virtual void CalculeStatistiques();
    // Among the nbEntrees first work entries, scanned circularly from depart:
    // *m1 the smallest frequency, *m2 the second smallest.
    virtual void ChercheDeuxMinimums(int nbEntrees, int depart, int* m1, int* m2) const;

private:
    struct CodeSymbole {
        int premierBit;
        int longueur;
    };
    struct EntreeTravail {
        int64_t frequence;
        int noeud;
    };

    int Profondeur(int noeud) const;

    std::vector<int64_t> mesFrequences;
    int64_t monTotal = 0;
    int64_t monNbBitsTotal = 0;
    int maTailleCodes = 0;
    double monEntropie = 0;
    double maLongueurMoyenne = 0;
    std::vector<CodeSymbole> mesCodes;
    std::vector<EntreeTravail> monTravail;
    std::vector<unsigned char> mesBitsCodes;
    int monProchainBit = 0;
    int maLongueurMin = 0;
    int maLongueurMax = 0;
};
