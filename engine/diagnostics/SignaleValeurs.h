#pragma once
// A message of the catalogues raised on a node with its catalogue values, or
// with another category where the caller gives one; nothing without a node
// or a head word (the context is left as it is then). Into the head word's
// list 1, or list 2 or 3 by the forms that say so. On a word, into its
// list 1; nothing without a word.

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/ValeursDetection.h"

class typContexte;

inline void SignaleAvecValeurs(SArbre* noeud, const ValeursDetection& v, typContexte& contexte)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    noeud->SignaleDetection(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}

inline void SignaleAvecValeurs(SArbre* noeud, const ValeursDetection& v, int32_t categorie, typContexte& contexte)
{
    ValeursDetection autre = v;
    autre.categorie = categorie;
    SignaleAvecValeurs(noeud, autre, contexte);
}

inline void SignaleAvecValeursListe2(SArbre* noeud, const ValeursDetection& v, typContexte& contexte)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    noeud->SignaleDetectionListe2(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}

inline void SignaleAvecValeursListe3(SArbre* noeud, const ValeursDetection& v, typContexte& contexte)
{
    if (noeud == nullptr || noeud->DonneNoyau() == nullptr) return;
    noeud->SignaleDetectionListe3(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}

inline void SignaleAvecValeurs(Mot* mot, const ValeursDetection& v, typContexte& contexte)
{
    if (mot == nullptr) return;
    mot->SignaleDetectionListe1(v.type, v.gravite, v.numero, &contexte, v.categorie, v.drapeaux, v.extra);
}
