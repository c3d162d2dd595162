#pragma once
// Node and pair tests and a weighing step of the rule base that the later
// conditions call and that no row of tables/ can say. A part of a test the
// conditions leave unstated answers false, and an unstated extra condition
// adds nothing; each comment says where.

class SArbre;

// Node tests.
// Categories other than 464 and 469 pass; 469 with mark 0x400000 or
// 0x800000 fails; the coordination and right-child test of the others is
// not given and answers false.
bool EstInfinitif464Ou469Admis(SArbre* noeud);
// Word category 157 or 164 (the further category tests are not given).
bool EstConjonctionDeCoordination157Ou164(SArbre* noeud, int valeur);
// True for word category 90, or for known lexeme 825 or 832 without a
// determiner (function 110); the trait and determiner test is not given.
bool EstGroupeNominalNu(SArbre* noeud);
// A left child of function 197, or a determiner (left child 110) that is a
// plural cardinal (SArbre::EstCardinalPluriel) or known lexeme 510.
bool NomDetermineEnNombre(SArbre* noeud);
// Node category 342 ending the sentence (the fixed word after it is not
// given), without a right child of function 270, failing
// EstLexie895AvecSujet and EstCategorieArbre319 (the further tests are not
// given: they add nothing).
bool EstElement342Detache(SArbre* noeud);

// Pair tests (head, other).
// The other node's head word is known lexeme 1135 or 732 and the node has a
// child of function 184 (the further tests are not given: they add nothing).
bool AvecFils184EtLexie1135Ou732(SArbre* noeud, SArbre* autre);
// False with a right child of function 38; true when the other node's right
// child of function 25 is known lexeme 387 or 382, or when the other node
// has a right child of function 169.
bool AFils25Lexie387Ou382OuFils169(SArbre* noeud, SArbre* autre);
// The head has a dependant right of its head word, its right edge holds a
// node whose word is known lexeme 616 of category 151, the other node is of
// class 636 or category 405, and the other node carries none of the marks
// 0x18F00000 (EstLexie616FinalAvantClasse636 asks the reverse of the last).
bool EstVerbeSansDroitAvant636(SArbre* noeud, SArbre* autre);
// The head's last word is of category 185; or the head has a right child of
// function 239 and the other lacks mark 0x200000 and is a complete clause
// (EstPropositionComplete).
bool EstDerniereHeureOuFils239(SArbre* noeud, SArbre* autre);
// The head is known lexeme 185 in the infinitive (mood exactly 16); the
// dependant is lexeme 185 in the infinitive with a left child of function 24
// of known lexeme 269 and a left child of function 187.
bool EstLexie185Mode16Avec24Lexie269(SArbre* noeud, SArbre* dependant);
// A head of node category 90 before a preposition whose word has trait 375
// or 1258 or is known lexeme 642 (the further lexeme tests are not given:
// they add nothing); false for any other head.
bool EstHeureIntroduite375(SArbre* noeud, SArbre* preposition);
// The head word has a sense of semantic trait 1645; then a node of category
// 45 needs a left child of function 138 of known lexeme 515. The determiner
// tests of a node of category 511 are not given (false), and no other node
// is said to pass (false).
bool NomSemantique1645Determine(SArbre* noeud, SArbre* autre);

// Weighing step.
// x 40 % when the head word is known lexeme 110, x 40 % for the pair's
// cooccurrence bit 0x08, x 70 % for bit 0x40. True.
bool PondereSelonLexie110EtRelations(SArbre* noeud, SArbre* autre);
