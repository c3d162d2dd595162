#pragma once
// Equivalence of relation condition codes: whether a listed code of a
// construction satisfies the code that a caller asks for under a relation.

#include <cstdint>

// True when the listed code satisfies the wanted one under relation `rel`
// (0 to 15); `nombre` is the caller's count (the list searches pass the
// relation again).
bool CodesCompatibles(uint16_t voulu, uint16_t liste, int rel, int nombre);
