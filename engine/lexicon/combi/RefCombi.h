#pragma once
// A lexeme's reference to a combination record ("Combi.07.psi", 22 bits).

#include <cstdint>

namespace combi2 {

struct RefCombi {
    int32_t noCombi = 0;  // record number (21 bits)
    bool marque = false;  // shown by the dictionary for this lexeme

    friend bool operator==(const RefCombi&, const RefCombi&) = default;
};

}  // namespace combi2
