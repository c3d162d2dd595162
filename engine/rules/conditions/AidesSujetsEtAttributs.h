#pragma once
// The helpers of the last cooccurrence attachment conditions (function 9)
// that the attachment predicates ask too: the attribute that a subject of
// «être» brings, and the third person plural of the present indicative of
// lexeme 110.

#include <cstdint>

class SArbre;

// False unless the head word is lexeme 185, 1056 or 922 and the dependant
// is of category 113 with a word other than lexeme 202, or of category 511.
// `attribut` (when given) receives the head's left child of function 45
// (null without one); true when that child is of category 51 or 208, has a
// left modifier 18 of lexeme 108 or 326 and is an admitted attribute
// (EstAdjectivalAdmis, which may set the candidate category to 242 or 243).
bool AttributDuSujet(SArbre* tete, SArbre* dependant, SArbre** attribut);

// The head word is lexeme 110, its mood has bit 1, its tense bit 1, its
// person mask bit 4 and its number is exactly 2 (« ont »).
bool Lexie110IndicatifPresentPluriel(SArbre* noeud);

// The veto of an adjective at the head's right end: R (the head's rightmost
// descendant) an adjective, or a noun of span flag 0x400, ending where the
// dependant starts (itself or through its right children 134), carrying
// trait `trait` at degree 128, not a marked child of the head; never for a
// dependant of category 431; for one of 424, R also of trait 2175 or 2532
// and the head word not known lexeme 110.
bool DernierNoeudAdjectifATrait(SArbre* dernier, SArbre* dependant, SArbre* tete, uint16_t trait);

// PondereSelonCooccurrencesPaire(noeud, autre, pondere); then whether both
// ConditionCoocPronomRelatif and EstVerbalMarque2OuDescendantRelatif hold.
bool PondereCooccurrencesEtComplementRelatif(SArbre* noeud, SArbre* autre, bool pondere);
