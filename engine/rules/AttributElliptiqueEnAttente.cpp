/*
 * An empty rule body: it ignores its arguments and reports nothing.
 */
#include "engine/rules/AttributElliptiqueEnAttente.h"

void VerifieAttributElliptiqueEnAttente(const typCadreNoeud* /*lien*/, SArbre* /*gouverneur*/, SArbre* /*attribut*/,
                                        uint8_t /*passe*/)
{}
