/*
 * Collects symbol frequencies, merges them into a Huffman tree and packs the codes into one bit
 * buffer, from which CodeIndex copies them. maRacine separates the two phases: while it is -1
 * frequencies are accepted and encoding does nothing, and once Construis sets it the reverse
 * holds. Inside Construis the parent links must be complete before Profondeur can measure a code,
 * and the lengths size the buffer before AssigneCode fills it.
 */
#include "engine/lexicon/TableHuffmanCreation.h"

#include <climits>
#include <cmath>

TableHuffmanCreation::TableHuffmanCreation(int n)
{
    if (n < 0) n = 0;
    // Noeud in the base class then indexes the array by k directly, since the leaves are stored
    // here too.
    monEstCreation = true;
    monNbSymboles = n;
    mesValeurs.assign(static_cast<size_t>(n), 0);
    mesFrequences.assign(static_cast<size_t>(n), 0);
    mesNoeuds.assign(static_cast<size_t>(n > 0 ? 2 * n - 1 : 0), NoeudTableHuff{0, 0, -1, 0});
    mesCodes.assign(static_cast<size_t>(n), CodeSymbole{0, 0});
}

// A symbol's index is its rank among the accepted entries, so a refused frequency takes none: with
// accepteZero false, entering 5, 0, 3 makes the 3 symbol 1, not 2. Symbols never entered keep
// frequency 0 and still receive a code.
void TableHuffmanCreation::AjouteFrequence(int64_t frequence, int64_t valeur, bool accepteZero)
{
    if (maRacine >= 0 || frequence < 0 || (frequence == 0 && !accepteZero)) return;
    if (monNbValeurs >= monNbSymboles) return;
    mesFrequences[static_cast<size_t>(monNbValeurs)] = frequence;
    mesValeurs[static_cast<size_t>(monNbValeurs)] = valeur;
    ++monNbValeurs;
    monTotal += frequence;
}

void TableHuffmanCreation::AjouteFrequenceSymbole(int64_t frequence, bool accepteZero)
{
    AjouteFrequence(frequence, monNbValeurs, accepteZero);
}

void TableHuffmanCreation::AjouteFrequences(const int64_t* frequences, int nb, bool accepteZero)
{
    if (maRacine >= 0 || frequences == nullptr) return;
    for (int i = 0; i < nb; ++i) AjouteFrequenceSymbole(frequences[i], accepteZero);
}

// Needs at least two entries, otherwise p and q are the same one. On equal frequencies the second
// entry scanned beats the first, and later ones replace nothing: with 4, 4, 4 and depart 1 the
// result is m1 = 2, m2 = 1.
void TableHuffmanCreation::ChercheDeuxMinimums(int nbEntrees, int depart, int* m1, int* m2) const
{
    auto frequence = [this](int i) { return monTravail[static_cast<size_t>(i)].frequence; };
    int p = depart % nbEntrees;
    int q = (depart + 1) % nbEntrees;
    if (frequence(q) <= frequence(p)) std::swap(p, q);
    for (int i = 2; i < nbEntrees; ++i) {
        int j = (depart + i) % nbEntrees;
        if (frequence(j) < frequence(p)) {
            q = p;
            p = j;
        } else if (frequence(j) < frequence(q)) {
            q = j;
        }
        // No frequency is negative, so two zeros cannot be beaten.
        if (frequence(p) == 0 && frequence(q) == 0) break;
    }
    *m1 = p;
    *m2 = q;
}

int TableHuffmanCreation::Profondeur(int noeud) const
{
    int profondeur = 0;
    for (int k = noeud; k != maRacine && k >= 0; k = mesNoeuds[static_cast<size_t>(k)].parent) ++profondeur;
    return profondeur;
}

// Frequencies 5, 1, 2 merge leaves 1 and 2 into node 3 (frequency 3), then nodes 3 and 0 into root
// 4. The codes are 1, 00 and 01, 5 bits in a one-byte buffer, and the average length is 11 / 8 =
// 1.375.
void TableHuffmanCreation::Construis()
{
    const int n = monNbSymboles;
    if (n < 2 || maRacine >= 0) return;
    monTravail.assign(static_cast<size_t>(n), EntreeTravail{0, 0});
    for (int i = 0; i < n; ++i) {
        monTravail[static_cast<size_t>(i)] = {mesFrequences[static_cast<size_t>(i)], i};
        mesNoeuds[static_cast<size_t>(i)] = {0, 0, -1, 0};
    }
    int prochain = n;
    int m1 = 0;
    int vivantes = n;
    for (int etape = 0; etape < n - 1; ++etape) {
        --vivantes;
        int m2 = 0;
        ChercheDeuxMinimums(vivantes + 1, m1 + 1, &m1, &m2);
        EntreeTravail a = monTravail[static_cast<size_t>(m1)];
        EntreeTravail b = monTravail[static_cast<size_t>(m2)];
        mesNoeuds[static_cast<size_t>(prochain)] = {a.noeud, b.noeud, -1, 0};
        mesNoeuds[static_cast<size_t>(a.noeud)].parent = prochain;
        mesNoeuds[static_cast<size_t>(a.noeud)].bit = 0;
        mesNoeuds[static_cast<size_t>(b.noeud)].parent = prochain;
        mesNoeuds[static_cast<size_t>(b.noeud)].bit = 1;
        // The merged entry must be stored before the last live entry is copied into m2: when m1 is
        // itself the last slot, that copy carries the merged entry back into the live range. This
        // is also why the root always ends in slot 0.
        monTravail[static_cast<size_t>(m1)] = {a.frequence + b.frequence, prochain};
        monTravail[static_cast<size_t>(m2)] = monTravail[static_cast<size_t>(vivantes)];
        ++prochain;
    }
    maRacine = monTravail[0].noeud;

    // The code buffer holds every code end to end: its size comes from the
    // code lengths themselves.
    long totalBits = 0;
    for (int s = 0; s < n; ++s) totalBits += Profondeur(s);
    maTailleCodes = static_cast<int>((totalBits + 7) / 8);
    mesBitsCodes.assign(static_cast<size_t>(maTailleCodes), 0);
    monProchainBit = 0;
    for (int s = 0; s < n; ++s) AssigneCode(s);

    if (monTotal > 0) {
        CalculeStatistiques();
        monNbBitsTotal = static_cast<int64_t>(static_cast<double>(monTotal) * maLongueurMoyenne);
    }
}

void TableHuffmanCreation::AssigneCode(int symbole)
{
    int longueur = Profondeur(symbole);
    CodeSymbole& code = mesCodes[static_cast<size_t>(symbole)];
    code.premierBit = monProchainBit;
    code.longueur = longueur;
    // From the last bit (the branch into the leaf) back to the first.
    int p = monProchainBit + longueur - 1;
    // The walk from leaf to root meets the bits last first, hence p going down. Only 1 bits are
    // written, which relies on Construis having zeroed the buffer.
    for (int k = symbole; k != maRacine; k = mesNoeuds[static_cast<size_t>(k)].parent, --p) {
        if (mesNoeuds[static_cast<size_t>(k)].bit)
            mesBitsCodes[static_cast<size_t>(p >> 3)] |= static_cast<unsigned char>(0x80u >> (p & 7));
    }
    monProchainBit += longueur;
}

void TableHuffmanCreation::CalculeStatistiques()
{
    const double total = static_cast<double>(monTotal);
    double entropie = 0;
    double somme = 0;
    maLongueurMin = INT_MAX;
    maLongueurMax = 0;
    for (int s = 0; s < monNbValeurs; ++s) {
        double f = static_cast<double>(mesFrequences[static_cast<size_t>(s)]);
        int longueur = mesCodes[static_cast<size_t>(s)].longueur;
        // A frequency of 0 would give 0 times minus infinity, which is not a number.
        if (f > 0) entropie -= (f / total) * std::log2(f / total);
        maLongueurMin = std::min(maLongueurMin, longueur);
        maLongueurMax = std::max(maLongueurMax, longueur);
        somme += f * longueur;
    }
    monEntropie = entropie;
    maLongueurMoyenne = somme / total;
}

// Bits are cleared as well as set, so destination needs no zeroing and the bits around the code
// keep their value; the caller provides the room.
void TableHuffmanCreation::CodeIndex(unsigned char* destination, int position, int* nouvellePosition, int index)
{
    if (maRacine < 0 || index < 0 || index >= monNbSymboles) return;
    const CodeSymbole& code = mesCodes[static_cast<size_t>(index)];
    for (int i = 0; i < code.longueur; ++i) {
        int source = code.premierBit + i;
        int p = position + i;
        unsigned char masque = static_cast<unsigned char>(0x80u >> (p & 7));
        if ((mesBitsCodes[static_cast<size_t>(source >> 3)] >> (7 - (source & 7))) & 1) {
            destination[p >> 3] |= masque;
        } else {
            destination[p >> 3] &= static_cast<unsigned char>(~masque);
        }
    }
    *nouvellePosition = position + code.longueur;
}

int TableHuffmanCreation::DonneLongueurCode(int symbole) const
{
    if (maRacine < 0 || symbole < 0 || symbole >= monNbSymboles) return 0;
    return mesCodes[static_cast<size_t>(symbole)].longueur;
}
