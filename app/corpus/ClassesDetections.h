#pragma once
// The classes of the corrector's detections over sentences, for the corpus
// program: each sentence checked by the corrector, each message of each
// word's current choice counted, with its prism (Affichage::PrismeDeDetection)
// and whether its category is a rule number of the guide-entry table (an
// outline entry with an identifier, or one of the rows 116-135).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct BilanClassesDetections {
    std::int64_t detections = 0;
    std::int64_t prismeZero = 0;  // of prism 0
    std::int64_t horsTable = 0;   // whose category is no rule number of the table
    std::map<int, std::int64_t> categoriesPrismeZero;
    std::map<int, std::int64_t> categoriesHorsTable;
};

// The sentences are UTF-8; the engine must be started.
BilanClassesDetections CompteClassesDetections(const std::vector<std::string>& phrases);
