#pragma once
// Word predicates of the grammar written by hand, as the rule library names
// them: tests of one reading on its category, traits, known lexemes and
// indicators. The ones that need the neighbouring readings or the analyser's
// tables answer false until those are given. The members of the tables
// (MembresMots.h, generated) come with them.

#include <cstdint>

#include "engine/predicates/mots/MembresMots.h"
#include "engine/words/ClassesCategories.h"

class Mot;

// MotATrait1223Ou1224Ou1227OuPoidsFaible (formerly
// MotATrait1223Ou1224Ou1227OuValeur219Basse) is a member of the tables.
// Category 68 with trait 1212 (formerly MotEstNomPropre1212); the bare
// category, since the proper-noun checks of category 68 ask it.
bool MotEstNomPropreATrait1212(const Mot* mot);
// Category 1 failing MotATrait1223Ou1224Ou1227OuPoidsFaible (formerly
// MotEstInterjectionNonMarquee).
bool MotEstInterjectionHorsTraits1223a1227(const Mot* mot);
// False with indicator bits 33 to 36; semantic trait 1783 (prénom) without
// morphology flag 0: true; else trait 1177 and then 1127 or 1370 (formerly
// MotEstTitreAvantNomPropre).
bool MotEstPrenomOuATrait1177Et1127Ou1370(const Mot* mot);
// EstCategoriePronomRelatif (the relative-pronoun categories) is a category
// test of the words layer (ClassesCategories.h).
// Category 176 with lexicon byte B set (an opening guillemet), or without
// it.
bool MotEstGuillemetAvecMarque303(const Mot* mot);
bool MotEstGuillemetSansMarque303(const Mot* mot);
// The reading's category is 126, 136, 138, 140, 142, 143 or 145: the
// relative pronouns the attachment predicates accept (the lexical stage's
// test, EstCategoriePronomRelatif, also takes 128 and 130).
bool MotEstPronomRelatif(const Mot* mot);
// Mot::NEstNiTrait1229NiIdentificateur (Mot::RefuseElision): not a reading
// that permits elision, nor of trait 1229, nor of category 84
// (identificateur).
bool MotNEstNiTrait1229NiIdentificateur(const Mot* mot);
// Mot::ALexieListesCooc: the reading's lexeme record holds a value for one
// of the list traits 255 to 274 (the record's mark 0, which it sets when it
// stores such a value).
bool MotALexieListesCooc(const Mot* mot);
// Mot::ALexieTrait1341: the reading's lexeme record carries trait 1341 (the
// record's option 1, set while its traits are decoded): the lexeme may be
// found in other lexemes' neighbour lists.
bool MotALexieTrait1341(const Mot* mot);
