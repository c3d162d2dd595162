#pragma once
// The leaf node of the benches' trees: a bare reading of the category over
// one token, weight 128, in the pool.

#include <cstdint>

#include "base/containers/Tas.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

inline SArbre* Feuille(Tas& tas, uint16_t categorie, int debut)
{
    auto* m = new (&tas) Mot();
    m->MetsCategorie(categorie);
    m->MetsDebut(debut);
    m->MetsFin(debut + 1);
    m->MetsPoids(128);
    return new (&tas) SArbre(m, &tas);
}
