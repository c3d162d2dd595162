#pragma once
// One entry of the guide-entry table: a rule of the outline of the guides.

#include <cstdint>

struct EntreeGuide {
    // The rule identifier of the entry (0 for the rows without one).
    uint16_t idUnique;
    // The index of the entry's article in TableArticlesGuides.
    uint16_t noArticle;
    // The outline title, Mac Roman; a leading "<I" marks a title shown in
    // italics, "?" a row that the outline does not show.
    const char* titre;
    // The rule number of the entry's section (0 for the guide roots and the
    // rows outside the outline).
    uint16_t noParent;

    uint16_t DonneIdUnique() const { return idUnique; }
    uint16_t DonneNoArticle() const { return noArticle; }
    const char* DonneTitre() const { return titre; }
    uint16_t DonneNoParent() const { return noParent; }
};
