#pragma once
// The article at which each guide opens, for the guides' requests without a
// word, the guides items of the menus and the detailed analysis's guides
// command.

#include <cstdint>

// The article of a guide or command number: 2 → 268, 3 → 317, 4 → 498,
// 5 → 619, 6 → 582, 7 → 740, 8 → 672, 9 → 870, 10 → 847, 11 → 753,
// 12 → 935; any other number → 136 (the guides' default article).
int DonneArticleGuideDeCommande(std::uint8_t numero);
