#pragma once
// The analyser's services as installed, without the four vetoes of its rule
// check (nor the test of the vetoes a pair passes, which has none to leave
// out): the parse with and without them differs only there.

#include "engine/parse/ServicesAnalyseur.h"

inline ServicesAnalyseur SansVetos(const ServicesAnalyseur& installes)
{
    ServicesAnalyseur s = installes;
    s.rattachementInterdit = nullptr;
    s.rattachementInterditPourDependant = nullptr;
    s.rattachementInterditApresPrepositionInverse = nullptr;
    s.rattachementInterditPronomIndefini = nullptr;
    s.vetosPermettantPaire = nullptr;
    return s;
}
