#pragma once
// The help texts of the prisms: one short French sentence per description
// index (`InfoPrisme::noAide`), shown under the prism tree. Index 0 is no
// text.

#include <cstdint>

// One past the last description index.
constexpr int kNbDescriptionsPrismes = 159;

// The text of a description index (UTF-8); "" for 0, an index without text
// or one outside the table.
const char* DonneDescriptionPrisme(int index);
// The text of a prism's description; "" outside 0-331.
const char* DonneDescriptionDuPrisme(int prisme);
