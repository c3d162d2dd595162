#pragma once
// The toolkit's time-out of every event raised for the length of a scope
// and put back to its previous value when the scope ends, whatever way it
// ends (an exception included): the agents share that global, and a host
// that answers slowly must not make every other host wait as long.

#include <cstdint>

#include "connectors/core/UtilAE.h"

class DelaiAEProlonge {
public:
    explicit DelaiAEProlonge(std::int32_t delai) : monAncienDelai(UtilAE::sDelaiMaxAE) { UtilAE::sDelaiMaxAE = delai; }
    ~DelaiAEProlonge() { UtilAE::sDelaiMaxAE = monAncienDelai; }
    DelaiAEProlonge(const DelaiAEProlonge&) = delete;
    DelaiAEProlonge& operator=(const DelaiAEProlonge&) = delete;

private:
    std::int32_t monAncienDelai;
};
