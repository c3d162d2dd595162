#pragma once
// Small tests and the weighing that the agreement of adjectives and
// determiners with their noun share.

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/predicates/OutilsNoeud.h"

namespace outils_accord_adjectif {

// The node's number has the singular bit.
inline bool NombreASingulier(SArbre* n)
{
    return n != nullptr && (n->DonneNombre() & 1) != 0;
}

inline bool EstOrdinalNoeud(SArbre* n)
{
    return n != nullptr && n->EstOrdinal();
}

// The weight of the analysis under the frame multiplied by the percentage.
inline void Pondere(const typCadreNoeud* cadre, int pourcentage)
{
    if (cadre != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, cadre, pourcentage);
}

// The category of an agreement message: 465 for a past participle (208),
// else 346.
inline int32_t CategorieSelonParticipe(SArbre* n)
{
    return outils_noeud::EstCategorie(n, 208) ? 465 : 346;
}

}  // namespace outils_accord_adjectif
