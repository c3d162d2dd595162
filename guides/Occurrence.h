#pragma once
// One occurrence of a word of the guides' full-text index in an article, and
// the ordered set of the occurrences of an article (by position, then start,
// then end; an occurrence equal on the three is not added again).

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

struct Occurrence {
    std::string monMotTape;    // the search word that found it
    std::string monMotTrouve;  // the stored word
    uint32_t monDebut = 0;     // byte offset in the article's HTML file
    uint32_t maFin = 0;        // just after it
    uint32_t maPosition = 0;   // ordinal of the word in the article's text
    uint32_t monArticle = 0;
    bool estDansTitre = false;
};

struct OrdreOccurrences {
    bool operator()(const Occurrence& a, const Occurrence& b) const
    {
        return std::tie(a.maPosition, a.monDebut, a.maFin) < std::tie(b.maPosition, b.monDebut, b.maFin);
    }
};

using EnsembleOccurrences = std::set<Occurrence, OrdreOccurrences>;
