#pragma once
// One article of the guides data file: its HTML file, title, summary, where
// its body begins in the file and the rule identifiers it explains.

#include <cstdint>
#include <string>
#include <vector>

struct ArticleGuide {
    std::string monNomFichier;  // UTF-8, in the folder "Grammaire"
    std::string monTitre;       // UTF-8
    std::string monResume;      // UTF-8
    uint32_t monDebutTexte = 0;
    std::vector<uint16_t> mesRegles;
};
