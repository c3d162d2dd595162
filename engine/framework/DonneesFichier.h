#pragma once
// The text of one corpus file as the index holds it: its bytes followed by a
// NUL byte (owned by the indexer), and their number without the NUL.

#include <cstdint>

namespace bdx {

struct DonneesFichier {
    char* monTexte = nullptr;
    uint64_t maLongueur = 0;
};

}  // namespace bdx
