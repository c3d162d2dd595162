#pragma once
// Node tests of the rule conditions that start from a known lexeme of the
// head word and then look at what stands around it: the node's children by
// function, what its determiner (left child of function 110) says of the
// number, the readings next to it and the other node of the rule. A null
// node makes each of them false.
//
// "All children of f1, f2..." is SArbre::FonctionsFilsParmi (every child
// that is not ignorable has one of the functions; the first child of the
// first function listed is kept, and may be absent); "no children" is
// SArbre::SansFilsSignificatif(false).

#include <cstdint>

class SArbre;

// Known lexeme 696; all children of functions 110 and 227; the first child
// of function 110 exists and has trait 1066 and number 2.
bool NoyauEstLexie696DetermineSeulement(SArbre* noeud);
// Known lexeme 447; all children of function 110; the first one exists and
// its head word has trait 1066; with a code other than 0, its number mask
// must equal the code.
bool NoyauEstLexie447DetermineTrait1066(SArbre* noeud, uint8_t nombre);
// Known lexeme 1142 with `avec1142`; otherwise known lexeme 696 whose
// determiner D (node category 511: all children of function 110, comma
// pauses passed over; 429: all children of functions 110, 224 and 168; any
// other category refuses) exists and is not marked 295; then true when D is
// written "x", when `valeurSuperieureA1` and D is a cardinal other than
// lexeme 1137 and «un» of an exact value above 1, when `avec1142` and D is of
// category 71, when `avec961` and D is known lexeme 961; else, with
// `avec307`, whether D is known lexeme 307.
bool NoyauEstLexie696AvecDeterminantNumeral(SArbre* noeud, bool avec1142, bool valeurSuperieureA1, bool avec961,
                                            bool avec307);
// Node category 391 and known lexeme 803, with a right child of function 248
// of category 481, else one of function 87 of category 424.
bool EstNoeud391Lexie803AvecComplement481Ou424(SArbre* noeud);
// Known lexeme 1043 with a left subject (function 270) of known lexeme 200,
// masculine singular; a left child of function 74, when there is one, of
// known lexeme 170; all children of functions 270 and 74, comma pauses
// passed over.
bool EstLexie1043AvecSujetLexie200Singulier(SArbre* noeud);
// The node is known lexeme 185 in the infinitive alone (or another reading
// over its head word's span is), the other node is known lexeme 185 in the
// infinitive alone with a left child of function 24 of known lexeme 269 and
// a left child of function 187.
bool EstLexie185InfinitifAvecInfinitifLexie185(SArbre* noeud, SArbre* autre);
// Known lexeme 185 without a personal pronoun among its left children;
// outside the infinitive alone, a subject (function 270) whose head word is
// of category 122. Then, for another node of category 469 while the node
// has a left child of function 187 and none of function 24: whether the node
// has a child of function 245; else true.
bool EstVerbeLexie185InfinitifOuSujet122(SArbre* noeud, SArbre* autre);
// EstVerbeLexie185InfinitifOuSujet122, no right child of function 11, and
// the other node passes EstClasse633OuPronom.
bool EstVerbeLexie185SansFilsDroit11(SArbre* noeud, SArbre* autre);
// A left child of function 197; a determiner D that passes
// NoyauEstCardinalHorsLexie1137NonUn or is known lexeme 510; a head word of
// category 69 or 71; a left child of function 116 or 234; else a left child
// Q of function 138 that is an ordinal or passes NoyauEstLexie150Ou452.
bool EstNomDetermineOuNumeral(SArbre* noeud);
// The child C of function 19 and C's left child of function 148 (M) exist;
// then true when C stands before the node, is known lexeme 874 or 813 or of
// head word category 21 or 36, and M ends where C begins; or when the node
// stands before C, is not set apart, is of category 501 and C of 35.
bool EstComplement19Lexie874Ou813Avant(SArbre* noeud);
// The left child Q of function 138 has a left child of function 23 of known
// lexeme 597; else, with a left child of function 30, Q is not known lexeme
// 946. False without Q.
bool AComplement138SansLexie946(SArbre* noeud);
// Known lexeme 607 of node category 208, no left child but comma pauses of
// function 295, all right children of functions 57, 55 and 78 (comma pauses
// passed over) with the first of function 57 introduced by known lexeme
// 284, the right child of function 78 of category 424; then true without a
// right child of function 55, else whether it is of category 407 with a
// sense of semantic trait 1511.
bool EstParticipePasse208Lexie607AvecComplements(SArbre* noeud);
// The other node has a left child of function 18 of known lexeme 277 or
// passes EstAdjectifAvecNegation21; the node has a left child of function
// 187, no child of function 24 nor of 245, and lacks the first-word mark
// 0x80.
bool EstComplement18Lexie277OuAdjectifNieSansComplement(SArbre* noeud, SArbre* autre);
// A right child C of function 82 of category 407 (with `avec407`) or 391
// (without) that passes NoyauEstLexie217AvecCategorie149OuLexie882Ou1167,
// and no left child of the other node passes it.
bool AComplement82Lexie217SansAutre(SArbre* noeud, SArbre* autre, bool avec407);
// All left children of function 223, the first existing and of known lexeme
// 166; head word category 45; the node ends at its head but for right
// children marked by their entry or of function 294; and
// EstNomDeRoleSansLectureParticipePresent.
bool EstComplement223Lexie166AvecNom(SArbre* noeud);
// Known lexeme 960 with a determiner of trait 1066 whose head word ends where
// the node's begins, and no reading after the node passes
// MotEstAdjectifOuParticipe208.
bool EstLexie960DetermineTrait1066Sans(SArbre* noeud);
// A cardinal introduced by known lexeme 555, 284 or 263, not marked, and
// failing EstEnsemble583AvecMotSuivant195.
bool EstCardinalAvecIntroducteur555_284_263(SArbre* noeud);
// The other node is known lexeme 1055 with left children of function 227
// only, and a node of the node's right edge passes EstLexie690SansFilsDroit.
bool EstBordDroitLexie690ApresLexie1055(SArbre* noeud, SArbre* autre);
// The head word has another reading over its span that is an indefinite
// pronoun of trait 2537 or of category 56 or 57, or is known lexeme 349,
// before another node of category class 636; else, with another reading of
// category 55 or as lexeme 349, whether the other node is of category 405.
bool EstLectureDeterminantAvantClasse636Ou405(SArbre* noeud, SArbre* autre);
// A noun node (category 45) of semantic trait 1664, or known lexeme 591 or
// 434, without children, before another node passing
// EstCardinalHuitOuQuinzeIntroduitLexie166.
bool EstNom1664OuLexie591_434AvantCardinal8Ou15(SArbre* noeud, SArbre* autre);
// The node starts the sentence, passes NoyauATrait1177Et1127Ou1247 and
// ComplementsParmi138_40_193AvecLexie515; the other node ends it.
bool EstEnDebutTrait1177AvecAutreEnFin(SArbre* noeud, SArbre* autre);
// All children of functions 138, 40 and 193; the first of function 138,
// when there is one, of known lexeme 515.
bool ComplementsParmi138_40_193AvecLexie515(SArbre* noeud);
