#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Coordonnee.h"

namespace panorel {

struct Crochet {
    virtual ~Crochet() = default;
    Coordonnee mesPoints[4];
    uint8_t maSorte = 1;
};

}  // namespace panorel
