#pragma once
// The state of the citations work: the article's state alone.

#include "dictionaries/window/EtatOuvrageHTML.h"

class EtatCitations : public EtatOuvrageHTML {
public:
    EtatCitations() { monTypeDictionnaire = TexoDefs::kCitations; }
    ~EtatCitations() override = default;
};
