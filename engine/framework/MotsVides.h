#pragma once
// The framework's two tables of very common words, French and English
// (engine/framework/donnees/mots-vides-*.table), and the tests of a word or
// of a stretch of a sentence against them. Words are Mac Roman bytes
// compared exactly (case and accents count); their apostrophe is the
// straight one.
//
// The tables are process-wide and empty until CreeTablesMotsVides fills
// them; the tests may run on any thread, also while they are filled.

#include <cstdint>

struct JetonPhrase;

// Language codes of the tests; any other value asks either table.
inline constexpr int kLangueMotsVidesAnglais = 0;
inline constexpr int kLangueMotsVidesFrancais = 1;

// Puts every word of both tables in with the languages that also have it.
// The words and values are constant data: a later call finds them there
// already and changes nothing.
void CreeTablesMotsVides();

// Whether the `longueur` bytes at `mot` are a word of the table of
// `langue` (of the French table, else of the English one, for another
// code). A negative length (a count above 32,767 wrapped) answers false.
bool EstMotVide(const char* mot, int16_t longueur, int langue);

// Whether a word of the stretch of `texte` from the start of token `premier`
// to the end of token `dernier` is one: a negative index stands for the
// start of the text, an index past the last token for its end. Every
// apostrophe-like byte of the stretch (' ` ´ ‘ ’) is first written in the
// text as the straight apostrophe. With equal indexes the whole stretch is
// tested as one word; otherwise a space ends a word, and a word is tested
// when it ends, at the end of the stretch, and at each apostrophe inside it,
// up to and including that apostrophe (so the l' of l'homme is found).
bool ContientMotVide(char* texte, int32_t longueurTexte, const JetonPhrase* jetons, int32_t nbJetons, int16_t premier,
                     int16_t dernier, int langue);
