#pragma once
// Head-word tests of a node written by hand: the members of the node tables
// (NoyauxSecondJeu.membres and the others) whose test reads a query with an
// argument, a sense-qualified code computed from the argument, a chain of
// exclusions, the conjuncts of one of two nodes, an out flag or a code to
// return. Each is false for no node (or no head word) unless its comment
// says otherwise.

#include <cstdint>

class SArbre;

// Category 100 (année) and a number written with 8 characters.
bool NoyauEstAnneeDeHuitCaracteres(SArbre* noeud);
// Another reading over the same span has category 51 (adjectif) or 208
// (participe passé) and fails MotATrait1223Ou1224Ou1227OuPoidsFaible; and
// the node's left child of function 110 (déterminant) has category 63.
bool NoyauAutreLectureAdjectifDeterminant63(SArbre* noeud);
// Known lexeme 863 with a left child of function 18 whose head word is known
// lexeme 326, or else one of function 95 whose head word has category 171,
// the child ending where the node begins.
bool NoyauEstLexie863AvecFilsGauche18Ou95Adjacent(SArbre* noeud);
// The coordination among the two (the node when it is one, else the other
// node) has a conjunct that passes NoyauEstLexie863SansComplementDroit with
// true; otherwise the test of the node that is not that coordination (the
// node when it is not a coordination, else the other).
bool UnCoordonneEstLexie863SansComplementDroit(SArbre* noeud, SArbre* autre);
// Has 1703, or 1717, or another reading over the same span is a noun (45)
// with 1703, or else one with 1717.
bool NoyauASemantique1703Ou1717OuAutreLectureNom(SArbre* noeud);
// Category 45 (nom) with semantic trait 1703, and the left child of function
// 110 is a cardinal in words or its head word has indicator bit 24, or the
// node has a left child of function 197, or else one of 264.
bool EstNom45ASemantique1703AvecFils110_197_264(SArbre* noeud);
// The head word can have the code qualified by 582 (code + 9101), or else by
// 581 (code + 8546).
bool NoyauPeutAvoirSemantiqueEnSens581Ou582(uint16_t code, SArbre* noeud);
// The head word can have 11031; then true when `accepte` is set; otherwise
// false when it can have one of the excluded senses (1925, its 581/582 pair,
// 1942, 1934, its pair, 1754, 1536, 1722, 1670, 1948, its pair, 10660,
// 11020, 11023, 10868, 11033, the pair of 1638, the pair of 1722, in that
// order), else true.
bool NoyauPeutAvoirSemantique11031HorsExclusions(SArbre* noeud, bool accepte);
// When the head word can have 1750: sets *vu and answers true. Otherwise
// *vu is left as it is and the answer is the first that holds of
// NoyauPeutAvoirSemantique11031HorsExclusions (false), can have 1480, has
// 1492, 1624, 1601 or 1622, can have 1890, can have 10991.
bool NoyauASemantiqueDeGroupe1750(SArbre* noeud, bool* vu);
// SArbre::IntroducteurEstLexie (166), the determined flag clear, and the head
// word has semantic trait 1695.
bool IntroducteurLexie166NonDetermineSemantique1695(SArbre* noeud);
// SArbre::IntroducteurEstLexie (263), the head word has semantic trait 1862,
// and the determined flag clear.
bool IntroducteurLexie263Semantique1862NonDetermine(SArbre* noeud);
// A cardinal in words (SArbre::EstCardinalEnLettres) of value 1.
bool EstCardinalEnLettresValantUn(SArbre* noeud);

// Lexeme 1064 and no children (SArbre::SansFilsSignificatif, comma pauses
// counted).
bool NoyauEstLexie1064SansFils(SArbre* noeud);
// Lexeme 446 and no children but comma pauses.
bool NoyauEstLexie446SansFils(SArbre* noeud);
// Node category 129; trait 1431 or 1433 with no right children
// (SArbre::SansFilsDroit, comma pauses counted); else trait 1445.
bool EstPronomIndefiniATrait1431_1433_1445(SArbre* noeud);
// The head word has the trait given by the code, then its byte value is
// 0x80 (read only once the trait is there).
bool NoyauATraitDeValeur128(SArbre* noeud, uint16_t trait);
// Trait 1069; when the head word has both semantic traits 1641 and 1668,
// true only when the capital is not significant (SArbre::
// AMajusculeSignificative, selector 0) and the gender is not exactly 2.
bool NoyauATrait1069HorsSemantique1641Et1668(SArbre* noeud);
// Trait 372 gives true; otherwise false with `strict`; then the head word
// can have 1645 and the node's gender is variable; then true when another
// retained reading over the span has category 51, or else 208; else trait
// 1335.
bool NoyauATrait372OuSemantique1645GenreVariable(SArbre* noeud, bool strict);
// Reads the settings of the sentence at every call: false for a non-French
// speaker or a skill of 0; the head word must have trait 2681, or 2671, or
// the low 4 bits of the value of the first of 2683, 2682, 2684 that it has
// must be 4; then false with any of 164, 135, 166, 140; then true without
// trait 2056.
bool NoyauATrait2681a2684SelonHabilete(SArbre* noeud);
// Trait 1066 and the node's number mask equal to the code (so a mask of 3
// matches neither 1 nor 2).
bool NoyauATrait1066EtNombre(SArbre* noeud, uint16_t nombre);
// For node category 53, the first of traits 1064, 1066, 1068, 1072 that the
// head word has; 0 when none, for another category and for no node.
uint16_t DonneTraitDeterminant(SArbre* noeud);
