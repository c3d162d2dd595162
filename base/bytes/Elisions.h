#pragma once
// Elision and name-shape tests on Mac Roman words: elided prefixes (l', qu'),
// proper-name beginnings (Paris, eBay, O'Neil, al-Qaida), initials tokens
// (U.S.A., J.-P.) and the few short forms that sentence cells treat specially.

#include <cstdint>

// True with `longueur` 1 when the word begins with c d j l m n s t in either
// case; else true with `longueur` 2 when it begins with the bytes "qu"; else
// false. The second argument is not used.
bool LongueurElision(const char* mot, int32_t inutilise, int32_t& longueur);
// The test of LongueurElision for one elided length (1 or 2); false for any
// other length.
bool EstElisionDeLongueur(const char* mot, int32_t longueur);
// 2 for "moi" and "toi"; for a one-byte word 0 when it is "y", else 1; 1 for
// every other word.
int32_t DonneTypePronom(const char* mot, int32_t longueur);
// True when the word begins like a proper name: a capital; i or e then a
// capital (eBay); a, l, '-', capital (al-Qaida); o, an apostrophe, capital
// (O'Neil).
bool CommenceCommeNomPropre(const char* mot, int32_t longueur);
// Length of an initials or compound-name token at the start of [debut, fin)
// ("U.S.A.", "J.-P."), or 0.
int32_t LongueurInitiales(const char* debut, const char* fin);
// True for the short forms that the sentence cells split specially (elided
// words, au, aux, ça, parce, plutôt...); `longueurCoupure` is always 0.
bool EstFormeSpeciale(const char* mot, int32_t longueur, const char* reste, int32_t longueurReste,
                      int32_t& longueurCoupure);
