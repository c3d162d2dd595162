/*
 * Forwards corrections to the browser peer as single messages; no local copy of the text is kept
 * here.
 */
#include "connectors/peers/ImplTexteurGoogleChrome.h"

#include <utility>

// InterfaceTexteur is a virtual base, so this most derived class must initialise it itself.
ImplTexteurGoogleChrome::ImplTexteurGoogleChrome(std::string identifiant, std::string nomPair)
    : InterfaceTexteur(std::move(identifiant)), ImplPairCommun(std::move(nomPair))
{}

ImplTexteurGoogleChrome::~ImplTexteurGoogleChrome() = default;

void ImplTexteurGoogleChrome::CorrigeDansTexteur(std::int32_t debut, std::int32_t fin, const UniChaine& texte,
                                                 bool /*sansSelection*/)
{
    monCanal.CorrigeDansTexteur(debut, fin, texte);
}
