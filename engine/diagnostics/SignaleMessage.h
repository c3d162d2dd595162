#pragma once
// Raises a message of the catalogues on a node's head word (detection list
// 1) with the detection values of its catalogue entry, or with another
// category where the caller gives one; nothing without a node or a head
// word (the context is left as it is then).

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/contexte/ValeursDetection.h"
#include "engine/words/contexte/typContexte.h"

inline void SignaleMessage(SArbre* noeud, typContexte& contexte, const ValeursDetection& v)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}

inline void SignaleMessage(SArbre* noeud, typContexte& contexte, const ValeursDetection& v, int32_t categorie)
{
    ValeursDetection autre = v;
    autre.categorie = categorie;
    SignaleMessage(noeud, contexte, autre);
}
