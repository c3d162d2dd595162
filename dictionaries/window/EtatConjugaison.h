#pragma once
// The state of the conjugation work: the participle-agreement case chosen,
// the panel shown and the pronominal choice.

#include <cstdint>

#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/OptionAccordDuParticipePassay.h"

class EtatConjugaison : public EtatAbstrait {
public:
    EtatConjugaison() { monTypeDictionnaire = TexoDefs::kConjugaison; }
    ~EtatConjugaison() override = default;

    OptionAccordDuParticipePassay monOption;
    std::uint8_t monPanneau = 0;
    bool estPronominal = false;
};
