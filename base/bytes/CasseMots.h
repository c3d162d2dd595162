#pragma once
// Case patterns of words and case transfer, on Mac Roman byte strings (through
// the table of TableCarsMacRoman.h) and on UniChaine (through UniCaractere).
//
// A case code (0 to 7) both describes the capitalisation of a word and tells
// ConvertisCasse what to do; bit 3 (value 8) in a code given to ConvertisCasse
// also capitalises the first character whatever the mode.
//
//   code  produced for                                applied by ConvertisCasse
//   0     capital first letter, and every part after  capitalise the first character
//         a separator starts with a capital           and the first after each separator
//   1     no capital (also an empty text)             no change
//   2     capitals and no lower-case letter           every character to upper case
//   3     as 0, but the second part starts in lower   as 0, the first character after the
//         case (Jean-de)                              first separator left unchanged
//   4     irregular (McDonald, Jean-de-la)            no change (transfer word by word)
//   5     as 0, but the third part starts in lower    as 0, the first character after the
//         case (Saint-Jean-de-Luz)                    second separator left unchanged
//   6     only the first letter is a capital (Paris,  capitalise the first character only
//         A, L')
//   7     lower-case first letter, later parts start  capitalise the first character after
//         with capitals (l'Europe)                    each separator
//
// A part of a word is what follows a run of separators: for byte strings a
// byte of class above 6 (punctuation, symbols, blanks, controls), for UniChaine
// a character of UniCaractere::EstSeparateurDeMots. The word-by-word transfer
// cuts words at EstSeparateurMotMacRoman (bytes) or
// UniCaractere::EstSeparateurDeMots (UniChaine).
//
// Nothing here keeps state; every function may run on any thread.

#include <cstdint>

class UniChaine;

// ---------------------------------------------------------------------------
// Byte strings (a pointer and a length)

// The case code of the text. When `minuscules` is given, the text is written
// to it with its capitals lowered, without a terminator. A length of 0 or less
// gives 1 (and a single NUL in `minuscules`).
//
// A word whose one capital is its first byte gives 6 (Paris, Mr.); a word of
// several parts is classified part by part (Jean-de gives 3, not 6).
unsigned char DonneCasse(const char* texte, char* minuscules, int32_t longueur);

// Whether the text (longueur bytes, -1: up to its NUL) is an acronym in
// capitals: two capital letters or more, none lower case, with nothing else
// than dots, each of which follows a capital and is followed by a capital or
// ends the text ("ANSSI", "S.N.C.F.", "S.N.C.F"; not "A", "A.", "Anssi",
// "S..N", ".SN").
bool EstAcronymeMajuscule(const char* texte, int32_t longueur);

// Copies the source to the destination (which may be the source) and applies
// the code to it in place. Nothing for a length of 0 or less.
void ConvertisCasse(const char* source, char* destination, int32_t longueur, unsigned char code);

// The target takes the model's case code. For an irregular model (code 4) of
// the target's length and equal to it ignoring case, the model's bytes are
// copied over the target.
void TransfereCasseMot(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible);

// The target takes the model's case: word by word (TransfereCasseParMots) for
// an irregular model, ConvertisCasse of the model's code otherwise.
void TransfereCasse(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible);

// Word-by-word transfer. With m model words and t target words: when t < m,
// target word k takes the case of model word k for k < t / 2 and of model word
// k + (m - t) after; when t >= m, model word k gives its case to target word k
// for k < m / 2 and to target word k + (t - m) after. Each pair goes through
// TransfereCasseMot. Nothing when either length is 0 or less.
void TransfereCasseParMots(const char* modele, int32_t longueurModele, char* cible, int32_t longueurCible);

// Number of words (maximal runs of bytes that are not EstSeparateurMotMacRoman).
// A negative length means that the text runs up to its NUL.
int32_t CompteMots(const char* texte, int32_t longueur);

// Start and length of the word of that index (from 0); a null start and a
// length of 0 when there is none.
void DonneMot(const char* texte, int32_t longueur, int32_t index, const char*& debut, int32_t& longueurMot);

// True when one byte of the NUL-terminated text is EstSeparateurMotMacRoman.
bool ContientSeparateurMot(const char* texte);

// Equal lengths, and each pair of bytes equal once both are lowered (capitals
// to lower case, blanks and controls to spaces). A negative length means that
// the text runs up to its NUL.
bool EgalSansCasse(const char* a, int32_t longueurA, const char* b, int32_t longueurB);

// Both NUL-terminated texts have at least n bytes and their first n bytes are
// equal ignoring case.
bool EgalSansCassePrefixe(const char* a, const char* b, int32_t n);

// EgalSansCasse of two whole NUL-terminated texts.
bool EgalSansCasseC(const char* a, const char* b);

// The code satisfies the required code: equal codes, except that a
// requirement of 6 also accepts 1 and a requirement of 2 (or outside 0-7)
// accepts every code.
bool CasseCompatible(unsigned char requis, unsigned char code);

// The requirement is 1 and the code is not 1, or it is 6 and the code is not 6.
bool CasseDiffere(unsigned char requis, unsigned char code);

// Codes of a first word and of the following words for a case code: 2 gives 2
// and 2, 6 gives 6 and 1, any other code 1 and 1.
void DonneCassesPremierEtSuivants(unsigned char code, unsigned char& premier, unsigned char& suivants);

// Copies the text with its capitals lowered and ends it with NUL; a negative
// length counts as 0. Returns the length copied.
int32_t CopieMinuscules(const char* texte, int32_t longueur, char* destination);

// Copies the text with every byte of class above 1 replaced by its other case
// (capitals lowered, blanks and controls turned into spaces) and ends it with
// NUL. A negative length means that the text runs up to its NUL. Returns the
// length copied.
int32_t CopieMinusculesEtBlancs(const char* texte, int32_t longueur, char* destination);

// In place, every lower-case letter raised. A negative length means that the
// text runs up to its NUL.
void MajusculiseEnPlace(char* texte, int32_t longueur);

// The same, walking from the last byte to the first.
void MajusculiseEnPlaceC(char* texte, int32_t longueur);

// ---------------------------------------------------------------------------
// UniChaine (positions and lengths in UTF-16 units)

// The case code of the text, as DonneCasse except that a word whose only
// capital is its first letter gives 0. `minuscules` receives the text with
// each character through DonneMinusculeEtCasseUni.
unsigned char DonneCasseUni(const UniChaine& texte, UniChaine& minuscules);

// Nothing when the source is empty; otherwise the destination (which may be
// the source) takes the source's text and the code is applied to it. After a
// separator the next character is raised and skipped, so in a run of two
// separators the second is not taken as a separator.
void ConvertisCasseUni(const UniChaine& source, UniChaine& destination, unsigned char code);

// The target takes the model's case code; for an irregular model (code 4) the
// target takes the model's text when the two are equal ignoring case.
void TransfereCasseMotUni(const UniChaine& modele, UniChaine& cible);

// The target takes the model's case: ConvertisCasseUni for a regular model,
// word by word for an irregular one (pairs as TransfereCasseParMots, except
// that a one-word model gives its case to the first target word only).
void TransfereCasseUni(const UniChaine& modele, UniChaine& cible);

// Number of words (maximal runs of characters that are not
// UniCaractere::EstSeparateurDeMots).
int32_t CompteMotsUni(const UniChaine& texte);

// The word of that index (from 0): `mot` is emptied, then receives the word;
// `debut` and `longueur` are set only when the word exists.
void DonneMotUni(const UniChaine& texte, int32_t index, UniChaine& mot, int32_t& debut, int32_t& longueur);
