#pragma once
// The general filter of a cooccurrence attachment: before the head word's
// cooccurrence dictionary is asked whether it accepts the dependant under a
// relation kind, the filter judges the head's own shape (a head that cannot
// take a subject, a place already taken or blocked by another child, a
// dependant marked as unsuitable, agreement with the pronouns already
// attached). True lets the relation stand, false vetoes it; on the way it
// may lower the weight of the current candidate (PondereCandidat). It keeps
// no state: the scratch flags of the quantity-group analysis are locals of
// each call.
//
// The lexicon's seam (ServicesReglesArbre::PredicatRattachement, in the
// order relation, dependant, head) answers through it once the rule base is
// installed (InstalleFiltreRattachementCooccurrence, from
// InstalleBaseRegles).

#include <cstdint>

class Mot;
class SArbre;

// The filter for relation kind R (0 to 15; 12 and 13 arrive as 6), head H
// and dependant D. A relation above 15 or a missing node or head word
// answers false.
bool FiltreRattachementCooccurrence(uint16_t relation, SArbre* tete, SArbre* dependant);

// Installs the filter as the answer of the lexicon's attachment seam.
void InstalleFiltreRattachementCooccurrence();

// ---- The callbacks the filter hands to tree searches. ----
// SArbre::EstVerbe.
bool NoeudEstVerbe(SArbre* noeud);
// The node carries first mark 0x800 (a compound verb form).
bool NoeudEstFormeVerbaleComposee(SArbre* noeud);
// The reading's primary category is 108 to 150 (the argument is unused).
bool MotEstCategorie108A150(Mot* mot, void* argument);
// A verb reading outside levels 1 to 5 whose mood mask is exactly 16.
bool MotEstInfinitifHorsNiveau1a5(Mot* mot, void* argument);
// The child's category is 420, 424 or 436 and the flag word of its function
// has bit 0x2; a function of 300 or more answers false.
bool EstCategorieArbre420_424_436AFonctionDrapeau2(SArbre* fils, uint16_t fonction);
// The node word is known lexeme 337 with word flag B.
bool NoyauEstLexie337MarqueB(SArbre* noeud);
// The child word is known lexeme 826, its function 52, and it precedes the
// node given as the value.
bool EstLexie826DeFonction52Avant(SArbre* fils, intptr_t noeud, uint16_t fonction);
// SansMarques18F00000 and more than 8 words (SArbre::CompteMots).
bool NoeudPlusDe8Mots(SArbre* noeud);
