#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include "dictionaries/visual/LienEtiquette.h"
#include "dictionaries/visual/PositionEtiquette.h"

namespace panorel {

struct FiletLienEtiquette {
    virtual ~FiletLienEtiquette() = default;
    LienEtiquette monLien;
    PositionEtiquette maPosition;
};

}  // namespace panorel
