#pragma once
// A label's record less its definition and sound: where its text goes and
// on which side, the two stepped over (their lengths checked as a full
// read checks them).

#include <cstdint>

namespace panorel {

struct PlaceEtiquette {
    uint8_t maDirection = 3;
    double monX = 0;
    double monY = 0;
};

}  // namespace panorel
