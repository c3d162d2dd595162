#pragma once
// Node tests of the rule conditions on a node's head word and its
// determiner (left child of function 110): numbers, numeral determiners,
// quantities and determined nouns, and the child callbacks that the child
// walks call with (child, function). The one-expression tests are rows of
// tables/NoeudsTraitsEtLexies.membres (EstDeterminantNumeral1066Ou1068,
// EstNomPropre68Trait1218, EstDeterminantNumeral). A null node makes each of
// them false.

#include <cstdint>

class SArbre;

// EstDeterminantNumeral1066Ou1068 on the second node (the first is not
// read): the form the two-node searches take.
bool EstDeterminantNumeral1066Ou1068Rappel(SArbre* noeud, SArbre* autre);
// Trait 1066, 1072 or 1064; else EstCardinalNonChiffreSans1137.
bool EstDeterminantNumeralOuCardinalNonChiffre(SArbre* noeud);
// A cardinal; else trait 1064 with the node's number exactly 1; else trait
// 1074.
bool EstCardinalOuTrait1064Singulier(SArbre* noeud);
// A right child of function 137 of trait 975, and the other node passes
// EstCardinalOuTrait1064Singulier.
bool AComplement137Trait975EtCardinal(SArbre* noeud, SArbre* autre);
// Trait 1066 with number 2; known lexeme 510 or node category 63; a
// cardinal; number 1 with NoyauATrait1072EtValeur218Egale32; else false.
bool EstQuantitePlurielle(SArbre* noeud);
// The other node is known lexeme 287 without children, the node passes
// SansMarques18F00000 and has a determiner D. Then true when D is known
// lexeme 307, a cardinal, a determiner node (53) of trait 1064 and number 1,
// or of trait 1068; otherwise D must have trait 1066, and the node semantic
// trait 1702 (true) or trait 2030: then true, after the second mark 0x80000
// is given to the candidate unless D's number is 2.
bool EstLexie287SansFilsApresQuantite(SArbre* noeud, SArbre* autre);
// Known lexeme 871 whose children (comma pauses passed over) are of
// functions 110 and 227, with a singular determiner of known lexeme 116; or
// a node with a left child of function 197 and a plural determiner of known
// lexeme 116 or trait 1066. Then whether the node starts the sentence or
// follows a boundary (EstEnDebutOuPrecedeDeFrontiere, the wide one).
bool EstLexie871Determine116OuQuantifie(SArbre* noeud);
// EstTraitsDeterminant1066Admis; a right child of function 85 of category
// class 634; head word category 87; trait 996; EstLexie871Determine116OuQuantifie;
// else AdmetLexie447DetermineSingulier weighing (it may weigh 85 %).
bool EstNomQuantifiable(SArbre* noeud);
// Trait 2058; else known lexeme 1156 with a determiner of trait 1072.
bool EstTrait2058OuLexie1156Determine1072(SArbre* noeud);
// The other node follows the node and passes
// EstTrait2058OuLexie1156Determine1072; then true when the node or a node of
// its right edge (commas passed over) is known lexeme 189, or when its right
// child of function 248 (the last conjunct of a coordination) is.
bool PrecedeNomTrait2058AvecLexie189(SArbre* noeud, SArbre* autre);

// NoyauEstLexie206AvecValeur529; else, for a head word of category 148 or a
// determiner (53) of trait 1066, whether it is not marked 277.
bool EstLexie206OuDeterminant1066Sans277(SArbre* noeud);

// ---- Child callbacks (child, function). ----

// Function 110, trait 1072, and an agreement value with the bit 0x1 or 0x8.
bool EstDeterminant110Trait1072Pluriel(SArbre* fils, uint16_t fonction);
// Function 268, or 52 on a head word with a sense of semantic trait 1862;
// the child ends at its head and has a determiner, a cardinal or of trait
// 1080.
bool AdmetFonction268Ou52SurCardinal(SArbre* fils, uint16_t fonction);
