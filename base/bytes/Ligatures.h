#pragma once
// The ligatures œ (0xCF), Œ (0xCE), æ (0xBE) and Æ (0xAE) of Mac Roman byte
// strings against their two-letter spellings oe, OE, ae, AE; and the choice
// between spelling variants of a word.
//
// Counted texts are a pointer and a length; a negative length means that the
// text runs up to its NUL and a null pointer is an empty text. Nothing here
// keeps state between calls: every function may run on any thread at once.

#include <cstdint>

// Copies the text, writing œ for oe, æ for ae, Œ for OE and Æ for AE (both
// letters of one case), without a terminator; `longueurEcrite` receives the
// number of bytes written (never more than the text's length).
void ComposeLigatures(const char* texte, int32_t longueur, char* destination, int32_t& longueurEcrite);

// Copies the text, writing oe, OE, ae, AE for œ, Œ, æ, Æ, and ends it with NUL
// (the destination needs twice the text's length plus one byte);
// `longueurEcrite` receives the number of bytes written before the NUL.
void DecomposeLigatures(const char* texte, int32_t longueur, char* destination, int32_t& longueurEcrite);

// The NUL-terminated text contains oe, ae, OE, AE, Oe or Ae.
bool ContientDigrammeLigature(const char* texte);

// The NUL-terminated text contains œ, Œ, æ or Æ.
bool ContientLigature(const char* texte);

// NUL-terminated copy of one word with its ligatures composed (oe, ae, and O or
// A followed by E or e). A word that already holds a ligature, or holds no
// digram, is copied unchanged; so is a word that would begin with "grœnen"
// (ignoring case), which French writes without the ligature. Returns the
// length written.
int32_t ComposeLigaturesMot(const char* texte, int32_t longueur, char* destination);

// Cuts the text at spaces, composes the ligatures of each word
// (ComposeLigaturesMot) and joins the words with one space; NUL-terminated,
// empty when there is no word. Only the first 1,023 bytes of the text are
// read, so the destination never needs more than 1,024 bytes; a word longer
// than 103 bytes is copied as it is. Returns the length written. Reentrant.
int32_t ComposeLigaturesPhrase(const char* texte, int32_t longueur, char* destination);

// The ligature byte spells x then y. Without `respecteCasse` the case of x and
// y does not matter; with it Æ needs A then E or e, æ needs a then e (likewise
// Œ and œ). False for any other byte.
bool EstLigatureDe(char ligature, char x, char y, bool respecteCasse);

// Chooses one of the variants of the NUL-terminated text, separated by the
// byte 0x0B: a variant with a ligature is preferred; among variants alike in
// that, the lowest by strcmp once a final three-byte mark "[x]" is set aside.
// With `avecNumero` each variant begins with a six-byte field whose digits
// give its number; `numero` (when given) receives the number of the chosen
// variant (0 without numbers). The destination (when given) receives the
// chosen text, at most 199 bytes and a NUL. Empty variants are passed over.
// Returns the chosen text's length.
int32_t ChoisisVariante(const char* variantes, char* destination, int32_t* numero, bool avecNumero);
