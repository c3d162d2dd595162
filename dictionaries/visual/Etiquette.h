#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>
#include <memory>

#include "dictionaries/visual/PartagesPanorel.h"

namespace panorel {

struct Etiquette {
    virtual ~Etiquette() = default;
    TexteP maDefinition = std::make_shared<UniChaine>();
    OctetsP monSon = std::make_shared<bdx::TamponMemoire>(256);
    uint32_t monIdSon = 0;
    uint8_t maDirection = 3;
    double monX = 0;
    double monY = 0;
};

}  // namespace panorel
