#pragma once
// How a written word looks in 8-bit Mac Roman text: like a proper noun, like
// the start of a run of proper-noun text, like an adverb. Byte tests only (the
// character classes of TableCarsMacRoman.h); nothing here keeps state.

#include <cstdint>

// True when the text begins with a capital letter, or with "i" or "e" before
// a capital (iPhone, eBay), or with "al-" or "o" and an apostrophe before a
// capital (al-Andalus, O'Neill).
bool ResembleNomPropre(const char* texte, int32_t longueur);

// Length of the proper-noun-like run that begins the text [texte, fin):
// letters, hyphens, apostrophes and single periods holding more than one
// capital letter (Jean-Pierre, J.-P., McDonald), or, with one capital, a run
// of at least 4 bytes that begins with "al-" or "o" and an apostrophe before
// that capital. 0 when the text does not begin like a proper noun. A final
// hyphen or apostrophe is not part of the run.
int32_t LongueurNomPropre(const char* texte, const char* fin);

// True when a word of letters ends like a French adverb ("ment" after at
// least two more letters).
bool FinitCommeAdverbe(const char* texte, int32_t longueur);
