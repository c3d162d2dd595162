#pragma once
// A favourite prism of the corrector: the 32-bit value the settings store.

#include <cstdint>

struct sPrismeFavori {
    std::uint32_t valeur = 0;
};
