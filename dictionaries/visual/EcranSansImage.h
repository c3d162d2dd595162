#pragma once
// A plate's record less its image: the sub-image arrays the plate's lists
// read, the image's block stepped over (its length checked as a full read
// checks it).

#include "dictionaries/visual/SousImage.h"

namespace panorel {

struct EcranSansImage {
    SousImages mesSousImages1;
    SousImages mesSousImages2;
    SousImages mesSousImagesCrochets;
};

}  // namespace panorel
