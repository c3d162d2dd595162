#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>
#include <vector>

namespace panorel {

struct SousImage {
    virtual ~SousImage() = default;
    uint32_t monNumero = 0;
    std::vector<uint32_t> mesEtiquettes;
};

using SousImages = std::vector<SousImage>;

}  // namespace panorel
