#pragma once
// Equivalence of relation condition codes: whether a listed code of a
// construction satisfies the code that a caller asks for under a relation;
// and the bit test of a mood-government code mask.

#include <cstdint>

// True when the listed code satisfies the wanted one under relation `rel`
// (0 to 15); `nombre` is the caller's count (the list searches pass the
// relation again).
bool CodesCompatibles(uint16_t voulu, uint16_t liste, int rel, int nombre);

// Whether the bit of `code` is set in `masque`: codes 2334 to 2365 are bits
// 0 to 31, the shift taken modulo 32 (CodeCoocCompatible is
// CodesCompatibles above).
bool ABitDeCode(uint32_t masque, uint16_t code);
