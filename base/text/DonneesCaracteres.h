#pragma once
// The built-in character data block of UniCaractere, generated at build time
// from the Unicode Character Database (base/text/generateur).
//
// Layout (16-bit fields little-endian): the number of records as a compact
// integer; the records, 9 bytes each (unit, lower case, upper case,
// unaccented form, category); the equivalence table in the table-file form;
// the word separators (a compact count, then the units).

#include <cstddef>

extern const unsigned char kDonneesCaracteres[];
extern const std::size_t kTailleDonneesCaracteres;
