#pragma once
// The writer of the codes that a CodeHuff decoder reads: built from the same
// built-in description (the root node, the number of symbols - 1, then two
// 16-bit words per internal node), it writes the code of a symbol most
// significant bit first. Used to prepare data and test fixtures, for symbols
// and for words whose letters are coded by context.

#include <cstdint>
#include <vector>

class EncodeurCodeHuff {
public:
    EncodeurCodeHuff() = default;
    // Computes the code of every leaf of the description. A description whose
    // nodes do not form a tree (a child out of range, a node reached twice) or
    // whose codes pass 64 bits leaves the encoder empty.
    explicit EncodeurCodeHuff(const uint16_t* description);

    // Writes the code of the symbol at bit *position and advances it; false
    // (nothing written) for a symbol without a code.
    bool EcrisSymbole(int symbole, unsigned char* destination, int* position) const;
    // Length in bits of a symbol's code, -1 when it has none.
    int DonneLongueur(int symbole) const;
    int DonneNbSymboles() const { return static_cast<int>(mesCodes.size()); }

private:
    struct Code {
        uint64_t bits = 0;
        int longueur = -1;
    };
    std::vector<Code> mesCodes;
};

// Writes a word as the letter decoders of a data file read it: each letter
// with the encoder of the current context (starting at contexte), the
// context of the next letter chosen by ContexteSuivant with base, then the
// letter 0 that ends the word. False when a letter has no code (the bits
// written up to it stay).
bool EcrisMotParContexte(const EncodeurCodeHuff* encodeurs, int nbEncodeurs, const unsigned char* mot, int longueur,
                         unsigned char contexte, unsigned char base, unsigned char* destination, int* position);
