#pragma once
// Whether a word could be read otherwise: the alternative-reading relation
// of a candidate reading against a reference word, and the word test built
// on it that many selection rules ask.

class Mot;

// The candidate `autre` reads the tokens of `mot` otherwise: not the same
// reading kind 5 against another kind, and of another category (a verb
// against a past participle or an auxiliary of another lexeme counting as
// another reading, a finite verb form against a participle as the rows of
// the selection rules tell). False when either is null.
bool EstAutreLectureDistincte(const Mot* autre, const Mot* mot);

// Another retained reading at the word's first token passes
// EstAutreLectureDistincte; failing that, for a word with mark 0, a reading
// over it (starting at most 10 tokens before it and ending at or after its
// end) passes it, readings of kind 1 to 5 left out unless the word is of
// trait 1066, masculine only and preceded by MotEstPreposition6HorsSorte1a4.
bool MotAAutreLectureDistincte(const Mot* mot);
