#pragma once
// The state of the antonyms work: the article's state, then the disclosure
// and the arrow positions of the synonyms tab, the sense word, its number
// and its form to highlight.

#include <cstdint>

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatAntonymes : public EtatOuvrageHTML {
public:
    EtatAntonymes() { monTypeDictionnaire = TexoDefs::kAntonymes; }
    ~EtatAntonymes() override = default;

    bool estDevoileurFermeAntonymes = false;
    UniChaine mesPositionsFlechesAntonymes;
    UniChaine monTexteSens;
    std::int32_t monNoMotSens = 0;
    UniChaine maFormeSurlignee;
};
