#pragma once
// Small tests that the rules, the sentence passes and the explanation
// builders share to recognise particular constructions: known lexemes in
// given positions, links of given functions with given kinds of dependants,
// and two weightings that lower the weight of the whole analysis when a
// determiner and a noun cannot agree in gender or when a fixed construction
// is recognised. All are pure tests but EliminePourGenreIncompatible and
// PondereNoeud481SousLexie185, which change only the analysis weight. A null
// node or link answers false (and weighs nothing).
//
// Under another name in the rules' services (ServicesReglesPhrase):
// EstLexie685Pluriel is EstLexie685AvecPluriel, AFils189OuPartage is
// EstLieAFonction189, EstLienAvecComplementSelonFonction is
// ContextePermetPluriel. NoyauEstLexie794SuiviDe68Ou1968, which the passes
// ask too, is with the shared node predicates (PredicatsPartagesRegles.h).

#include <cstdint>

class SArbre;
struct typLien;

// Node category 286, known lexeme 839, and its right child of function 91
// of node category 407 with a plural determiner of trait 1066, 1072 or
// 1068. The child is written to `fils91` whenever it was looked up (null
// when absent), also when the test then fails.
bool EstNoeud286Lexie839AvecFils91(SArbre* noeud, SArbre** fils91 = nullptr);
// The node may be plural, with a left child of function 23 of lexeme 608
// or 606 that ends where the node begins.
bool EstPlurielPrecedeDeLexie606Ou608(SArbre* noeud);
// The link's dependant is lexeme 686 under function 138, before the
// governor's determiner.
bool EstLexie686AvantDeterminant(const typLien* lien, SArbre* gouverneur);
// Lexeme 432, 931 or 890, or a node singular (exactly 1) whose number does
// not vary.
bool EstLexie432_931_890OuSingulierFixe(SArbre* noeud);
// `b` is lexeme 830 or 831, or `a` of node category 407 is the complement
// of `b`, lexeme 685 or 757 (`b` may be null).
bool EstLexie830Ou831OuCompatible407(SArbre* a, SArbre* b);
// A direct object (function 74) of a governor of lexeme 920.
bool EstFonction74DeLexie920(const typLien* lien);
// The agreement of the attribute `a` with `b` is to be checked.
bool AccordAttributEstAVerifier(SArbre* a, SArbre* b);
// False with `exclu` set; else lexeme 926, or another reading over the
// same span that is an indefinite pronoun (131).
bool EstLexie926OuAutreLecture131(SArbre* noeud, bool exclu);
// Code 85, `a` of node category 405 and `b` lexeme 1203 or 680.
bool EstFonction85Noeud405Lexie1203Ou680(SArbre* a, SArbre* b, uint16_t fonction);
// `a` of node category 481, 489 or 493 (481 only when `b` has no left
// child of function 223 and no prepositional introducer) two links below
// lexeme 185 whose subject is of node category 122.
bool EstNoeud481SousLexie185AvecSujet122(SArbre* a, SArbre* b, const typLien* lien);
// The analysis weight lowered to 75 % for `a` of node category 481 that
// passes EstNoeud481SousLexie185AvecSujet122.
void PondereNoeud481SousLexie185(SArbre* a, SArbre* b, const typLien* lien);
// `n` at the start of the sentence or after a boundary, ending at the
// first token of the subject of `v` that follows it, one of them lexeme
// 115.
bool EstSujetLexie115Adjacent(SArbre* v, SArbre* n, SArbre* ignore);
// No determiner, and a left child of function 138 of lexeme 515, or no
// children but comma pauses and a head word naming a person in a sense.
bool EstSansDeterminantSens1645(SArbre* noeud);
// Lexeme 950, or another reading over the same span of lexeme 950.
bool EstLexie950OuAutreLecture950(SArbre* noeud);
// `b` is lexeme 519 and `a`, lexeme 307, ends where it begins.
bool EstLexie307AvantLexie519(SArbre* a, SArbre* b);
// Lexeme 475, or another reading over the same span of lexeme 467.
bool EstLexie475OuAutreLecture467(SArbre* noeud);
// Lexeme 276 or 874 at the end of the sentence.
bool EstLexie276Ou874EnFinDePhrase(SArbre* noeud);
bool NoyauEstLexie857(SArbre* noeud);
// The analysis dropped (weight 0) when the determiner `d` before the noun
// `n` cannot agree with it in gender (six ordered steps). Never raises a
// detection.
void EliminePourGenreIncompatible(SArbre* n, SArbre* d, const typLien* lien);
