#pragma once
// Small helpers of the node tests written by hand: a node's first child of
// a function on one side, its category among a few, the coordination behind
// it. Each accepts a null node (no child, false, null). The searches of the
// readings around a node are in LecturesAutourDuNoeud.h.

#include <cstdint>
#include <initializer_list>

#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"

namespace outils_noeuds {

inline bool Parmi(uint16_t v, std::initializer_list<uint16_t> codes)
{
    for (uint16_t c : codes)
        if (v == c) return true;
    return false;
}

inline SArbre* FilsGauche(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsGaucheDeFonction(fonction) : nullptr;
}
inline SArbre* FilsDroit(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsDroitDeFonction(fonction) : nullptr;
}
inline SArbre* Fils(SArbre* noeud, uint16_t fonction)
{
    return noeud != nullptr ? noeud->DonneFilsDeFonction(fonction) : nullptr;
}
inline bool DeCategorie(SArbre* noeud, std::initializer_list<uint16_t> categories)
{
    return noeud != nullptr && Parmi(noeud->DonneCategorie(), categories);
}

// The coordination behind the node, or null for a plain node.
inline Coordonnant* CommeCoordination(SArbre* noeud)
{
    return noeud != nullptr && noeud->EstCoordination() ? static_cast<Coordonnant*>(noeud) : nullptr;
}

}  // namespace outils_noeuds
