#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <memory>

#include "dictionaries/visual/PartagesPanorel.h"
#include "dictionaries/visual/SousImage.h"

namespace panorel {

struct Ecran {
    virtual ~Ecran() = default;
    OctetsP monImage = std::make_shared<bdx::TamponMemoire>(256);
    SousImages mesSousImages1;
    SousImages mesSousImages2;
    SousImages mesSousImagesCrochets;
};

}  // namespace panorel
