#pragma once
// The code word of one symbol: its bits right-aligned in maValeur, the first
// bit of the code being the most significant of the maLongueur low bits, and
// the same code cut into pieces of at most 8 bits for writing.

#include <atomic>
#include <cstdint>

#include "base/text/ListeT.h"

class CodeBinaire {
public:
    CodeBinaire() = default;
    CodeBinaire(int32_t valeur, uint8_t longueur) : maValeur(valeur), maLongueur(longueur) {}
    // Copies carry the value, the length and the pieces already cut.
    CodeBinaire(const CodeBinaire& autre);
    CodeBinaire& operator=(const CodeBinaire& autre);

    // Sets the value and the length and drops the pieces cut from a former
    // value. For the owner of a code that no other thread uses yet.
    void Mets(int32_t valeur, uint8_t longueur);

    // The pieces of the code, first piece first: 8 bits each while 8 bits or
    // more remain, then one piece with the remaining bits (empty, and writing
    // nothing, when the length is a multiple of 8). They are cut on the first call, once, even
    // when several threads write with the same code at the same time.
    const bdx::ListeT<CodeBinaire>& DonneMorceaux() const;

    int32_t maValeur = 0;
    uint8_t maLongueur = 0;
    mutable bdx::ListeT<CodeBinaire> mesMorceaux{16};

private:
    mutable std::atomic<bool> jeSuisDecoupe{false};
};
