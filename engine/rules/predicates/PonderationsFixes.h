#pragma once
// Shared helpers of the rule conditions that lower the weight of the
// candidate node in fixed situations (PondereCandidat; their weightings
// multiply with each other and with the caller's). A null node changes
// nothing and answers false.

class SArbre;

// Each step that applies weighs, in this order: x 25 % when another reading
// over the head word's span is an adjective of the same lexeme string
// (MotEstAdjectifMemeLemme) and the node has no children; x 70 % for known
// lexeme 154 or 542 with a right child C of function 74 of category class
// 633; x 50 % when another reading over the span passes
// MotEstLexie936MasculinSingulier and the node has neither a child of
// function 53 nor a left child of function 74; x 25 % when the head word has
// another reading of category 17, C is of category 469 and starts at the
// end token of the head word.
void PondereSelonLecturesEtObjet74(SArbre* noeud);
// x 40 % for known lexeme 110; then x 40 % when the sentence's flag byte has
// 0x08 and x 70 % when it has 0x40. True (the other node is not read).
bool PondereDeterminant110EtDrapeaux(SArbre* noeud, SArbre* autre);
// x 60 % for known lexeme 265.
void PondereSiLexie265(SArbre* noeud);
// x 70 % unless the other node's head word has trait 375 or 1258 or is known
// lexeme 642 or 1151; then, for known lexeme 642, whether the node is a
// coordination of type 4; else true.
bool PondereSelonTraitsAutre(SArbre* noeud, SArbre* autre);
