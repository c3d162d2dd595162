#pragma once
// The state of the illustrations work (the visual dictionary): the plate
// shown and a second plate, which the definitions' link to an illustration
// fills, with the view's own indexes.

#include <cstdint>
#include <vector>

#include "dictionaries/window/EtatAbstrait.h"

class EtatIllustrations : public EtatAbstrait {
public:
    EtatIllustrations() { monTypeDictionnaire = TexoDefs::kIllustrations; }
    ~EtatIllustrations() override = default;

    // The view's selected and hovered illustrations; -1 for none.
    std::int32_t monIndexIllustration = -1;
    std::int32_t monIndexSurvol = -1;
    // The plate shown (filled by whoever makes the state).
    std::int32_t monNoPlanche = 0;
    // The illustrations listed on the plate.
    std::vector<std::uint32_t> mesIllustrations;
    std::int32_t monNoPlancheSecondaire = 0;
    // The view's last position in the list; -1 for none.
    std::int32_t monDernierIndex = -1;
};
