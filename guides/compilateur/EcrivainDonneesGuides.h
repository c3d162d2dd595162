#pragma once
// Writes the guides data file "Zaduzodu.04.psi" that DonneesGuides reads:
// the article section (one record per article, each of its descriptions in
// turn), the word automaton of the stored words and the occurrence section
// (record w: the occurrences of word w, the words numbered in UTF-16 order).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "guides/ArticleGuide.h"
#include "guides/Occurrence.h"

struct OccurrenceEcrite {
    uint32_t debut = 0;
    uint32_t fin = 0;
    uint32_t position = 0;
    uint32_t article = 0;
    bool dansTitre = false;
};

// The bytes of the file. `descriptions[i]` are the descriptions of article
// i (a record of several keeps the last when read); `mots` maps each stored
// word (UTF-16, at most 255 units) to its occurrences. Throws
// std::length_error or std::invalid_argument from the writers beyond their
// limits.
std::vector<uint8_t> EcrisDonneesGuides(const std::vector<std::vector<ArticleGuide>>& descriptions,
                                        const std::map<std::u16string, std::vector<OccurrenceEcrite>>& mots);

// Appends a compact integer (bdx::LisEntierCompact's form) to the bytes.
void AjouteEntierCompact(std::vector<uint8_t>& octets, uint64_t valeur);
