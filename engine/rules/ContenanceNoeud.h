#pragma once
// Whether a node lies in another's subtree, for the attribute rules that
// tell an infinitive subject or object from the clause that holds the
// attribute itself.

#include "engine/parse/SArbre.h"

namespace contenance_noeud {

inline bool EstNoeudVoulu(SArbre* n, ValeurArbre voulu)
{
    return n == reinterpret_cast<SArbre*>(voulu);
}

// N is X or one of its descendants is; false for a null node.
inline bool Contient(SArbre* n, SArbre* x)
{
    return n != nullptr && x != nullptr &&
           n->SatisfaitAvecDansSousArbre(&EstNoeudVoulu, reinterpret_cast<ValeurArbre>(x));
}

}  // namespace contenance_noeud
