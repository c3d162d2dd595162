#pragma once
// Composite word tests written by hand: the members of the composite table
// (MotsComposites.membres) whose test reads a query the member rows cannot
// say: the value of trait 442, a range of bare categories, the opening sign
// of a pair, the value of a number word, the initial vowel, the byte value
// of a trait, the verb's cooccurrences, the forms that trait 288 admits, the
// approximation byte and the proper-noun check of a capital.

#include <cstdint>

class Mot;

// Category 53 (déterminant), trait 1072, value 8 of trait 442, number 2.
bool MotEstDeterminantATrait1072Valeur8Pluriel(const Mot* mot);
// Number 1, else value 32 of trait 442.
bool MotEstSingulierOuValeur442Egale32(const Mot* mot);
// The byte value that the reading's lexeme attaches to a trait (its weight:
// 128 for a trait given without one); 0 without the trait or the word.
uint8_t OctetTraitMot(const Mot* mot, uint16_t code);
// Bare category from 108 to 150 (the pronouns).
bool MotEstPronom108a150(const Mot* mot);
// Bare category from 176 to 197 (the typographic signs).
bool MotEstSigneTypographique176a197(const Mot* mot);
// Category 176 (guillemet) not opening, opening; category 179 (parenthèse)
// opening.
bool MotEstGuillemetNonOuvrant(const Mot* mot);
bool MotEstGuillemetOuvrant(const Mot* mot);
bool MotEstParentheseOuvrante(const Mot* mot);
// MotEstNumeralCardinalOuNombre71 and a numeric value other than 1.
bool MotEstNombreAutreQueUn(const Mot* mot);
// A numeric value from 1 to 31; the same with category 71 (nombre).
bool MotEstNombreDeJour(const Mot* mot);
bool MotEstNombre71DeJour(const Mot* mot);
// Not a proper-noun class, MotEstNomDeRegionMasculin, no initial vowel.
bool MotEstNomDeRegionMasculinSansVoyelle(const Mot* mot);
// Category 68, not a proper-noun class; a sense 1560: true; else a sense
// 1811, no trait 346, number bit 1 or a variable number; then gender 2,
// else an initial vowel.
bool MotEstRegionFeminineOuVocalique(const Mot* mot);
// MotEstAdjectif51HorsTraits1223a1227, not known lexeme 467, trait 2529
// whose byte value is 128.
bool MotEstAdjectifHorsTraitsATrait2529Valeur128(const Mot* mot);
// MotEstVerbeOuParticipeHorsTraits1223a1227, not a reading of kind 1 to 5,
// then the verb's cooccurrence 2532 under relation 1, 4, 7, 8 or 2 (2529
// under 1, 3, 7, 8 or 2), in that order.
bool MotEstFormeVerbaleAvecCooccurrence2532(const Mot* mot);
bool MotEstFormeVerbaleAvecCooccurrence2529(const Mot* mot);
// A verb or participle with trait 288: the forms its value admits; else
// trait 94, 97, 95 with gender bit 2, 104 with gender bit 1 or 96 with
// number bit 2; else trait 103 on a participle of category 208.
bool MotATraitsDAccordParticulier(const Mot* mot);
// A reading close to the written word (approximation byte at most 4, at
// most 1 for a bare proper noun), neither known lexeme 276 nor of traits
// 337-339, 345, 346, nor of reading kind 5, nor beginning with a capital.
bool MotSansMajusculeNiTraits337a346(const Mot* mot);
// A one-word lexeme capitalised for no reason of its own, of category 45,
// 51, 208 or 151, that the proper-noun check accepts; the word's weight is
// left as it is.
bool MotPeutEtreNomPropreMajuscule(const Mot* mot);
