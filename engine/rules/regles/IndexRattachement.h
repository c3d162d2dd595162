#pragma once
// The entry of the attachment table that a dependant category reads: the
// category classes 632-655 use entries 0-23, the word categories 1-151
// entries 17-167 (so entries 17-23 are shared by classes 649-655 and
// categories 1-7), the node categories 343-469 entries 168-294. Every other
// code, the classes 576-631 among them, lands on entry 295, which holds no
// predicate: no code ever reads outside the table. Header-only, so that the
// table's generator computes the same entries as the engine.

#include <cstdint>

inline constexpr int kNbEntreesRattachement = 296;
// The entry of every code without one of its own; never filled.
inline constexpr int kEntreeRattachementVide = 295;

constexpr int IndexRattachement(uint16_t code)
{
    if (code >= 632 && code <= 655) return code - 632;
    if (code >= 1 && code <= 151) return code + 16;
    if (code >= 343 && code <= 469) return code - 175;
    return kEntreeRattachementVide;
}
