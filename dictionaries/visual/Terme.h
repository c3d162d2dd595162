#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>
#include <memory>

#include "dictionaries/visual/PartagesPanorel.h"

namespace panorel {

struct Terme {
    virtual ~Terme() = default;
    TexteP monTexte = std::make_shared<UniChaine>();
    uint32_t monIdParent = 0;
    uint32_t monNoEcran = 0;
    uint32_t monNoSousEcran = 0;
    uint32_t monTypIllus = 0;
    uint32_t monIdSecondaire = 0;
};

}  // namespace panorel
