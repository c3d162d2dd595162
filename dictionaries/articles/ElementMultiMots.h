#pragma once
// One item of the multi-word results: a word, a synonym, a locution, a
// definition, a cooccurrence or an example sentence, with the link
// identifier that opens it and the spans of its text to highlight or mask.
//
// Elements are kept in sets ordered by PrecedeElement: the text first (in
// the user's localized, case-insensitive order, so that two texts differing
// only by case are the same place), then the long category label, the kind,
// the relation and, for the kinds that name a word (0 to 2, above 8), the
// lexeme number. Kinds 3 to 8 (locutions, definitions, cooccurrences) are
// one item whatever lexeme they were met through.

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <utility>

#include "base/text/UniChaine.h"

namespace multimots {

struct Element {
    // Kinds: 1 word, 2 synonym, 3 locution, 4 faulty locution, 5 definition
    // of a word or example sentence, 6 definition of a locution,
    // 7 definition of a faulty locution, 8 cooccurrence.
    std::uint8_t monType = 0;
    // Relation: 0 none, 1 synonym, 2 hypernym, 3 hyponym, 4 antonym.
    std::uint8_t monSousType = 0;
    UniChaine maChaine;
    UniChaine maCategorieLongue;
    UniChaine maCategorieCourte;
    UniChaine monId;
    std::uint32_t monNoLexie = 0;
    std::int32_t maPriorite = 2;
    // (start, length) in UTF-16 units of maChaine -> 0 highlight, 1 mask.
    std::map<std::pair<std::int32_t, std::int32_t>, std::uint8_t> mesSurlignements;
    UniChaine monAuteur;
    UniChaine monOeuvre;
    UniChaine monUrl;
};

// The order of every set of elements (see the file's comment).
bool PrecedeElement(const Element& a, const Element& b);
// The same item: kind, relation, texts and long labels exactly equal, and
// the same lexeme or a kind from 3 to 8.
bool ElementsEquivalents(const Element& a, const Element& b);

struct OrdreElements {
    bool operator()(const Element& a, const Element& b) const { return PrecedeElement(a, b); }
};
using EnsembleElements = std::set<Element, OrdreElements>;

// The debugging dump: Element(kind,text,[label,]lexeme).
std::ostream& operator<<(std::ostream& flux, const Element& element);

}  // namespace multimots
