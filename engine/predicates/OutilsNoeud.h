#pragma once
// Small queries shared by the node tests written by hand: a word test on a
// node's head word (false for no node or no head word) and the adjacency
// of two nodes.

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"

namespace outils_noeud {

inline Mot* Noyau(SArbre* noeud)
{
    return noeud != nullptr ? noeud->DonneNoyau() : nullptr;
}

inline bool EstLexie(SArbre* noeud, uint16_t indice)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstLexie(indice);
}

inline bool ATrait(SArbre* noeud, uint16_t trait)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->ATrait(trait);
}

inline bool EstCategorie(SArbre* noeud, uint16_t categorie)
{
    const Mot* mot = Noyau(noeud);
    return mot != nullptr && mot->EstCategorie(categorie, false);
}

// `a` ends where `b` begins (SArbre::EstImmediatementAvant).
inline bool Contigus(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && a->EstImmediatementAvant(b);
}

}  // namespace outils_noeud
