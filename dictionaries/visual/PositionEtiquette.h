#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Coordonnee.h"

namespace panorel {

// Where a label's text box goes; a label without record: (0, 0), label 0,
// side 3.
struct PositionEtiquette : Coordonnee {
    uint32_t monIdEtiquette = 0;
    uint8_t maDirection = 3;
};

}  // namespace panorel
