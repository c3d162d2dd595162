#pragma once
// What the rules of a word that modifies, or takes up, another word read of
// the walk around their link: the word a message designates, the governor's
// own governor, the subject of the governing verb, whether a numeral's value
// is above five, and the gender and number checks of two nodes in either
// order. Each accepts null frames and nodes (null, false).

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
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

// The genders then the numbers of A against B (the nodes' own features with
// `propres`, else those for agreement): whether either check changed
// something.
inline bool GenresPuisNombres(SArbre* a, SArbre* b, bool propres)
{
    bool genre = false;
    bool nombre = false;
    VerifieGenresCompatibles(a, b, propres, genre);
    VerifieAccordEnNombre(a, b, propres, nombre);
    return genre || nombre;
}

// The numbers then the genders, in that order.
inline bool NombresPuisGenres(SArbre* a, SArbre* b, bool propres)
{
    bool nombre = false;
    bool genre = false;
    VerifieAccordEnNombre(a, b, propres, nombre);
    VerifieGenresCompatibles(a, b, propres, genre);
    return nombre || genre;
}

}  // namespace outils_reprises
