#pragma once
// The introducer conditions of functions 223, 224 and 227 (declared with the
// other conditions in the generated ConditionsReglesBinaires.h) and the test
// of the node a preposition or conjunction may introduce, which they share.

class SArbre;

// Whether the node may be introduced: false for an adjective its traits do
// not admit, a node with a right child of function 23 or one of the marks
// 0x18F00000, a head of lexeme 532, 639, 1115 or 1112; otherwise true
// exactly when its word lacks trait 1290.
bool IntroduitAdjectifAdmis(SArbre* noeud);
