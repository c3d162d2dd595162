#pragma once
// The expanded message of one detection of a word, as the display reads it.
// Records live in the pool the caller gives and die with it.

#include <cstdint>

struct typMessageDetection {
    // Plain text with style markers (byte 11 and a letter), its first letter
    // in capitals, ending with byte 13.
    char* monTexte;
    // A text taken from the word's trait values for a few detection numbers;
    // null for none.
    char* monTexteComplementaire;
    // The message id: the detection number, or one of its variants 1 to 13
    // (1 masculine, 2 feminine, 3 singular, 4 plural, 5 to 8 gender and
    // number together, 9 infinitive, 10 past participle, 11 to 13 persons).
    uint16_t monNoMessage;
    // The detection's category code (117 to 956).
    uint16_t maCategorie;
    // 0 an alert, 1 a minor error, 2 an error.
    uint16_t maGravite;
    // The detection's flags (1, 2, 4, 8 or 16).
    uint16_t mesDrapeaux;
    // Bit 0: the word carries its special mark; bit 1: asked by the caller
    // (a partial analysis).
    uint16_t mesIndicateurs;
};
