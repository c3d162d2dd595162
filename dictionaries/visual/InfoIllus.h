#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Rectangle.h"

namespace panorel {

struct InfoIllus {
    virtual ~InfoIllus() = default;
    Rectangle monRectangle;
    uint32_t monIdTerme = 0;
};

}  // namespace panorel
