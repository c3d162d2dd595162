#pragma once
// The node tests on which the quantity-group analysis rests: what counts as
// a quantifier or a measure noun, which right complements a quantity head
// may take, and whether its complement of function 85, 137 or 38 is of the
// expected kind. Each takes the quantity node and is false for no node or
// no head word; none writes anything but ClasseAccordQuantite, which sets
// at most one of its two flags, and VerifieDeterminantNumeral, which may
// weigh the candidate.
//
// "The right children are among F" is SArbre::FonctionsFilsDroitsParmi with
// comma pauses skipped; the first child of the first function listed is the
// one it reports.

#include <cstdint>

class Mot;
class SArbre;

// Semantic trait 1711, a left child of function 197 or 116, and no right
// child of function 41.
bool AQuantifieur197(SArbre* n);
// NoyauATrait1082 or SArbre::EstCardinalPluriel.
bool EstQuantiteNumerique(SArbre* n);
// AQuantifieur197; semantic 1664; or semantic 1828 without a right child of
// function 41.
bool EstNomDeMesure(SArbre* n);
// Semantic 1664; semantic 1828 without a right child of function 41; or
// trait 1176.
bool EstNomDeMesureOuTrait1176(SArbre* n);
// EstNomDeMesure, or trait 1176.
bool EstNomQuantiteTrait1176(SArbre* n);
// Lexeme 450 or 419 without a left child of function 23.
bool EstLexie450Ou419SansFils23(SArbre* n);

// The right children are among 85, 43, and the first of function 85, when
// there is one, is an admitted noun complement of n (ComplementDeNomAdmis).
bool ComplementDeQuantite85Admis(SArbre* n);
// Right children among 248, 43, 41, 85, 134; the child of 248, when there is
// one, of category class 624 or node category 454; no right child of 85.
bool ComplementsDeQuantite5(SArbre* n);
// Right children among 85, 204, 137, 43, 41, 134, and
// ComplementDeQuantiteAdmis with the first child of 85.
bool ComplementsDeQuantite6(SArbre* n);
// Right children among 85, 137, 43, 41, 238, 134, 27, 201, and
// ComplementDeQuantiteAdmis with the first child of 85.
bool ComplementsDeQuantite8(SArbre* n);
// With a complement c: ComplementDeNomAdmis(n, c); without one: n has no
// right child of function 137, or that child passes
// ComplementAdmisApresQuantite.
bool ComplementDeQuantiteAdmis(SArbre* n, SArbre* c);
// True for no complement and for a complement whose word has trait 2152 or
// 2061; else the complement's entry in n is marked or reached by
// cooccurrence (SArbre::EstFilsMarqueOuCooc) or it passes
// NoyauEstLexie536_640_226_981, and a participle (node category 208) has
// no dependant right of its head (comma pauses aside).
bool ComplementAdmisApresQuantite(SArbre* n, SArbre* c);
// The right child of function 85 is introduced by lexeme 335 and passes
// SArbre::EstCardinalPluriel.
bool ComplementIntroduitPar335Cardinal(SArbre* n);
// The complement of function 85 introduced by lexeme 420 or 451 (the
// introducer without left dependants) or passing
// EstIntroduitPar263Semantique1862; the complement of function 87 of node
// category 436 introduced by 420 or 455; the complement of function 91 of
// node category 469 whose left child of function 95 is lexeme 456 or 421.
bool ComplementIntroduitDeMesure(SArbre* n);
// The right child of function 38 is lexeme 611 or 573.
bool ComplementDeFonction38Lexie611Ou573(SArbre* n);
// The right child of function 38 is lexeme 450, 419 or 435 without a left
// child of function 23; or has trait 1057 and a left child of function 18
// of lexeme 277; or has trait 1016.
bool ComplementDeFonction38Quantite(SArbre* n);
// The right child of function 145 is of node category 278 or 313 with a
// left child of function 150 of lexeme 255 or 183, and n's determiner lacks
// trait 1080.
bool ComplementDeFonction145EstLexie255Ou183(SArbre* n);
// The complement of function 38 that the head admits (see the body).
bool AComplementDeFonction38Admis(SArbre* n);
// AComplementDeFonction38Admis and no right child of function 137.
bool AComplementDeFonction38SansFils137(SArbre* n);
// The complement x (of category class 636 or node category 405) names an
// estimate for the determiner d (either may be null): see the body.
bool ComplementDeQuantiteEstime(SArbre* n, SArbre* x, SArbre* d);
// The complement of an indefinite pronoun of quantity (lexeme 765 with a
// complement of function 108; 797 or 657 with one of 85) is determined as a
// quantity expects.
bool ComplementDePronomIndefiniQuantifie(SArbre* n);
// The agreement class of a head that is no number and none of the lexemes
// 407, 842, 338: *a set for a complement of function 38 as
// AComplementDeFonction38SansFils137 admits it, *b for a quantity or
// measure complement, *a for lexeme 611 or 573; false, neither written,
// otherwise.
bool ClasseAccordQuantite(SArbre* n, bool* a, bool* b);

// A de-complement of the node is admitted: EstComplementDeNomAdmis with the
// node as the noun side, the candidate's state left as it was.
bool ComplementDeNomAdmis(SArbre* n, SArbre* complement);
// The numeral n with its determiner: a plural determiner of trait 1066
// (weighing the candidate to 25 % when n also has a right child of
// function 234 and a value of 11 or more), else a left child of function
// 289. With `admetFils241` clear, n must have no child of function 241
// (the word before n is not tested); with `admetAutresFils` clear, every
// child must be of function 110, 289 or 234.
bool VerifieDeterminantNumeral(SArbre* n, bool admetFils241, bool admetAutresFils);
// A fixed quantity group: no such group is recorded in the lexicon, so none
// is one.
bool EstGroupeDeQuantiteFige(SArbre* n);

// Callbacks of the analysis: a link of function 45 to a node of category 51
// whose word has trait 2528 (for SArbre::UnFilsDroitSatisfaitCode); node
// category 484 with an introducer of trait 1258.
bool EstAdjectifTrait2528SousFonction45(SArbre* fils, uint16_t fonction);
bool EstGroupe484Introduit1258(SArbre* n);
