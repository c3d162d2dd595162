#pragma once
// Byte-string functions of the framework's utility module: splitting,
// joining and counting NUL-terminated strings. Every result is a new malloc
// block owned by the caller unless said otherwise; a null string is read as
// the empty string.
//
// The splitting functions that return pointers into a copy
// (DecoupeParCaractere, DecoupeEnMotsCopies) make the array and the copy one
// block: freeing the array frees the pieces too, and nothing else is freed.

// Replaces the first '/' by a NUL in place and returns the string.
char* CoupeAuSeparateur(char* chaine);
// The address after the first '/'; null without one.
char* DonneApresSeparateur(char* chaine);

// Occurrences of the byte c, of the space.
int CompteCaractere(const char* chaine, char c);
int CompteEspaces(const char* chaine);

// Each byte followed by a space, the last space removed ("" gives "").
char* EspaceCaracteres(const char* chaine);
// A null-terminated array of new one-byte strings, one per byte.
char** DecoupeEnCaracteres(const char* chaine);

// a, the byte c, then b; a, a space, then b.
char* JoinsAvecCaractere(const char* a, char c, const char* b);
char* JoinsAvecEspace(const char* a, const char* b);

// The pieces of a copy of the string cut at every byte c (runs of c make one
// cut, empty pieces are skipped): a null-terminated array of pointers into
// the copy, which lives in the same block as the array.
char** DecoupeParCaractere(const char* chaine, char c);
// The words of the string (separated by runs of spaces and tabs), the string
// cut in place: a null-terminated array of new copies of the words.
char** DecoupeEnMots(char* chaine);
// The same words cut in a copy: a null-terminated array of pointers into the
// copy, which lives in the same block as the array.
char** DecoupeEnMotsCopies(const char* chaine);

// 0 when the string holds only spaces, tabs and line feeds (or nothing),
// else 1.
int ContientNonBlanc(const char* chaine);
// The number of words minus one (0 for no word or a single word), words
// being separated by runs of spaces and tabs.
int CompteSeparationsMots(const char* chaine);
char* DupliqueChaine(const char* chaine);
