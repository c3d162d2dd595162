#pragma once
// One result of the multi-word search: the combination text with the query
// words tagged, the record number, the query words present and one example
// sentence with its ranges and sources.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"

class Mot;

namespace combi2 {

struct ResultatMultiMots {
    UniChaine texte;
    int32_t noCombi = 0;
    std::vector<Mot*> motsPresents;
    std::string exemple;  // 8-bit
    std::vector<std::pair<int, int>> etendues;
    UniChaine sources[3];
};

}  // namespace combi2
