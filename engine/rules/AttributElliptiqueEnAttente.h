#pragma once
// Stand-in for the rule of an elliptic attribute (an attribute whose noun
// is left out), called by the attribute rules on a node of category 366;
// it does nothing until its own version is written, so those rules stay
// silent rather than guess.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

void VerifieAttributElliptiqueEnAttente(const typCadreNoeud* lien, SArbre* gouverneur, SArbre* attribut, uint8_t passe);
