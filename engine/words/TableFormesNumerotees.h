#pragma once
// The forms with fixed lexeme numbers: the lemmas of the fixed readings'
// source list, each with the number of its fixed reading. A reading made for
// one of these forms without a lexicon entry of its own (an unknown word, a
// coded reading) is given the lexeme number that the form always has, so
// that the rules naming that lexeme recognise it.
//
// The table is built once per process from the source list (a static list:
// nothing to release) and only read afterwards, from any thread.

#include <cstdint>

// The number of the first fixed reading whose source is the form (compared
// in lower case, without a bracketed homograph mark); 0 when none.
int DonneNumeroFormeNumerotee(const char* forme, int32_t longueur);

// The lexeme number that the form always has: the known lexeme of its fixed
// reading's number when the lexicon edition assigns one, else the lexeme of
// that fixed reading; 0 when the form has no fixed number.
int32_t DonneNoLexieFormeNumerotee(const char* forme, int32_t longueur);
