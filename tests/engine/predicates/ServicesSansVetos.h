#pragma once
// The analyser's services as installed, without the four vetoes of its rule
// check: the parse with and without them differs only there.

#include "engine/parse/ServicesAnalyseur.h"

inline ServicesAnalyseur SansVetos(const ServicesAnalyseur& installes)
{
    ServicesAnalyseur s = installes;
    s.rattachementInterdit = nullptr;
    s.rattachementInterditPourDependant = nullptr;
    s.rattachementInterditApresPrepositionInverse = nullptr;
    s.rattachementInterditPronomIndefini = nullptr;
    return s;
}
