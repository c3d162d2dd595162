#pragma once
// Small steps of the reading selection before parsing, run by the checks of
// a token position and by their rules. None files a detection: they set
// readings aside (elimination code 2, or 3 when strong), change weights and
// add bits to the readings' flag words.

#include <cstdint>

#include "engine/words/Analex.h"

class Mot;

// Known lexeme 916 after a masculine determiner of its number keeps full
// weight before a number from 1 to 6 (or, singular, at the end of the
// sentence) and 45 otherwise; without such a determiner its readings of
// the position are set aside.
void VerifieLexie916ApresDeterminant(Analex& analex, int32_t position);

// Of two readings of the same dictionary entry and category at the
// position (past participles of category 205, then 208), or of two verb
// readings of the same entry and inflection, the lighter one is set aside
// (on equal weights the one found first). Nothing before the sentence's
// analysis state has passed 4.
void EcarteLecturesEnDouble(Analex& analex, int32_t position);

// The verb after the reading `avant` (a subject, or a word before the verb
// group), possibly behind up to three clitic pronouns: the readings of the
// pronouns that are not pronouns and those of the verb that are not verbs
// are set aside, with code 3 when `fort`. Nothing without a verb.
void SelectionneVerbeSuivant(Analex& analex, Mot* avant, bool fort);

// The subject pronoun of the verb reading (before it, through up to two
// pronouns or a prefix; after an imperative), and the marks of the readings
// of the verb's token that pass `test`: bits 0 and 2 when a third-person
// subject agrees, bit 3 (and the readings so marked that a reading of the
// same category and mood duplicates set aside) when no subject fits.
void MarqueVerbeSelonSujet(Analex& analex, Mot* verbe, Analex::PredicatMot test);

// The readings after a pronoun reading: without a verb (or a pronoun,
// verb or prefix before a verb) or a masculine «il» after it, the pronoun
// loses weight and the position's demonstrative, known lexeme 117 or
// determiner reading gains some; an elided known lexeme 321 with another
// reading is narrowed by the masculine «il» after it.
void SelectionneLecturesApresPronom(Mot* pronom, Analex& analex, int32_t position);
