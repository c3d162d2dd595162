#pragma once
// The state of the word-history work: the article's state alone.

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatHistorique : public EtatOuvrageHTML {
public:
    EtatHistorique() { monTypeDictionnaire = TexoDefs::kHistorique; }
    ~EtatHistorique() override = default;
};
