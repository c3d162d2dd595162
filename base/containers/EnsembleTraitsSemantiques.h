#pragma once
// A fixed-size set of semantic trait codes, a plain value copied word by word.
//
// A set speaks of positions 0 to 575: position k stands for the code 1454 + k
// (so a set can hold the codes 1454 to 2029) and is bit k mod 64 (bit 0 the
// least significant) of word 8 - k / 64; the words run from the highest
// positions (word 0: 512-575) to the lowest (word 8: 0-63). The readers of
// the table of ancestors locate a code by the same rule and test single words,
// so the layout is part of the type's contract.
//
// Every operation takes positions, not codes. A position outside 0 to 575 is
// refused: the set is left as it is (and a build that checks contracts,
// base/text/Contrat.h, stops there), instead of writing before word 0.
//
// The constants of the codes under their names here: kPremierTraitSemantique
// is PremierCodeSemantique, kNbTraitsSemantiques is NombreCodesSemantiques.
// The words are `mots` (named mesMots elsewhere).

#include <cstdint>

#include "base/text/Contrat.h"

inline constexpr int kPremierTraitSemantique = 1454;
inline constexpr int kDernierTraitSemantique = 2008;
inline constexpr int kNbTraitsSemantiques = kDernierTraitSemantique - kPremierTraitSemantique + 1;  // 555
// Positions 0 to 575; 555 to 575 (codes 2009 to 2029) lie beyond the last code.
inline constexpr int kNbPositionsTraitsSemantiques = 576;

struct EnsembleTraitsSemantiques {
    uint64_t mots[9];

    // The empty set.
    constexpr EnsembleTraitsSemantiques() : mots{} { Vide(); }

    // The set made by Initialise(v, k): value first, position second.
    constexpr EnsembleTraitsSemantiques(bool v, int k) : mots{} { Initialise(v, k); }

    static constexpr bool PositionValide(int k) { return k >= 0 && k < kNbPositionsTraitsSemantiques; }

    // All nine words to 0.
    constexpr void Vide()
    {
        for (uint64_t& mot : mots) mot = 0;
    }

    // All words to all ones when k > 554, to 0 otherwise; then position k to
    // v. So for k <= 554 the set holds only k (v true) or nothing (v false),
    // and for 555 <= k <= 575 all 576 positions (v true) or all but k.
    constexpr void Initialise(bool v, int k)
    {
        ELVORIN_CONTRAT(PositionValide(k));
        if (!PositionValide(k)) return;
        for (uint64_t& mot : mots) mot = k > kNbTraitsSemantiques - 1 ? ~uint64_t{0} : 0;
        MetsBit(k, v);
    }

    // Position first, value second.
    constexpr void MetsBit(int k, bool v)
    {
        if (v)
            AjouteBit(k);
        else
            EnleveBit(k);
    }

    constexpr void AjouteBit(int k)
    {
        ELVORIN_CONTRAT(PositionValide(k));
        if (!PositionValide(k)) return;
        mots[8 - (k >> 6)] |= uint64_t{1} << (k & 63);
    }

    constexpr void EnleveBit(int k)
    {
        ELVORIN_CONTRAT(PositionValide(k));
        if (!PositionValide(k)) return;
        mots[8 - (k >> 6)] &= ~(uint64_t{1} << (k & 63));
    }

    // Whether position k is in the set; false outside 0 to 575.
    constexpr bool Contient(int k) const { return PositionValide(k) && ((mots[8 - (k >> 6)] >> (k & 63)) & 1) != 0; }

    // A new set whose every word is the OR of the same words of a and b.
    static constexpr EnsembleTraitsSemantiques Union(const EnsembleTraitsSemantiques& a,
                                                     const EnsembleTraitsSemantiques& b)
    {
        EnsembleTraitsSemantiques u;
        for (int i = 0; i < 9; ++i) u.mots[i] = a.mots[i] | b.mots[i];
        return u;
    }
};
