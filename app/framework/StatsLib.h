#pragma once
// What a check through the engine framework's function interface found
// besides the sentences (16 bytes, little-endian): whether an attachment
// mention was recorded, and its text. Provided by the caller, filled by the
// framework, which clears it when a check starts.

#include <cstddef>
#include <cstdint>

struct StatsLib {
    // 1 once an attachment mention was recorded. Written by the analysis
    // workers and read while they run: accessed as an atomic byte.
    std::uint8_t mentionTrouvee = 0;
    std::uint8_t reserve[7] = {0, 0, 0, 0, 0, 0, 0};
    // A new[] NUL-terminated Windows-1252 copy of the first mention
    // recorded, or null; the caller frees it through the framework.
    char* mention = nullptr;
};

static_assert(sizeof(StatsLib) == 16);
static_assert(offsetof(StatsLib, mention) == 8);
