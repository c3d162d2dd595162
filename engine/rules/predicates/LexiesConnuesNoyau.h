#pragma once
// Node tests of the rule conditions whose decision is mainly that the head
// word is one of the known lexemes, written by hand: the ones that call a
// node test of the grammar predicates, read a number's value or a token
// position, compare two adjacent nodes, or weigh the candidate. The ones a
// table row can say are in tables/NoyauxLexiesConnues.membres. A null node
// makes each of them false; a lexeme code the known-lexeme table leaves
// unassigned never matches (Mot::EstLexie).

class SArbre;

// Lexeme 117, or NoyauEstLexie119Ou499OuPronomDemonstratif119.
bool EstLexie117OuDemonstratif119(SArbre* noeud);
// Node category 287 with a left child of function 119; or lexeme 597; else
// NoyauEstLexie277Ou234.
bool EstLexie597OuNoeud287Avec119(SArbre* noeud);
// Lexeme 690 ending at its head word (ignorable right children apart).
bool EstLexie690SansFilsDroit(SArbre* noeud);
// Lexeme 506, or a number node whose value is above 999 (a number without
// an exact value answers false).
bool EstLexie506OuGrandNombre(SArbre* noeud);
// Lexeme 326 at the sentence start or after a boundary (the wide one), and
// the other node does not end the sentence.
bool NoyauEstLexie326EnDebutAutreNonFinal(SArbre* noeud, SArbre* autre);
// Lexeme 1128 whose determiner (left child 110) passes
// NoyauATrait1066SingulierSansMarque277 and is exactly masculine.
bool EstLexie1128AvecDeterminant1066MasculinSingulier(SArbre* noeud);
// Lexeme 237 whose determiner is a cardinal or passes
// EstDeterminantATrait1064Singulier.
bool EstLexie237DetermineParCardinal(SArbre* noeud);
// Lexeme 273 with a right child of function 85, of node category 405, that
// starts at the token after the head word.
bool EstLexie273AvecComplement85Adjacent(SArbre* noeud);
// Lexeme 185 with a right child of function 268 passing
// NoyauEstLexie407Ou237AvecDeterminantCardinal, and cooccurrence flag 4.
bool EstLexie185AvecComplement268(SArbre* noeud);
// EstLexie348SingulierOu1137OuUnSansFils on the node and
// NoyauEstLexie1064Seul on the other.
bool EstLexie348OuUnAvantLexie1064Seul(SArbre* noeud, SArbre* autre);
// The head word has semantic trait 1711, and the other node passes
// NoyauEstLexie150Ou996OuParticipePasseLexie929 or is lexeme 1092 or 981.
bool EstSemantique1711AvecLexie150_996_1092_981(SArbre* noeud, SArbre* autre);
// NoyauATrait1122_1123_2128_1168_1169, with a left child of function 138 on
// lexeme 475 or 755.
bool EstAdjectivalAvecModifieur138Lexie475Ou755(SArbre* noeud);
// Lexeme 122: true, the candidate weighed x 85 % when a reading starting
// where the node ends is a preposition of category 6 outside degrees 1 to 4.
bool EstLexie122PondereAvantPreposition6(SArbre* noeud);
// EstLexie122PondereAvantPreposition6, or a pronoun of category 133 exactly
// plural or exactly feminine; and every child (comma pauses apart) is of
// function 224.
bool EstLexie122OuPronom133AvecIntroducteur224(SArbre* noeud);
// The node is lexeme 451 or 450 or has another reading over its head word's
// tokens of lexeme 449; the other is lexeme 150 or has such a reading of
// lexeme 150; and the node ends where the other begins.
bool EstLexie451Ou450AvantLexie150(SArbre* noeud, SArbre* autre);
// A verbal node stands for its verbal node (a compound form for its
// auxiliary); then lexeme 185 right before the other node, of lexeme 287,
// followed by a preposition of category 5.
bool EstLexie185AvantLexie287(SArbre* noeud, SArbre* autre);
