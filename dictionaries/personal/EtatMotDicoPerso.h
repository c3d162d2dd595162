#pragma once
// The admission rule of the personal dictionary, which the editor and the
// import share: a word the dictionaries already read in a category the
// person's words cannot take (a preposition, a pronoun, a conjunction…) is
// refused, since a second reading of it would mislead the analysis; any
// other word is accepted in a state that tells what the dictionaries knew of
// it.

#include <cstdint>

class Analex;
class Mot;
struct MotDicoUsager;

// The ten categories a word the dictionaries read may have and still be
// added: 1, 2, 3, 35, 45, 51, 68, 132, 151, 205.
bool EstCategorieAdmise(std::uint16_t categorie);

// The state of a word given what the lookup found (`trouve`, may be null)
// and its position in the editor's list (-1 none): 1 (refused) for a found
// word outside the ten categories; otherwise 2 when listed, 0 when nothing
// was found, 2 when the found word is a personal one (negative lexeme
// number), 3 when it is a word of the main dictionaries.
std::uint8_t DecideEtat(const Mot* trouve, int position);

// The state of a written form (Mac Roman, NUL-ended) in the dictionaries:
// the form looked up by the analyser (one reading, criterion 7; a non-zero
// `noLexieExclu` asks for a reading of another lexeme than that one), then
// DecideEtat. The analyser's request pool is emptied afterwards.
std::uint8_t ChercheEtat(Analex& analex, const char* forme, int position, std::int32_t noLexieExclu = 0);
