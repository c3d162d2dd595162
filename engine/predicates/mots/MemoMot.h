#pragma once
// The cache of the memoised word tests: a costly test (one that searches the
// neighbouring readings) asked many times of the same reading keeps its
// answer in the reading's two 8-bit sets, the computed set
// (Mot::ACalculFait, Mot::MetsCalculFait: "ACalcule", "MarqueCalcule") and
// the value set (Mot::AIndicateursOctet, Mot::MetsValeurCalculee:
// "FixeIndicateursOctet"). Each memoised member owns one bit of both: 1, 2, 4
// or 8 here; 16 and 32 are computed by Mot::MetsCategorie whenever the
// category changes (32 is MotEstDeMesure's, VoisinsEtVariantes.h).
//
// The computed bit is set only after the value is written, because the test
// of one member may ask another memoised member, or itself, of a
// neighbouring reading before it is known.

#include <cstdint>

class Mot;

// The answer of `calcul` for the word, computed once per reading and kept in
// bit `bit` (1, 2, 4 or 8; any other value is not cached). False for no
// word.
bool TesteMemorise(const Mot* mot, uint8_t bit, bool (*calcul)(const Mot*));

// The same with the bit and the test fixed, in the callback form of a
// member: `bool MotX(const Mot* m) { return Memorise<4, &CalculeMotX>(m); }`.
template <uint8_t Bit, bool (*Calcul)(const Mot*)>
bool Memorise(const Mot* mot)
{
    static_assert(Bit == 1 || Bit == 2 || Bit == 4 || Bit == 8,
                  "bits 16 and 32 belong to the category's computed values");
    return TesteMemorise(mot, Bit, Calcul);
}
