#pragma once
// The options of the approximate searches of the word automaton
// (AutomateAcycliqueMin), passed by value: the comparison flags, then the
// edit budgets.
//
// Flags (low bits; the higher ones belong to the searches that own the
// automaton and are ignored by it):
//   0x02 letters compare without accents, 0x04 without case, 0x08 blanks
//   and punctuation compare normalised, 0x10 a non-letter of the word may be
//   passed over without a pattern character.
// Budgets: nbSuppressionsPermises (up to: a pattern character left out; its
// use clears nbAjoutsPermis), nbLettresAjoutees (exactly: a word character of
// any kind passed over), nbAjoutsPermis (up to: a word character passed
// over; its use clears nbSuppressionsPermises), nbConsonnesAjoutees and
// nbVoyellesAjoutees (exactly: a consonant, a vowel passed over; the vowel
// budget is also given beside the options by the callers).

#include <cstdint>

namespace bdx {

struct OptionsAutomate {
    static constexpr uint32_t kSansAccents = 0x02;
    static constexpr uint32_t kSansCasse = 0x04;
    static constexpr uint32_t kBlancsEtPonctNormalises = 0x08;
    static constexpr uint32_t kNonLettresFacultatives = 0x10;

    uint32_t drapeaux = 0;
    uint8_t nbSuppressionsPermises = 0;
    uint8_t nbLettresAjoutees = 0;
    uint8_t nbAjoutsPermis = 0;
    uint8_t nbConsonnesAjoutees = 0;
    uint8_t nbVoyellesAjoutees = 0;
};

}  // namespace bdx
