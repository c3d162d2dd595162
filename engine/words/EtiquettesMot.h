#pragma once
// The texts of a reading's label: the contractions of a preposition with an
// article ("du", "aux", "desdites") and the removal of the gender and number
// abbreviations from a label.

#include <cstdint>
#include <string>

class Tas;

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

// The opening of a lemma in a description: " «", or in mode 3 a blank and
// the emphasis control bytes 0x0B and `emphase`; and its closing: "»", or
// 0x0B "g".
std::string OuvertureLemme(uint8_t mode, char emphase);
std::string FermetureLemme(uint8_t mode);
// Appends a note to a description: " (" and the note when no note is open
// yet (and marks it open), else ", " and the note.
void AjouteNoteDescription(std::string& texte, const char* note, bool* ouverte);
// The text into the caller's buffer (whole, or empty when it does not fit in
// `capacite` bytes with its end), or without a buffer a copy in the pool.
char* LivreTexte(const std::string& texte, char* tampon, int32_t capacite, Tas* tas);
