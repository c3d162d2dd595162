#pragma once
// The options of one check through the engine framework's function
// interface (20 bytes, little-endian), filled by the caller: the framework
// reads the error limit and the mention-only byte.

#include <cstddef>
#include <cstdint>

struct OptionsLib {
    std::uint8_t reserve0 = 0;
    std::uint8_t reserve1 = 0;
    // Sentences with an error after which no further sentence is
    // analysed; -1: no limit.
    std::int16_t limiteErreurs = -1;
    std::int32_t reserve4 = 0;
    std::uint8_t reserve8[3] = {0, 0, 0};
    std::int32_t reserve12 = 3;
    // Non-zero: only the attachment mention is sought, no error is
    // computed.
    std::uint8_t mentionSeule = 0;
};

static_assert(sizeof(OptionsLib) == 20);
static_assert(offsetof(OptionsLib, limiteErreurs) == 2);
static_assert(offsetof(OptionsLib, reserve12) == 12);
static_assert(offsetof(OptionsLib, mentionSeule) == 16);
