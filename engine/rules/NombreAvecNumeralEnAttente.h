#pragma once
// The number of a noun settled from a numeral or a quantity child, which
// the determiner rule asks and which are not written yet: both answer
// neutrally (nothing is settled or raised), so the noun's number is left to
// the final walk there.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

// The noun N after the numeral determiner D.
void VerifieNombreAvecNumeralEnAttente(SArbre* n, SArbre* d, const typCadreNoeud* lien, uint8_t passe);
// The noun N, its determiner D and its quantity child Q (function 197 or
// 116).
void VerifieNombreAvecQuantiteEnAttente(SArbre* n, SArbre* d, SArbre* q, const typCadreNoeud* lien, uint8_t passe);
