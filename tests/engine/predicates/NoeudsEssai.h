#pragma once
// Fixture nodes shared by the node-test tests: a child attached under a
// function, and a coordination of two conjuncts.

#include <gtest/gtest.h>

#include "base/containers/Tas.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"

namespace noeuds_essai {

// A child left of the head (sorte 1) or right of it (2).
inline SArbre* Avec(Tas& tas, SArbre* noeud, SArbre* fils, uint16_t fonction, uint8_t sorte)
{
    EXPECT_TRUE(noeud->AjouteFilsEnTete(fils, fonction, &tas, sorte, 0));
    return noeud;
}

// Two conjuncts joined by the coordinator `et`.
inline Coordonnant* Coordination(Tas& tas, SArbre* a, SArbre* et, SArbre* b)
{
    auto* premier = new (&tas) Coordonnant(a, et, &tas);
    return new (&tas) Coordonnant(premier, b, Coordonnant::kFonctionConjoint, 2, false, false, false, false, 2, &tas);
}

}  // namespace noeuds_essai
