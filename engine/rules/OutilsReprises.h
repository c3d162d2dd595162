#pragma once
// What the rules of a word that modifies, or takes up, another word read of
// the walk around their link: the word a message designates, the governor's
// own governor, the subject of the governing verb, and whether a numeral's
// value is above five. Each accepts null frames and nodes (null, false).

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/PredicatsValidation.h"

namespace outils_reprises {

// The word a message designates for the node.
inline const void* Designe(SArbre* n)
{
    return n->DonneNoeudDesFils();
}

// The node of the link above the governor's own link (the dependant's frame
// given); null when the governor is the root of the walk.
inline SArbre* GouverneurDuGouverneur(const typCadreNoeud* lien)
{
    const typCadreNoeud* g = lien != nullptr ? lien->monPrecedent : nullptr;
    return g != nullptr && g->monPrecedent != nullptr ? g->monPrecedent->monNoeud : nullptr;
}

// The function of the governor's own link; 0 at the root or without a frame.
inline uint16_t FonctionDuGouverneur(const typCadreNoeud* lien)
{
    return lien != nullptr && lien->monPrecedent != nullptr ? lien->monPrecedent->maFonction : 0;
}

// The subject of the governing verb, searched from the governor's own link.
inline SArbre* SujetDuGouverneur(const typCadreNoeud* lien, SArbre* gouverneur)
{
    return DonneSujetDuCadre(gouverneur, lien != nullptr ? lien->monPrecedent : nullptr);
}

// The numeral's value is above five; a number node the lexicon gives no
// value counts as not above five.
inline bool ValeurAuDessusDeCinq(SArbre* numeral)
{
    if (numeral == nullptr) return false;
    const int64_t v = numeral->DonneValeurNombre();
    return v != SArbre::kSansValeur && v > 5;
}

}  // namespace outils_reprises
