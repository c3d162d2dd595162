#pragma once
// The repetitions of one word of a shown sentence, asked by the controller
// when it underlines the repetitions of the current word: the word's token
// in, and out whether its occurrences reach its threshold and where each
// occurrence lies.

#include <cstdint>
#include <vector>

class Affichage;

struct sRepetitionsMot {
    // One occurrence found: its sentence and its tokens.
    struct sOccurrence {
        Affichage* monAffichage = nullptr;
        std::int16_t monPremierJeton = 0;
        std::int16_t monDernierJeton = 0;
    };

    std::int16_t monJeton = -1;
    // The occurrences reached the word's threshold.
    std::uint8_t estRepete = 0;
    std::vector<sOccurrence> mesOccurrences;
};
