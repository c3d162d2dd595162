#include "engine/rules/NombreAvecNumeralEnAttente.h"

void VerifieNombreAvecNumeralEnAttente(SArbre* /*n*/, SArbre* /*d*/, const typCadreNoeud* /*lien*/, uint8_t /*passe*/)
{}

void VerifieNombreAvecQuantiteEnAttente(SArbre* /*n*/, SArbre* /*d*/, SArbre* /*q*/, const typCadreNoeud* /*lien*/,
                                        uint8_t /*passe*/)
{}
