#pragma once
// The texts of a reading's label: the contractions of a preposition with an
// article ("du", "aux", "desdites") and the removal of the gender and number
// abbreviations from a label.

#include <cstdint>

inline constexpr int kNbContractions = 12;

// The contraction's row: 6 for the preposition "à" (else "de") + 3 for an
// article with trait 1067 ("ledit") + 1 for a plural + 1 for a feminine.
int IndiceContraction(bool prepositionA, bool article1067, bool pluriel, bool feminin);
// The text of a row; null out of range.
const char* TexteContraction(int indice);

// Copies a label into `destination` (capacity bytes) without its trailing
// number abbreviation (" pl." or " s.") and then its trailing gender
// abbreviation (" m." or " f."), each at most once and only from a label of
// more than two characters. A null label, or one that does not fit, gives the
// empty text. Answers the length.
int32_t EnleveGenreNombreEtiquette(char* destination, int32_t capacite, const char* etiquette);

// The class that chooses a reading's compact label, from its category and
// its lexeme's gender: 1 conjunction, 2 preposition, 3 numeral, 4 adjective,
// 5 adverb, 6 verb, 7-9 noun (no gender, masculine, feminine), 10-12 proper
// noun likewise, 0 the others.
int32_t DonneClasseEtiquettePour(int categorie, int genreLexie);
