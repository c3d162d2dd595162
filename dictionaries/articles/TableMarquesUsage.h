#pragma once
// The usage marks of the dictionaries: for each mark code 0 to 150 the
// lexicon stores, its label, adjective, abbreviation, explanation and the
// rule of the language-guide article that explains it; the kind of a code;
// and the mark record an article shows for a code.
//
// The labels and adjectives are the lexicon's (engine/lexicon/
// TablesDefinitions.h); this table adds the three other columns. Texts are
// Mac Roman, as stored; CreeMarque decodes them.

#include <cstdint>

#include "dictionaries/articles/Marque.h"

// One row: the label (null for the end row), the adjective ("" when it has
// none), the abbreviation ("" when the label serves), the explanation ("" for
// none) and the guide rule.
struct LigneMarqueUsage {
    const char* libelle;
    const char* adjectif;
    const char* abreviation;
    const char* explication;
    uint16_t regleGuide;
};

// Rows 0 to 150, then the end row whose texts are all null.
inline constexpr int kNbLignesMarquesUsage = 151;
const LigneMarqueUsage* DonneTableMarquesUsage();

// The kind of a code (Marque's type): 1 domain (0 to 87), 3 very familiar
// (102, 103, 117, 128, 129), 2 usage (the other codes 88 to 148), 4 the
// joiner "ou" (150); 0 for 149, above 150 and below 0.
uint8_t DonneTypeMarque(int code);
// The mark of a code: its kind, label, abbreviation (the label when the
// column is empty), explanation, the title of its guide article (the
// installed guides; empty without) and the link to that article, which
// names the label for a domain. A code outside 0 to 150 gives a mark of no
// kind with empty texts.
Marque CreeMarque(int code);
// The raw columns of a code, as stored; outside 0 to 150 the end row's
// (null texts, rule 0).
const char* LibelleMarque(int code);
const char* AbreviationMarque(int code);
const char* ExplicationMarque(int code);
uint16_t RegleGuideMarque(int code);
const char* AdjectifMarque(int code);
