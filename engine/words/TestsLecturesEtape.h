#pragma once
// Tests of the lexical stage on the readings of a sentence: whether a
// reading is improbable enough to be dropped, whether a reading over several
// tokens is admitted for the separators between them, and whether a position
// holds only ordinary content words. They raise no detection. (The filter
// that sets aside the readings of a position failing a predicate is
// Analex::GardeLecturesSelon.)

#include <cstdint>

class Analex;
class Mot;

// True when the reading is to be dropped: a rare reading (rating 9 or less)
// made by a correction of more than one letter or a capitalised noun at the
// sentence's start; an abbreviation, an anglicism or another reading of
// traits 1223 to 1225, 105, 106, 109, 110; a proper semantic class 1665 of
// trait 147 or 148, trait 2014; a correction longer than its form; a reading
// of trait 308 without its explanation beside an exact reading. False for no
// word.
bool EstLectureImprobable(Mot* mot);

// Whether a reading over several tokens is admitted for the separators the
// text between them holds (`masque`: 1, 2, 4, 8, 16 or 64), the text spanned
// being `texte` of `longueur` bytes. False for no word.
bool FormeEnPlusieursMotsEstAdmise(Mot* mot, uint8_t masque, const char* texte, int32_t longueur);

// Whether the readings of a position hold no function word (known lexemes
// of «avoir», «être» and other auxiliaries and pronouns, categories of
// function words, short adverbs and conjunctions): true for a position
// without readings, false outside the sentence. Only the exact readings
// count; *meilleure (when given) receives the best rating among them, -1
// when none.
bool PositionSansMotOutil(const Analex& analex, int32_t position, int32_t* meilleure);
