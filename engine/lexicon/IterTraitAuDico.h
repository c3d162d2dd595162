#pragma once
// Reads a trait list of the condition table: u16 words, big-endian, ended by
// 0; bits 0 to 13 hold a lexical trait code, bit 14 asks for the weight
// factor 12 (out of 128) when the trait is found.

#include <cstdint>

#include "engine/lexicon/TablesCooc.h"
#include "engine/lexicon/typCondCooc.h"

class IterTraitAuDico {
public:
    // The list at the condition's value (0: none).
    explicit IterTraitAuDico(const typCondCooc& condition);

    // The next trait as a sorte-5 record: code = the trait, value 12 when
    // the weight factor is asked, else 0. False at the end.
    bool Suivant(typCondCooc& condition);

private:
    CurseurCooc maPosition;
    uint8_t maSorte = 5;
};
