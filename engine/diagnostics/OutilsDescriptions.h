#pragma once
// The roles and tests that the builders of the descriptions of syntactic
// functions share: N the link's node, G its governor (the parent link's
// node), GG the governor's governor; a missing node makes every test false
// and designates nothing. The word tests of a node's head word and its
// children of a function are those of the node tests (OutilsNoeud.h).

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/parse/typLien.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typContexteFonction.h"

namespace outils_descriptions {

inline SArbre* N(const typLien* lien)
{
    return lien != nullptr ? lien->monNoeud : nullptr;
}
inline SArbre* G(const typLien* lien)
{
    return lien != nullptr ? N(lien->monLienParent) : nullptr;
}
inline SArbre* GG(const typLien* lien)
{
    return lien != nullptr && lien->monLienParent != nullptr ? N(lien->monLienParent->monLienParent) : nullptr;
}

// The node's words in the form code, through the node whose children are
// read (for a coordination with a shared head, the node it wraps).
inline void Designe(typContexteFonction* c, SArbre* x, uint8_t forme)
{
    if (x == nullptr) return;
    SArbre* mots = x->DonneNoeudDesFils();
    c->DesigneMot(mots != nullptr ? mots : x).EcrisMotDesigne(forme);
}

inline uint16_t Categorie(SArbre* x)
{
    return x != nullptr ? x->DonneCategorie() : 0;
}
inline bool Verbal(SArbre* x)
{
    return x != nullptr && x->EstVerbe();
}
inline uint16_t Modes(SArbre* x)
{
    return x != nullptr ? x->DonneModes() : 0;
}
// `a` comes first: b's head starts at or after the end of a's head.
inline bool Precede(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && SArbre::Precede(a, b);
}

}  // namespace outils_descriptions
