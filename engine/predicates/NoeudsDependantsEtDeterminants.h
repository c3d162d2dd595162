#pragma once
// Tests on the dependants of a node written by hand: the members of
// NoeudsDependantsEtDeterminants.membres that read where a child stands,
// the value of a cardinal, a child met by a child-set test that may stop
// early, or a chain of cases on the head word's traits. "det" is the node's
// left child of function 110 (déterminant). Each is false for no node.

#include <cstdint>

class SArbre;

// Known lexeme 508 with a determiner passing EstDeterminantATrait1064Singulier
// that ends where the node begins.
bool NoyauEstLexie508AvecDeterminantContigu(SArbre* noeud);
// Known lexeme 407 or 237 whose left child of function 197 has a left child
// of function 232 of known lexeme 234 or 277 and node category 331; then a
// determiner of trait 1066 and number 2, else one passing
// Trait1066EtNombreMarque0PrecedeDePreposition with 1.
bool NoyauEstLexie407Ou237AvecComplement197Lexie234Ou277(SArbre* noeud);
// NoyauATrait1066EtNombre with the code and mark 0 on the head word; then
// the left child of function 224 ends where the node begins, or a reading
// of category 5 (préposition) does.
bool Trait1066EtNombreMarque0PrecedeDePreposition(SArbre* noeud, uint16_t nombre);
// With `tousLesFils`: every child of function 110 or 227, else false;
// without: every left child of 110, 227 or 85, or else the head word
// followed by a comma. Then det (the first child of 110) of number 2, not a
// coordination and without children: trait 1064 gives true; else a left
// child of 227 and mark 0 on det's head word.
bool DeterminantPlurielSimpleATrait1064OuMarque0(SArbre* noeud, bool tousLesFils);
// Known lexeme 726, det of trait 1066 and number 2, a left child of
// function 197 that is a plural cardinal of value 35.
bool NoyauEstLexie726AvecDeterminantPlurielEtCardinal35(SArbre* noeud);
// Known lexeme 696 with no right children but comma pauses; a left child of
// function 138 whose head word is an ordinal (73), of value 2 with
// `valeur2`; det of trait 1064.
bool NoyauEstLexie696AvecOrdinalEtDeterminant1064(SArbre* noeud, bool valeur2);
// Det required. Trait 1419 on the head word: a singular det of trait 1066
// or 1064, else a plural one of trait 1064 or 1066 or of known lexeme 307
// or 961. Known lexemes 871, 1007, 1108: a singular det of 1066 or 1064;
// with trait 1375, exactly one of a left complement of 138 and a right one
// of 137, of node category 51 or 208 and without right children. Other
// head words: by traits 1166 (or a fraction), 1195, 2040 and 2102-2104.
bool DeterminantCompatibleAvecNoyauDeNombre(SArbre* noeud);
// Semantic trait 1711; left children of 110, 197 or 116 and right ones of
// 137 or 41 (comma pauses skipped); a complement of 137 of lexeme 150, 996,
// 1092 or 981 and then no right child of 41; a determiner (53) of trait
// 1066 or 1068, singular or before a coordinated 197, with a complement of
// 197 or 116; else a cardinal (69) or number (71) determiner; without one,
// a day of the month (116).
bool NoyauASemantique1711AvecFils110_197_116(SArbre* noeud);
