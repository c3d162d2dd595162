#pragma once
// The number of a noun that depends on another word: a complement whose
// governor requires the plural or the singular, a noun under a negation
// («pas de …»), and the gender of a noun apposed to another one. Each
// settles what it can and raises its own detections; none gives a result.

#include <cstdint>

class SArbre;
struct typCadreNoeud;

namespace nombre_complements {
// The rules' services VerifieComplementPluriel2275 and
// VerifieNombreComplementSelonValeur (ServicesReglesPhrase.h).
// C, the complement of a governor whose construction requires a plural.
void VerifieComplementCommandePluriel(SArbre* g, SArbre* c);
// C, the complement of G by the relation code (2274 plural, 2291 singular,
// any other the plural); the category is that of some detections (386 or
// 397). Nothing for a null C.
void VerifieComplementSelonCode(SArbre* g, SArbre* c, uint16_t code, int32_t categorie);
}  // namespace nombre_complements

// N, the noun under a negation, reached by the link; with `sur` set the
// number is imposed where it is certain, with it clear only a note is
// raised.
void VerifieNombreEnContexteNegatif(const typCadreNoeud* lien, SArbre* n, bool sur);
// B, a noun apposed to the noun A.
void VerifieGenreNomAppose(SArbre* a, SArbre* b);
