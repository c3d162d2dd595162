#pragma once
// The index entry of a lexeme in one category class ("Combi.08.psi"): where
// its lists start in "Combi.07.psi" and what they hold. Stored as 16 bytes,
// little-endian, in the field order below.

#include <cstdint>

#include "base/text/TableHache.h"

namespace combi2 {

struct EntreeLexieCombi {
    uint32_t decalage = 0;       // byte offset of the lists in "Combi.07.psi"; 0: no entry
    uint16_t nbCombisDico = 0;   // combinations the dictionary announces for the word
    uint8_t nbBitsSens = 0;      // width of the sense masks of this lexeme
    uint8_t nbExemples = 0;      // number of example references
    uint16_t nbGroupes[4] = {};  // records of 2, 3, 4 and 5 words holding the lexeme

    friend bool operator==(const EntreeLexieCombi&, const EntreeLexieCombi&) = default;
};

inline constexpr int kTailleEntreeLexieCombi = 16;

}  // namespace combi2

template <>
struct bdx::ElementFichierTable<combi2::EntreeLexieCombi> {
    static bool Lis(FluxEntree& flux, combi2::EntreeLexieCombi& e)
    {
        return ElementFichierTable<uint32_t>::Lis(flux, e.decalage) &&
               ElementFichierTable<uint16_t>::Lis(flux, e.nbCombisDico) &&
               ElementFichierTable<uint8_t>::Lis(flux, e.nbBitsSens) &&
               ElementFichierTable<uint8_t>::Lis(flux, e.nbExemples) &&
               ElementFichierTable<uint16_t>::Lis(flux, e.nbGroupes[0]) &&
               ElementFichierTable<uint16_t>::Lis(flux, e.nbGroupes[1]) &&
               ElementFichierTable<uint16_t>::Lis(flux, e.nbGroupes[2]) &&
               ElementFichierTable<uint16_t>::Lis(flux, e.nbGroupes[3]);
    }
    static void Ecris(FluxSortie& flux, const combi2::EntreeLexieCombi& e)
    {
        ElementFichierTable<uint32_t>::Ecris(flux, e.decalage);
        ElementFichierTable<uint16_t>::Ecris(flux, e.nbCombisDico);
        ElementFichierTable<uint8_t>::Ecris(flux, e.nbBitsSens);
        ElementFichierTable<uint8_t>::Ecris(flux, e.nbExemples);
        for (uint16_t n : e.nbGroupes) ElementFichierTable<uint16_t>::Ecris(flux, n);
    }
};
