#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

#include "dictionaries/visual/Coordonnee.h"

namespace panorel {

struct Lien : Coordonnee {
    uint32_t monIdLie = 0;
};

}  // namespace panorel
