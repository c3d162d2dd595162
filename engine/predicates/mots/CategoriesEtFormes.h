#pragma once
// Composite word tests of the pre-parse checks on categories and written
// forms that the member rows cannot say: the length of the written form,
// the value of a number word, the opening sign of a pair and the token type
// a reading was read from. The rest of the family is in the member tables
// MotsCategoriesEtFormes.membres and MotsMasquesAccord.membres.

class Mot;

// Category 70 (nombre) and a written form longer than one byte.
bool MotEstNombre70LongueurSuperieure1(const Mot* mot);
// Category 71 (nombre) and a number value from 1 to 6.
bool MotEstNombre71Sorte1a6(const Mot* mot);
// Category 69 (numéral cardinal) and the number value 7.
bool MotEstNumeralCardinal69Valeur7(const Mot* mot);
// Category 71 (nombre), the number value 7 and agreement mark 1 (a number
// in digits read as a number in words: Mot::AEtatBit1).
bool MotEstNombre71Valeur7MarqueAccord1(const Mot* mot);
// Category 151 (verbe) read from a token of type 6 (Mot::DonneRang, where
// the lexical stage writes the token type), a person mask with bit 2 and
// the number 2.
bool MotEstVerbeSorteJeton6Personne2Pluriel(const Mot* mot);
// A number other than one (category 69, 71 or 76, not known lexeme 1137,
// a number value other than 1), else category 71 (MotEstNombre71).
bool MotEstNombreNonUnOuNombre71(const Mot* mot);
// Category 205 (participe passé) whose participle agrees
// (Mot::EstParticipeAccordable, trait 2681 not admitted). The lexical
// stage's own test of an agreeing participle is kept on no reading: false
// for every reading until it is.
bool MotEstParticipe205Accordable(const Mot* mot);
// MotEstVirgule, or MotEstParentheseCrochetOuAccolade that is not the
// opening sign of its pair.
bool MotEstVirguleOuSigneFermant(const Mot* mot);
