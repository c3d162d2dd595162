#pragma once
// One detection filed on a word reading: a diagnosed problem with its kind,
// gravity, detection number, indicator, message and references. Records are
// placed in the analysis pool (the pool of the reading) and die with it;
// they have no virtual operation and no destructor work.

#include <cstdint>

#include "engine/lexicon/ObjetSysto.h"

class Liste;

struct typDetection : public ObjetSysto {
    // The kind given by the rule (37 gender agreement, 55 number agreement
    // ...), re-checked by the diagnostics when the message is built.
    uint16_t monType;
    // 0, 1 or 2; 2 is the gravest.
    uint8_t maGravite;
    // A byte of the rule, kept unchanged.
    uint8_t monOctetRegle;
    // 1 to 505: the row of the detection table and of the settings filter.
    uint16_t monNoDetection;
    // Exactly one of 1, 2, 4, 8, 16.
    uint16_t mesIndicateurs;
    // The message, NUL-ended, in the pool; it keeps the context's control
    // bytes (7 and a form code: the next referenced word; 8: the next long
    // text of the references).
    char* monMessage;
    // The words, nodes and long texts that the message refers to, in the
    // order of its control bytes.
    Liste* mesReferences;
    // 117 to 956.
    int32_t maCategorie;
};

static_assert(sizeof(typDetection) == 32, "a detection record takes 32 bytes");
