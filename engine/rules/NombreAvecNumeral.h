#pragma once
// The number of a noun settled from a numeral, run by the determiner rule:
// the determiner itself a numeral, or the noun quantified by a child of
// function 197 or 116. A month name in a date stays singular (and the
// heading date is checked for its year); a noun whose number is fixed is
// told incompatible rather than changed. The link is the determiner's (its
// governor the noun); the pass flag is the rule's.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The determiner `determinant` of `nom` is a numeral.
void VerifieNombreAvecNumeral(SArbre* nom, SArbre* determinant, const typCadreNoeud* lien, uint8_t octet);
// `nom`, determined by `determinant`, has the quantity `quantite` (its left
// child of function 197 or 116).
void VerifieNombreAvecQuantite(SArbre* nom, SArbre* determinant, SArbre* quantite, const typCadreNoeud* lien,
                               uint8_t octet);
