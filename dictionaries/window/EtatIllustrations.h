#pragma once
// The state of the visual dictionary's work: the plate asked for (by one of
// its labels, -1 for the thumbnails page), the thumbnail selected (-1 for
// none), the label selected on the plate (0 for none) and the label a link
// asked for (0 for none). A link of a definitions article makes one with
// that label as the selected label and the link.

#include <cstdint>

#include "dictionaries/window/EtatAbstrait.h"

class EtatIllustrations : public EtatAbstrait {
public:
    EtatIllustrations() { monTypeDictionnaire = TexoDefs::kIllustrations; }
    ~EtatIllustrations() override = default;

    std::int32_t maRequeteEcran = -1;
    std::int32_t maVignetteChoisie = -1;
    std::uint32_t monEtiquetteChoisie = 0;
    std::int32_t maRequeteLien = 0;
};
