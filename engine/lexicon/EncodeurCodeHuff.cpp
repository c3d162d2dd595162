/*
 * Turns a decoder's packed binary tree into a table of bit paths, one per symbol, then writes
 * symbols and whole words by looking their paths up. The constructor fills the table and the
 * writing methods only read it, so a failed build shows up later as refused symbols. For words,
 * each letter written helps choose the encoder of the next.
 */
#include "engine/lexicon/EncodeurCodeHuff.h"

#include <utility>

#include "engine/lexicon/LectureBits.h"

EncodeurCodeHuff::EncodeurCodeHuff(const uint16_t* description)
{
    if (description == nullptr) return;
    const int racine = static_cast<int16_t>(description[0]);
    const int n = static_cast<int16_t>(description[1] + 1);
    if (n <= 0) return;
    // n leaves need n - 1 internal nodes. Nodes below n are the symbols themselves; with n = 3,
    // internal node 4 has its children at words 2 and 3 of noeuds.
    const int nbNoeuds = 2 * n - 1;
    if (racine < 0 || racine >= nbNoeuds) return;
    const uint16_t* noeuds = description + 2;
    std::vector<Code> codes(static_cast<size_t>(n));
    std::vector<char> atteint(static_cast<size_t>(nbNoeuds), 0);
    // Depth-first from the root with the code of the path.
    std::vector<std::pair<int, Code>> aVoir{{racine, Code{0, 0}}};
    atteint[static_cast<size_t>(racine)] = 1;
    while (!aVoir.empty()) {
        auto [noeud, code] = aVoir.back();
        aVoir.pop_back();
        if (noeud < n) {
            codes[static_cast<size_t>(noeud)] = code;
            continue;
        }
        // One more level would shift the first bit of the path out of the 64-bit word.
        if (code.longueur >= 64) return;
        for (int bit = 0; bit < 2; ++bit) {
            int enfant = static_cast<int16_t>(noeuds[2 * (noeud - n) + bit]);
            if (enfant < 0 || enfant >= nbNoeuds || atteint[static_cast<size_t>(enfant)]) return;
            atteint[static_cast<size_t>(enfant)] = 1;
            aVoir.push_back({enfant, Code{(code.bits << 1) | static_cast<uint64_t>(bit), code.longueur + 1}});
        }
    }
    // Stored only after the whole walk, so an early return leaves no partial table.
    mesCodes = std::move(codes);
}

int EncodeurCodeHuff::DonneLongueur(int symbole) const
{
    if (symbole < 0 || symbole >= DonneNbSymboles()) return -1;
    return mesCodes[static_cast<size_t>(symbole)].longueur;
}

bool EncodeurCodeHuff::EcrisSymbole(int symbole, unsigned char* destination, int* position) const
{
    int longueur = DonneLongueur(symbole);
    if (longueur < 0) return false;
    uint64_t bits = mesCodes[static_cast<size_t>(symbole)].bits;
    // The value passed on is 32 bits wide, so a 40-bit code goes out as its top 8 bits, then the
    // low 32.
    if (longueur > 32) {
        EcrisBits(destination, position, longueur - 32, static_cast<uint32_t>(bits >> 32));
        longueur = 32;
    }
    EcrisBits(destination, position, longueur, static_cast<uint32_t>(bits));
    return true;
}

bool EcrisMotParContexte(const EncodeurCodeHuff* encodeurs, int nbEncodeurs, const unsigned char* mot, int longueur,
                         unsigned char contexte, unsigned char base, unsigned char* destination, int* position)
{
    // The extra round at i == longueur writes the final 0 in the context left by the last letter;
    // an empty word still writes that one symbol.
    for (int i = 0; i <= longueur; ++i) {
        unsigned char lettre = i < longueur ? mot[i] : 0;
        if (contexte >= nbEncodeurs || !encodeurs[contexte].EcrisSymbole(lettre, destination, position)) return false;
        ContexteSuivant(lettre, &contexte, base);
    }
    return true;
}
