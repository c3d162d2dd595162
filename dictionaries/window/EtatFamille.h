#pragma once
// The state of the word-family work: the list's state alone.

#include "dictionaries/window/EtatOuvrageListe.h"

class EtatFamille : public EtatOuvrageListe {
public:
    EtatFamille() { monTypeDictionnaire = TexoDefs::kFamille; }
    ~EtatFamille() override = default;
};
