#pragma once
// The values with which a message of the data catalogues is raised as a
// detection: the detection type, gravity (0-2), number (1-505), category
// (117-956), flags (1, 2, 4, 8 or 16) and the rule's extra byte. The
// catalogue generator checks them at build time.

#include <cstdint>

struct ValeursDetection {
    uint16_t type;
    uint8_t gravite;
    uint16_t numero;
    int32_t categorie;
    uint16_t drapeaux;
    uint8_t extra;
};
