#pragma once
// A message of the catalogues raised on a node with its catalogue values.

#include "engine/parse/SArbre.h"
#include "engine/words/contexte/ValeursDetection.h"

class typContexte;

inline void SignaleAvecValeurs(SArbre* noeud, const ValeursDetection& v, typContexte& contexte)
{
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}
