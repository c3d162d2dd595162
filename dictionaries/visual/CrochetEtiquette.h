#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Crochet.h"

namespace panorel {

struct CrochetEtiquette : Crochet {
    uint32_t monIdEtiquette = 0;
};

}  // namespace panorel
