#pragma once
// Node tests of the rule conditions on the shape of a noun-like node: a
// capitalised noun or proper noun standing without a determiner, a noun
// agreeing with a dependant, a quantity or measure noun with the children it
// admits, a pronoun or noun usable as a bare element. Those with a weighting
// flag lower the candidate's weight (PondereCandidat) where they say so. A
// null node, or a node without a head word, makes each test false.

class SArbre;

// A proper noun or a capitalised noun without a determiner. False for a
// word of trait 1183 or 1184 (or flag 315). A proper noun (68) with a left
// child of function 293 goes straight to the children; one of semantic
// trait 1524 with a sense of 1645 and without 1532 does too, with the
// weight x 90 % (`pondere`), and without `pondere` takes the noun's test
// below; one without 1524 takes the noun's test; one of 1524 without such a
// sense, or with 1532, goes to the children. The noun's test: category 45,
// a capital first letter, neither semantic trait 1664 nor 1711 nor trait
// 996, weight x 75 % (`pondere`). Then every right child (comma pauses
// passed over) of function 193, 194 or 42 and every left one of 227, 224,
// 240 or 293; a left child of function 227 comes right after a word of
// lexeme 1158; no right child of function 51.
bool EstNomPropreOuNomSansDeterminant(SArbre* noeud, bool pondere);
// EstNomPropreOuNomSansDeterminant(a, pondere); b's word has trait 1415, or
// is lexeme 1011 (with `pondere`, its associated word must have one of the
// traits 105 to 112 or 58); every child of b (pauses counted) of function
// 295, 296, 294, 203 or 202; no right child of b of function 51.
bool EstNomSansDeterminantSuiviDeTrait1415OuLexie1011(SArbre* a, SArbre* b, bool pondere);
// b's word is lexeme 1158 with a capital first letter and b has no child
// entry at all; EstNomPropreOuNomSansDeterminant(a) weighing whatever
// `pondere` says; when a determiner word ends where b starts and a is of
// category 407: false without `pondere`, weight x 75 % with it. True.
bool EstLexie1158SansFilsApresNomSansDeterminant(SArbre* a, SArbre* b, bool pondere);
// An indefinite pronoun (129): lexeme 122 set apart by commas with children
// of function 108 only; else lexeme 765 or EstPronomIndefini134AvecFils
// Gauche114, without children but pauses. A personal pronoun (110) or a
// verbal node: weight x 50 %, true. A node of category 303: a left child of
// function 138 of trait 2023. Otherwise by the secondary category s: 68
// refuses (the admission of a secondary proper noun is not written, and no
// bare noun is taken on a test that does not exist); a noun whose category
// or s is 68 refuses; s 69 or 71 needs the node determined; then true when
// the first mark word lacks 0x800. `autre` is the other node of the pair.
bool EstPronom129OuNomSansDeterminant(SArbre* noeud, SArbre* autre);
// Right children all of function 193 (pauses counted), the first of node
// category 301: true. Otherwise the node ends at its head and is not
// EstNomPropre68Trait1218; with a singular determiner of trait 1066 right
// before it, a capital first letter and NoyauPasseTest364 (option clear):
// false for trait 996, else not NoyauATrait306Ou303Ou304. Otherwise the
// node is out of the analysis (indicators 155) or of semantic trait 1726;
// without `introduit`, true; with it, a left child of function 227 right
// before the node.
bool EstIntroduitParCategorie301OuSans1218(SArbre* noeud, bool introduit);
// A word of trait 1185, of category 193 or of lexeme 1086 or 1087, with
// children, whose children (comma pauses passed over) are those its kind
// admits: complements 85 of class 636 determined by trait 1066; for the two
// lexemes complements 36 of a sense 1674 or capitalised; for trait 1125 or
// category 193, complements 41 or 36 (a 36 on the right of a sense 1674);
// for trait 1186 complements 41, or 138 of class 638; for lexeme 1127
// complements 137 of trait 996; finally complements 193 alone.
bool EstTrait1185OuLexie1086_1087AvecComplementAdmis(SArbre* noeud);
// A word of trait 1204 or 1367 whose children (pauses counted) are of
// function 138, 137 or 110 (294 too with `virgules`); a child of function
// 138 is a childless word of lexeme 946, 1143, 1064 or 446 (946 may keep
// children of function 30); a determiner passes EstDeterminant1066Ou1064
// Singulier; a right child of function 137 is a childless lexeme 740.
bool EstTrait1204Ou1367AvecComplements138_137_110(SArbre* noeud, bool virgules);
// A word of trait 372 that passes neither NoyauATrait1177Et1127Ou1247 nor
// NoyauATrait1128Ou2016OuFilsGauche197, without a left child of function
// 290 nor a right child of function 87 of category 406; for lexeme 268
// after the other node, no word of lexeme 189 right before the other node.
bool EstTrait372Admis(SArbre* noeud, SArbre* autre);

// N is a noun determined well enough to stand in apposition (with `b`, the
// last case, a number of category 71 or 69 after a masculine singular
// article, weighs 90 %). The attachment predicates ask it too.
bool EstNomDeterminePourApposition(SArbre* n, bool b);

// A past participle (208) without a left child that starts right after a
// reading of an article, a possessive or a demonstrative (category 53 of
// trait 1064, 1066, 1068 or 1072; not the «de» of a partitive), whose form
// is also a noun: that determiner's noun, which no participle's complement
// follows («une données de courriel», «un points de départ»).
bool EstParticipeNomApresDeterminant(SArbre* noeud);
