#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Coordonnee.h"

namespace panorel {

struct LienEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint32_t monIdLie = 0;
};

}  // namespace panorel
