#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>
#include <memory>
#include <vector>

#include "dictionaries/visual/PartagesPanorel.h"
#include "dictionaries/visual/SousImage.h"

namespace panorel {

struct Vignette {
    virtual ~Vignette() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
    uint32_t monIdTerme = 0;
    uint32_t monIdSecondaire = 0;
    SousImages mesSousImages;
};

}  // namespace panorel
