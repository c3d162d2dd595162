#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include "dictionaries/visual/CoordonneeEtiquette.h"
#include "dictionaries/visual/PositionEtiquette.h"

namespace panorel {

struct FiletPointEtiquette {
    virtual ~FiletPointEtiquette() = default;
    CoordonneeEtiquette monPoint;
    PositionEtiquette maPosition;
};

}  // namespace panorel
