#pragma once
// Fixed lists of word categories that behave alike (adverbs, conjunctions,
// prepositions, and the categories that stand in for one another when a
// reading is looked up by category), and two small helpers of the lookups
// made for a host application.

#include <cstdint>

// Zero-terminated lists.
extern const int16_t ListeAdjectifs[];
extern const int16_t ListeVerbes[];
extern const int16_t ListeNoms[];
extern const int16_t ListeAdverbes[];
extern const int16_t ListeConjonctions[];
extern const int16_t ListePrepositions[];

// Whether the code is in the zero-terminated list (a null list holds none).
bool EstDansListe(int code, const int16_t* liste);

// The categories compatible with `categorie`: the nouns for 45 and 68, the
// adjectives for 51, the verbs for 151, else the first of the adverbs,
// conjunctions and prepositions that holds it; null when none does.
const int16_t* DonneListeCompatibles(int categorie);

bool EstPreposition(int categorie);
bool EstConjonction(int categorie);
bool EstAdverbe(int categorie);

// Whether `b` may stand for `a` when a reading is chosen by category: 205
// counts as 151 on both sides; equal, or b in the compatible list of a.
bool SontCategoriesCompatibles(int a, int b);

// Whether the value lies in [s, s + longueur), s being `debut` rounded down
// to a multiple of `taille` (no rounding for a block size of 0 or less).
bool EstDansBloc(int32_t valeur, int32_t debut, int32_t longueur, int32_t taille);

// Normalises a query (8-bit, NUL-terminated, in place) before an outside
// lookup: runs of spaces collapsed, the byte 0xA8 removed, the leading
// phrases "type de", "exemples de ", "l'"... stripped in order, cut to 255
// bytes.
void NormaliseRequete(char* texte);
