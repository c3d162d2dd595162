#pragma once
// One reading of a word as the framework's word queries give it (32 bytes,
// little-endian), in the word-query pool, which owns it and its texts.

#include <cstddef>
#include <cstdint>

struct LectureLib {
    // The lexeme's text and the reading's own (or, for a related entry, its
    // text twice).
    const char* texteA = nullptr;
    const char* texteB = nullptr;
    void* reserve = nullptr;
    // The reading's lexeme number.
    std::int32_t numero = 0;
    // 1 + the reading's index in the word-query state's table of readings;
    // 0 for none.
    std::int32_t poignee = 0;
};

static_assert(sizeof(LectureLib) == 32);
static_assert(offsetof(LectureLib, numero) == 24);
static_assert(offsetof(LectureLib, poignee) == 28);
