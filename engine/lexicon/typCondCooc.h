#pragma once
// One condition of a cooccurrence condition list, as the list readers give
// it: the kind of list it was read from, its code, its value (as a rule the
// offset of its own sub-list in the table of the next level), the relation
// list of the dictionary being consulted (set by the caller, for the fall-back
// on the dictionary-level conditions of a relation) and the evaluation mode of
// the list.
//
// Evaluation modes: 0 and 1 test while parsing and adjust weights, 2 raises
// the diagnostics and alerts, 3 tests without raising anything or changing
// weights.

#include <cstdint>

struct typCondCooc {
    uint8_t maSorte = 0;
    uint16_t monCode = 0;
    uint32_t maValeur = 0;
    uint32_t maTableRelations = 0;
    uint8_t monMode = 0;

    uint32_t DonneValeur() const { return maValeur; }
};

// The kind of the sub-list of a condition of kind `sorte` and code `code`:
// relation lists below sorte-2 conditions (3), sorte-4 lists below relations,
// sorte-5 lists below sorte-4 and sorte-5 conditions. Under a sorte-4
// condition, codes 255 to 274 and 2628 to 2630 designate the single
// condition 2609 (sorte 64) and code 2607 the single condition 2610 (sorte
// 65). Kinds above 4 keep their kind.
inline uint8_t SorteDeCondition(uint8_t sorte, uint16_t code)
{
    if (sorte == 4) {
        if ((code >= 255 && code <= 274) || (code >= 2628 && code <= 2630)) return 64;
        if (code == 2607) return 65;
        return 5;
    }
    if (sorte < 4) return static_cast<uint8_t>(sorte + 1);
    return sorte;
}
