#pragma once
// Small numeric helpers and the semantic trait tables used with semantic
// codes that combine a leading code (581 or 582) and a trait.

#include <array>
#include <cstdint>

#include "base/containers/TableAscendantsSemantiques.h"

int32_t Min(int32_t a, int32_t b);
int32_t Min3(int32_t a, int32_t b, int32_t c);

// Number of bytes needed to hold x: 1 up to 0xFF, 2 up to 0xFFFF, ... (1 for 0).
int NbOctetsPour(uint64_t x);

// One byte per semantic trait code 1454..2008 (index = code - 1454): 1 when
// the trait is admitted after the leading code 581 (582), else 0.
extern const std::array<unsigned char, 555> kTraitsAvec581;
extern const std::array<unsigned char, 555> kTraitsAvec582;

// The trait's byte in kTraitsAvec581 (kTraitsAvec582); 0 outside 1454..2008.
int TraitAdmisAvec581(int trait);
int TraitAdmisAvec582(int trait);

// True when a = b (before the table is read), or when a belongs to the set of
// codes that b falls under (TableAscendantsSemantiques). False when either code
// lies outside 1454..2008. (Named EstDansClasseSemantique elsewhere: general
// class a, class b.) Inline: one word read and one bit test.
inline bool EstAscendantSemantique(uint16_t a, uint16_t b)
{
    if (a == b) return true;
    // Codes below 1454 wrap to large positions: one comparison per code.
    const unsigned k = a - unsigned{kPremierTraitSemantique};
    const unsigned ligne = b - unsigned{kPremierTraitSemantique};
    if (k >= unsigned{kNbTraitsSemantiques} || ligne >= unsigned{kNbTraitsSemantiques}) return false;
    return ((TableAscendantsSemantiques[ligne].mots[8 - (k >> 6)] >> (k & 63)) & 1) != 0;
}
