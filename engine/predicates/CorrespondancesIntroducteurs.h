#pragma once
// Introducers and the noun traits that admit them. A noun group introduced by
// a preposition (an introducer child, SArbre::DonneIntroducteur) is
// acceptable only when the noun allows that preposition in that use: the
// dictionary records it with one lexical trait per pair of preposition and
// use, and two constant tables give, for each known lexeme of the
// introducer, the traits that the head noun must carry. Each member is false
// for no node.

#include <cstdint>

class SArbre;

// The first table: the rows are tried in order and the first whose
// introducer lexeme matches and whose noun trait the node's head word
// carries gives true (458: 213; 145: 198, 215; 612: 217; 166: 200, 219;
// 263: 202, 223; 284: 203, 224; 319: 227; 323: 228; 1081: 207, 230; 335:
// 208, 232).
bool IntroducteurCorrespondATraitDuNom(SArbre* noeud, SArbre* introducteur);
// False for a verbal node, node category 403 and without an introducer I.
// A noun passing EstNomIntroduitAvecTrait1127 or
// EstCategorieArbre347_433OuClasse637Complete that the first table admits
// with I: true. Then false unless EstNomIntroduitParTrait1127Ou1247; the
// second table decides (420: 210; 451: 212; 458: 211; 612: 216; 527: 214;
// 166: 199, 218, 175, 247; 642: 220; 263: 201, 222; 284: 225, 233; 319:
// 204, 226; 1051: 205; 1081: 229; 335: 209, 231).
bool EstNomIntroduitAdmis(SArbre* noeud);
// Node categories 328, 391 and 437 only. When IntroducteurAdmisParNom (use
// B) holds: true for a head word not a noun (45) or no introducer, and true
// unless the head word carries the trait of its introducer (245 with 458,
// 246 with 145, 248 with 166, 254 with 335) while the node has a right
// child of function 85 and the head word no sense of 1862. Then, with an
// introducer I: true for I of trait 1363; false unless I has trait 1258, is
// lexeme 420 or a preposition (5); true for a head word of 1862 in a sense,
// lexeme 389, or trait 1017 on node category 328; false without any of the
// traits 196, 197, 242, 243, 246-252; true when I is not a preposition;
// else the children (comma pauses skipped) are of functions 110 and 224 and
// the determiner of 110, of trait 1066, is singular (number exactly 1).
// Without an introducer: false.
bool EstComplementIntroduitAdmis(SArbre* noeud);
// The value of trait 2536 of the node's head word is 2291 and the second
// node passes EstCategorie405_403_407AvecIntroducteur227 with 2291: true;
// otherwise false with `strict`; else true when the value of trait 2551 is
// 2291 and the second node passes EstNomIntroduitParLexie166SansTrait1127.
bool ValeurTrait2536Ou2551Egale2291(SArbre* noeud, SArbre* autre, bool strict);
// As the previous one with the value 2275.
bool ValeurTrait2536Ou2551Egale2275(SArbre* noeud, SArbre* autre, bool strict);
// As the previous ones with the value 2274; last, true when the value of
// trait 2538 is 2274 and the second node has node category 390.
bool ValeurTrait2536_2551_2538Egale2274(SArbre* noeud, SArbre* autre, bool strict);
// The head words of the node and the second node are of the same lexeme
// (Mot::MemeLexieQue); the second node has no left child of function 229;
// unless it passes EstNomIntroduitParTrait1127Ou1247 it has semantic trait
// 1664 and no determiner (category-field flag 0x400). With `a`,
// IntroducteurEstLexie420_335_917_263 of the second node gives true.
// Without `b`: false; with `b`: the second node is introduced by lexeme 166.
bool EstRepriseMemeLexie(SArbre* noeud, SArbre* autre, bool a, bool b);
// EstRepriseMemeLexie (node, second, false, true), and every child of the
// node (comma pauses counted) has function 227; then the candidate node that
// the current analyser builds becomes of category 388 when the node's head
// word has semantic trait 1862, else 384; true.
bool RepriseMemeLexieEnCategorie384(SArbre* noeud, SArbre* autre);
