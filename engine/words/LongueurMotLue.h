#pragma once
// The lexical stage reads words shorter than this many bytes: the lexicon
// holds none longer, and no reading is guessed for a longer unknown one.

#include <cstdint>

inline constexpr std::int32_t kLongueurMotLue = 100;
