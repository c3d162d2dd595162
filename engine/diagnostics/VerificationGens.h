#pragma once
// The noun «gens» (known lexeme 711): plural, of undetermined number, and
// masculine except that the qualifiers right before it take the feminine.
// The qualifiers left of it are checked in gender and number, and after a
// number, «quelques» or certain other words «personnes» is proposed. Run in
// the second walk and again in the final walk (the second run finds the
// corrections of the first in place). A null node does nothing.

#include <cstdint>

class SArbre;

void VerifieGens(SArbre* noeud);

// Functions 110, 138, 197, 234, 280, and 265 for a qualifier of known
// lexeme 1064.
bool EstFonctionQualifiante(uint16_t fonction, SArbre* qualifiant);
// A qualifier that agrees: node category in class 596 or 63, an ordinal or
// a cardinal, or an adjective (51) or past participle (208).
bool EstQualifiantAccordable(SArbre* qualifiant);
// The qualifier under function `fonction` decides the feminine of «gens»
// (`noeud`): right before it (or a number), of variable gender, its head
// word not of both genders.
bool QualifiantEstAvantGens(SArbre* qualifiant, SArbre* noeud, uint16_t fonction);
// The qualifier's number (plural) and its gender `genre` (1 masculine, 2
// feminine) against «gens», corrected and explained.
void VerifieGenreQualifiantGens(SArbre* qualifiant, SArbre* noeud, uint16_t fonction, uint8_t genre);
// The child callbacks: the qualifier checked against the masculine or the
// feminine; false, so that every child is visited.
bool VerifieQualifiantGensMasculin(SArbre* qualifiant, SArbre* noeud, uint16_t fonction);
bool VerifieQualifiantGensFeminin(SArbre* qualifiant, SArbre* noeud, uint16_t fonction);
