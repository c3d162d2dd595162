#include "engine/lexicon/DescriptionsHuff.h"

// The code trees are generated from the lexicon's data together with its
// data files; until they are compiled in, no description is available.
const uint16_t* const kDescriptionsTablesHuff[kNbTablesHuff] = {nullptr, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr, nullptr, nullptr};
