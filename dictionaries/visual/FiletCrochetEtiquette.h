#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include "dictionaries/visual/CrochetEtiquette.h"
#include "dictionaries/visual/PositionEtiquette.h"

namespace panorel {

struct FiletCrochetEtiquette {
    virtual ~FiletCrochetEtiquette() = default;
    CrochetEtiquette monCrochet;
    PositionEtiquette maPosition;
};

}  // namespace panorel
