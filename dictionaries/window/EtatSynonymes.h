#pragma once
// The state of the synonyms work. The sense word is the first of the
// article state's free texts, its form to highlight the second; the display
// of hyponyms and hyperonyms the options 0 and 1.

#include <cstdint>

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatSynonymes : public EtatOuvrageHTML {
public:
    static constexpr int kHyponymes = 0;
    static constexpr int kHyperonymes = 1;

    EtatSynonymes() { monTypeDictionnaire = TexoDefs::kSynonymes; }
    ~EtatSynonymes() override = default;

    UniChaine& TexteSens() { return mesTextes[0]; }
    UniChaine& FormeSurlignee() { return mesTextes[1]; }

    // The word number of the sense word.
    std::int32_t monNoMotSens = 0;
};
