#pragma once
// Texts built from a word reading: the word that follows the first word of a
// locution, the article of a proper noun, and the labels of a reading's
// traits taken one after the other. The texts are 8-bit Mac Roman; the
// constant ones are the program's own, the others live in the reading's
// pool.

#include <cstdint>

class Mot;

// The word that follows the first word of a locution of the reading's
// category (2 "-", 10 " si", 12 and 13 " à", 14, 15 and 54 to 59 " de", 16
// " où", 17 " que"); null for another category, for a reading whose lexicon
// byte D is set, and for one with trait 59.
const char* DonneSuiteLocution(const Mot* mot);

// The article of a proper noun (category 68): "Le " with trait 2138 or 2140,
// "La " with 2141 or 2142, "Les " with 2139, in that order; "-" for
// category 3; null otherwise, and on the same two conditions as
// DonneSuiteLocution.
const char* DonneArticleNomPropre(const Mot* mot);

// Walks the trait codes from premier to dernier; the codes that the reading
// has are counted in `compteur`, and the one with which the count reaches
// `voulu` is answered: `voulu` is incremented and the answer is the label of
// a usage trait (347, 349 to 353, 358, 359, 363 to 365) or the default text
// of any other trait. Null when the range ends first (or the reading has no
// text for the trait).
const char* DonneEtiquetteTraitSuivante(Mot* mot, uint16_t premier, uint16_t dernier, int32_t& voulu,
                                        int32_t& compteur);
