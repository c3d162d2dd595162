#pragma once
// One result of the multi-word search: the item it is about (one element in
// practice, the key the search grouped it under), how many distinct query
// words it brings together, and where those words were found, one list per
// (list kind, relation) pair in the order the search made them.

#include <cstdint>
#include <ostream>
#include <vector>

#include "dictionaries/articles/ElementMultiMots.h"

namespace multimots {

struct ListeMultiMots {
    // List kinds: 1 word, 2 definitions, 3 locutions, 4 synonyms,
    // 5 analogies, 6 cooccurrences.
    std::uint8_t monType = 0;
    std::uint8_t monSousType = 0;  // relation, as Element's
    EnsembleElements mesElements;
};

struct ResultatMultiMots {
    // Distinct, non-overlapping query words brought together; 0 for a result
    // that only names a word.
    std::uint32_t maCardinalite = 0;
    EnsembleElements mesElements;
    std::vector<ListeMultiMots> mesListes;
};

// ListeMultiMots(kind {elements}) and ResultatMultiMots({elements}, lists).
std::ostream& operator<<(std::ostream& flux, const ListeMultiMots& liste);
std::ostream& operator<<(std::ostream& flux, const ResultatMultiMots& resultat);

}  // namespace multimots
