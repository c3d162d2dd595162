#pragma once
// The category labels of a word reading, by category code (0 to 211): an
// abbreviation ("n.", "adj.", "v."), a short label ("adv. interr."), a long
// label ("adverbe interrogatif"), and the gender of the long label (1 when it
// is a masculine noun, 0 feminine), which chooses the agreement of the words
// added to it. A category without labels gives null texts. Texts are Mac
// Roman.

#include <cstdint>

inline constexpr int kNbCategoriesEtiquettes = 212;

// The label of a category: longueur 0 the abbreviation, 1 the short label,
// 2 the long label; null for a category without labels or out of range.
const char* DonneEtiquetteCategorie(int categorie, int longueur);
// The gender of the long label (1 masculine, 0 feminine; 0 out of range).
int DonneGenreEtiquetteCategorie(int categorie);
