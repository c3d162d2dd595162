#pragma once
// The relations of the synonyms articles: code 0 "synant" (lexicon byte 0),
// code 1 "hyponyme" (byte 6), code 2 "hyperonyme" (byte 7). The name is the
// type of a level's element.

#include <cstdint>

#include "base/text/UniChaine.h"

class TableRelationsSyn {
public:
    static constexpr int kNbRelations = 3;

    // The code of a lexicon relation byte: 6 gives 1, 7 gives 2, any other
    // byte 0.
    static uint8_t CodeDepuisOctet(uint8_t octet);
    // The name of a code; empty outside 0 to 2.
    static const UniChaine& Nom(int code);
};
