#pragma once
// A thumbnail's record less its image: its terms and sub-image array, the
// image's block stepped over (its length checked as a full read checks it).

#include <cstdint>

#include "dictionaries/visual/SousImage.h"

namespace panorel {

struct VignetteSansImage {
    uint32_t monIdTerme = 0;
    uint32_t monIdSecondaire = 0;
    SousImages mesSousImages;
};

}  // namespace panorel
