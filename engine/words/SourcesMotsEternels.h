#pragma once
// The sources of the fixed readings: for a number 1 to 369, the written form
// (Mac Roman; a bracketed homograph mark may end it) and the category of the
// lexicon reading that the fixed reading copies. The lexeme of that reading
// is the known lexeme of the same number. Numbers without a source have no
// fixed reading. The definition is generated at build time from the
// lexicon compiler's known-lexeme table (engine/words/generateur).

#include <cstdint>

struct SourceMotEternel {
    const char* texte;
    uint16_t categorie;
};

// The source of fixed reading n; null for a number without one.
const SourceMotEternel* DonneSourceMotEternel(int n);
