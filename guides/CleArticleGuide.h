#pragma once
// One article of the guides: its key and the two codes under which the
// corrector's detection filters class the detections of its rules.

#include <cstdint>

struct CleArticleGuide {
    // The name of the article's HTML file without ".html".
    const char* cle;
    // First detection-filter category (0: none, else 74-126).
    uint16_t maCategorieFiltre;
    // Second detection-filter category (0: none, else 129-161).
    uint16_t maCategorieFiltreAutre;

    const char* DonneCle() const { return cle; }
    uint16_t DonneCategorieFiltre() const { return maCategorieFiltre; }
    uint16_t DonneCategorieFiltreAutre() const { return maCategorieFiltreAutre; }
};
