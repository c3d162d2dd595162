#pragma once
// The tests that the determiner conditions of nouns share (the conditions
// of the rules that attach a determiner to a noun, a proper noun, a number
// group or a possessive pronoun; they are declared with every condition in
// the generated ConditionsReglesBinaires.h). The head is the noun side (H),
// the dependant the determiner (D). A null node makes each test false and
// each weighting do nothing.

class Mot;
class SArbre;

// The long refusal test of a determiner before a noun group: true when the
// pair must be refused. It may weigh the candidate (coordinated heads, heads
// of trait 1247) before it answers false.
bool RefuseDeterminantNom(SArbre* tete, SArbre* determinant);

// An epithet of class 632 placed after a complement of function 85 must
// agree with the noun (AccordeAdjectifEtNom); true in every other case.
bool AccordEpitheteApresComplement85(SArbre* tete, SArbre* determinant);

// After a left child of function 197 (a quantity before the noun), weighs a
// determiner of category 255 or a plural one by 50 % or 25 %.
void PondereDeterminantApresComplement197(SArbre* tete, SArbre* determinant);

// Whether a coordinated noun group takes the determiner without doubt.
bool AccepteDeterminantCoordination(SArbre* tete, SArbre* determinant);

// True for a plain node, and for a coordination with nothing shared before
// its first conjunct.
bool SansElementAvantPremierCoordonne(SArbre* noeud);

// The node has a child of function 179 introduced by a preposition of
// category 6.
bool AComplement179IntroduitParPreposition6(SArbre* noeud);

// The head word is a proper noun (category 68) of trait 1128.
bool EstNomPropreTrait1128(SArbre* noeud);

// The word tests that the conditions hand to the searches of other and
// neighbouring readings.
bool MotATrait1064_1066_1072Ou1068(const Mot* mot);
bool MotEstAdjectifTrait993(const Mot* mot);
bool MotEstLexie507(const Mot* mot);
bool MotEstLexie976(const Mot* mot);
bool MotEstLexie652(const Mot* mot);
// Lexeme 619 as an infinitive (mood 16) of degree 1 to 4.
bool MotEstInfinitifLexie619(const Mot* mot);
// Lexeme 619 in the present indicative (mood and tense bit 1), singular.
bool MotEstLexie619PresentSingulier(const Mot* mot);
// A simple verb reading (MotEstVerbeSimpleHorsTraits1223a1227) outside
// degrees 1 to 5, singular, with the third person among its persons. The
// second name of the conditions is the same test.
bool MotEstVerbeTroisiemeSingulier(const Mot* mot);
// A noun (MotEstNom45HorsTraits1223a1227EtLexie926) of the gender of the
// determiner node given.
bool EstNomDeGenreDuDeterminant(const Mot* mot, SArbre* determinant);
