#pragma once

// The lexical facts of a word that the attachment vetoes ask for every rule
// check, as one set of bits: computed once a word and an analysis (kept in
// the analysis's memo of word facts), else computed on the spot.

#include <cstdint>

#include "engine/parse/MemoFaitsMots.h"
#include "engine/words/Mot.h"

namespace faits_vetos {

// Category 45 and trait 1197.
inline constexpr uint32_t kNom1197 = 1u << 0;
inline constexpr uint32_t kTrait1417 = 1u << 1;
inline constexpr uint32_t kTrait974 = 1u << 2;
// The lexeme of the pronoun «y» or of the subject «y».
inline constexpr uint32_t kLexieY = 1u << 3;
// Lexeme 469 or 467 possible (the lexeme number against the known-lexeme
// table; true without a table).
inline constexpr uint32_t kLexie469Ou467 = 1u << 4;
inline constexpr uint32_t kLexieLa = 1u << 5;
inline constexpr uint32_t kTrait1212 = 1u << 6;
inline constexpr uint32_t kTrait2165Ou2658 = 1u << 7;

// The facts of the word as computed from its lexeme entry and category.
uint32_t CalculeFaits(const Mot* mot);

// The same facts, kept in the current analysis's memo when there is one.
uint32_t CalculeEtGardeFaits(MemoFaitsMots* memo, const Mot* mot);

// The same facts, from the current analysis's memo when there is one (inline:
// asked for every rule check).
inline uint32_t FaitsDuMot(const Mot* mot)
{
    MemoFaitsMots* memo = DonneMemoFaitsMotsCourant();
    uint32_t faits = 0;
    if (memo != nullptr && memo->Cherche(mot, mot->DonneCategorie(), &faits)) return faits;
    return CalculeEtGardeFaits(memo, mot);
}

// The facts kept for the word in the current analysis's memo, false when
// none are (the callers then ask their full test, which computes and keeps
// them): a look-up that calls nothing, for the callers' short tests.
inline bool FaitsGardes(const Mot* mot, uint32_t* faits)
{
    const MemoFaitsMots* memo = DonneMemoFaitsMotsCourant();
    return memo != nullptr && memo->Cherche(mot, mot->DonneCategorie(), faits);
}

}  // namespace faits_vetos
