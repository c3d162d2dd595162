#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <memory>

#include "dictionaries/visual/PartagesPanorel.h"

namespace panorel {

struct VignetteExplosee {
    virtual ~VignetteExplosee() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
};

}  // namespace panorel
