#pragma once
// The sources of the fixed readings: for a number 1 to 511, the written form
// (Mac Roman; a bracketed homograph mark may end it) and the category of the
// lexicon reading that the fixed reading copies. For 1 to 369 the lexeme of
// that reading is the known lexeme of the same number; 370 to 511 are the
// readings that the homophone table names by spelling and category, of
// whatever lexeme the lexicon gives them. Numbers without a source have no
// fixed reading. The definition is generated at build time from the lexicon
// compiler's known-lexeme table and the homophone table
// (engine/words/generateur).

#include <cstdint>

struct SourceMotEternel {
    const char* texte;
    uint16_t categorie;
};

// The source of fixed reading n; null for a number without one.
const SourceMotEternel* DonneSourceMotEternel(int n);
// The first fixed reading of that written form (Mac Roman, as the source
// writes it) and category; 0 when none.
int DonneNumeroMotEternel(const char* texte, uint16_t categorie);
