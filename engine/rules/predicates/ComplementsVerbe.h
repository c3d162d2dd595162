#pragma once
// Node tests of the rule conditions that attach complements to verbs and
// adjectives: whether a word of a given trait may take the complement after
// it, whether an infinitive or adverbial complement is admissible, and the
// weighting of verbs with infinitive complements (PondereCandidat). A null
// node, or one without a head word, makes each test false.
//
// "X starts where Y's head ends" compares X's first token with the token
// after Y's head word (SArbre::DonneFinNoyau).

class SArbre;

// A word of trait 1039 followed by the determiner it asks for: the word
// after the node passes MotATrait1039SuiviDeDeterminantAttendu, or the test
// of a determiner 55 before a preposition 6 that the word chooses, first
// match winning: trait 1029 asks for trait 1083; lexeme 346 or 1133 for
// 1084; 111 for 1087; 702 for 1088; 468 for 1086; 1170 or 633 for 1085; 278
// for 1299; any other word for 1089.
bool MotSuivantConvientATrait1039(SArbre* noeud);
// Whether `b` may modify `a` as an adverbial of trait 1016, 375 or 1043.
// Trait 1016: b before a with a quantifier on a's left edge, or b before a
// with a quantifier after b. Then b carries none of the marks 0x18F00000
// (else false) and passes MotSuivantConvientATrait1039 (true); trait 375
// (lexeme 579 only before an adverb of trait 1451, or 1037 without 1036):
// for b of node category 36, 37 or 287, an adverb 35 or 38 without trait
// 1046 after it; trait 1043: a comparative adverb 36 after it. The other
// categories of trait 375 would need an unambiguous adverb after b, a word
// test whose reading test is not known: they are not admitted.
bool AdmetComplementTrait1016(SArbre* a, SArbre* b);
// An infinitive (mood exactly 16) without a right child of function 11 or
// 252; unless a is of lexeme 185, b fails IntroducteurEstLexie555Ou284Avec
// Modifieur1022; b's word has trait 2525, or trait 2526 with a's tense 16,
// or is lexeme 263 without a right child of function 23, or b is of node
// category 154; b of lexeme 642 needs a coordination in a or among its
// right children.
bool EstInfinitifSansSujetNiLexie185(SArbre* a, SArbre* b);
// A participle b (node category 208) of trait 2127 whose first complement
// 57, 52 or 59 starts where b's head ends and is lexeme 396, a group 407 of
// lexeme 673 or 803 determined by a singular trait 1068 (children 110 and
// 227 only), or a group 437 introduced by a node 154 whose head word is of
// category 119 or lexeme 499 or 119: true. Otherwise false for a word of
// category 131, 132 or 122 or of trait 1233, else a is not
// EstVerbalInfinitifOuCategorieArbre456_464_469_494.
bool EstNonParticipeAvecComplement(SArbre* a, SArbre* b);
// The verb `a` before its infinitive or adverbial complement `b`. False
// when b passes NoyauEstLexie269AvecFilsGauche23Lexie874, for
// EstLexie277Ou278DevantDeterminant110(a, b), or when VerifieVerbeFini(a,
// b) fails. With `pondere`: an infinitive a x 75 % (and x 85 % before
// lexeme 269). Without a left child 187: false for an infinitive mood, and
// false for a present participle of lexeme 219 before lexeme 278 whatever
// `pondere` says; with it x 75 % before lexeme 278, else x 75 % for trait
// 1289 and x 90 % for the others. Then true for a simple form none of whose
// right children passes EstNonPronomSansComplementVirgule with b;
// otherwise b must have trait 1041, and with `pondere` x 90 % (x 90 % more
// for lexeme 752, x 50 % when a's right edge holds EstVerbeAvecFils187Sans
// Fils24). The weight changes only with `pondere`.
bool PondereVerbeInfinitif59(SArbre* a, SArbre* b, bool pondere);
