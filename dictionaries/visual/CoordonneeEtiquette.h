#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Coordonnee.h"

namespace panorel {

// --- Records composed for the plate view ---------------------------------

struct CoordonneeEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint8_t maDirection = 0;
};

}  // namespace panorel
