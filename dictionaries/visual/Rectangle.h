#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

namespace panorel {

struct Rectangle {
    virtual ~Rectangle() = default;
    double monX1 = 0, monY1 = 0, monX2 = 0, monY2 = 0;
};

}  // namespace panorel
