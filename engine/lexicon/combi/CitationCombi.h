#pragma once
// An example sentence with its highlighted ranges and its source, as the
// citations articles take it.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"

namespace combi2 {

// The source of a sentence ("Combi.03.psi"): kind 1 for a dated, named work,
// 0 otherwise; four texts; the year (0: none) and a second number.
struct SourceCitation {
    unsigned char sorte = 0;
    UniChaine textes[4];
    uint64_t annee = 0;
    uint64_t second = 0;
};

struct CitationCombi {
    std::string texte;                          // 8-bit Mac Roman
    std::vector<std::pair<int, int>> etendues;  // highlighted byte ranges [start, end)
    SourceCitation source;
};

}  // namespace combi2
