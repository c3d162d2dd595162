#pragma once
// Tests on codes that the cooccurrence checks and the settings-gated rules
// share, which read no word: the known-lexeme index of a lexeme number, the
// tolerated person agreements, the category pairs that may form a
// cooccurrence.

#include <cstdint>

// The index i from 9 to 78 of the known-lexeme table whose entry is the
// lexeme number (the first from 9 upward), -1 when none is; lexeme number 0
// (an unused entry) never matches.
int IndexLexieConnue(int32_t noLexie);

// Whether a person agreement is tolerated between two (persons, number)
// pairs: never for identical pairs; only when x is 4, y is 1 and the first
// number mask is 1; then the first persons mask has bit 1 when the second
// has bit 4, or has bit 2 with number 1.
bool AccordPersonneTolere(uint8_t personnes1, uint8_t personnes2, uint8_t nombre1, uint8_t nombre2, uint8_t x,
                          uint8_t y);

// Whether a base node of the first category and a collocate of the second
// may form a cooccurrence (not symmetric): 45 with 45, 51, 68, 73, 208, 390,
// 391, 405, 407, 437, 420, 424; 51 with 391, 405, 407, 437, 390, 420; 68
// with 51, 208, 405, 407, 391; 1 with 391; 73 with 405.
bool CategoriesCompatiblesPourCooccurrence(uint16_t base, uint16_t collocatif);
