#pragma once
// The built-in descriptions of the lexicon's eight Huffman decoders, in slot
// order (each: the root node, the number of symbols - 1, then the nodes).

#include <cstdint>

inline constexpr int kNbTablesHuff = 8;

// A null entry is a description that this build of the lexicon does not
// have: setting up the decoders then fails.
extern const uint16_t* const kDescriptionsTablesHuff[kNbTablesHuff];
