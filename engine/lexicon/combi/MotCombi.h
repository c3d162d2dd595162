#pragma once
// What the parser keeps of a word pair that scores 400 or more.

#include <cstdint>

#include "engine/lexicon/ObjetSysto.h"

namespace combi2 {

class MotCombi : public ObjetSysto {
public:
    virtual ~MotCombi() = default;

    int32_t identifiant = 0;
    uint16_t drapeau = 0;
    uint16_t debut = 0, fin = 0;
    float score = 0;
    int16_t drapeauxAnalyse = 0;
};

}  // namespace combi2
