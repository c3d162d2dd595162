#pragma once
// A record of the visual dictionary (see ModelePanorel.h).

#include <cstdint>

namespace panorel {

// A plate and one of its sub-plates (0 for the first): the key of the plate
// tables, hashed as 7 x plate + sub-plate in unsigned 32-bit arithmetic.
struct IdEcran {
    IdEcran() = default;
    IdEcran(uint32_t ecran, int32_t sousEcran) : monNoEcran(ecran), monNoSousEcran(sousEcran) {}
    IdEcran(const IdEcran&) = default;
    IdEcran& operator=(const IdEcran&) = default;
    virtual ~IdEcran() = default;
    bool operator==(const IdEcran& autre) const
    {
        return monNoEcran == autre.monNoEcran && monNoSousEcran == autre.monNoSousEcran;
    }
    uint32_t hash() const { return 7u * monNoEcran + static_cast<uint32_t>(monNoSousEcran); }

    uint32_t monNoEcran = 0;
    int32_t monNoSousEcran = 0;
};

}  // namespace panorel
