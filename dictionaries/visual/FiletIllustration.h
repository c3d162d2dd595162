#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/PositionEtiquette.h"

namespace panorel {

struct FiletIllustration {
    virtual ~FiletIllustration() = default;
    PositionEtiquette maPosition;
    uint32_t monNoSousImage = 0;
};

}  // namespace panorel
