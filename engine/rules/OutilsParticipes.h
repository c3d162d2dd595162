#pragma once
// What the checks of the past participle share: the participle made
// invariable, a catalogue message raised under another number, category or
// type, and the wording chosen by a node's number and gender for agreement.

#include <cstdint>

#include "engine/parse/SArbre.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/words/contexte/ValeursDetection.h"

namespace outils_participes {

// Masculine singular (SArbre::ImposeGenre 1, SArbre::ImposeNombre 1).
inline void RendsInvariable(SArbre* participe)
{
    participe->ImposeGenre(1);
    participe->ImposeNombre(1);
}

// The catalogue's values with another number and category (and type, when
// one is given).
inline ValeursDetection Avec(const ValeursDetection& v, uint16_t numero, int32_t categorie, uint16_t type = 0)
{
    ValeursDetection autre = v;
    autre.numero = numero;
    autre.categorie = categorie;
    if (type != 0) autre.type = type;
    return autre;
}

// `nonPluriel` unless the node is plural for agreement (exactly 2); then
// `femininPluriel` when it is feminine (exactly 2), else `pluriel`.
inline const char* SelonNombreEtGenre(SArbre* noeud, const char* nonPluriel, const char* femininPluriel,
                                      const char* pluriel)
{
    uint16_t genre = 0;
    uint16_t nombre = 0;
    DonneAccordFixe(noeud, &genre, &nombre);
    return nombre != 2 ? nonPluriel : genre == 2 ? femininPluriel : pluriel;
}

}  // namespace outils_participes
