#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

namespace panorel {

struct IllusAvecSelection {
    virtual ~IllusAvecSelection() = default;
    uint32_t monNoEcran = 0;
    uint32_t monNoSousEcran = 0;
    uint32_t monIdTerme = 0;
    double monX1 = 0, monY1 = 0, monX2 = 0, monY2 = 0;
    bool maSelectionEstValide = false;
};

}  // namespace panorel
