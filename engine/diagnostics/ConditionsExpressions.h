#pragma once
// The conditions of a fixed expression recorded in the lexicon («l’océan
// Atlantique», «à la rigueur»): each condition code of the pair of words
// enforces the case of their initial letters, their gender or their number,
// and explains each correction. The parent is the governing node (whose head
// word holds the expression's trait), the child the dependent node. The case
// asked is recorded on the word before the detection it goes with, and
// indicator 16 (which the capitalisation checks of the final walk respect)
// is set on the nodes the codes name, also when raising a detection throws.
// A missing node, head word or determiner skips the step that needs it.

#include <cstdint>

class SArbre;

// Applies one condition code (codes not listed by the expressions, and
// 2246, 2277, 2288, do nothing); `trait`: the expression's trait code (255
// and 256 disable the gender codes).
void AppliqueConditionDExpression(SArbre* parent, SArbre* enfant, uint16_t condition, uint16_t trait);
// The node must have the number (1 singular, 2 plural) in the expression
// with the other node: its own number when it varies, then its
// determiner's.
void ImposeNombreDansExpression(SArbre* noeud, SArbre* autre, uint8_t nombre);
// The same, the two nodes given the other way round (the form the
// expression pass calls).
void ImposeNombreDansExpressionInverse(SArbre* autre, SArbre* noeud, uint8_t nombre);
// The node's head word must take the capital.
void VerifieMajusculeDansExpression(SArbre* noeud, SArbre* autre);
// The node's determiner (a left child of function 110) has trait 1066 and
// is singular.
bool DeterminantATrait1066Singulier(SArbre* noeud);
// The parent is known lexeme 197 with a right child of function 85, and the
// child, an ordinal word (category 73), precedes it.
bool EstExpressionLexie197DevantOrdinal(SArbre* parent, SArbre* enfant);
