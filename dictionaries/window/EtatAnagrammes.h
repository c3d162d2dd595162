#pragma once
// The state of the anagrams work.

#include "dictionaries/window/EtatOuvrageListe.h"

class EtatAnagrammes : public EtatOuvrageListe {
public:
    // The options, by their place in mesOptions.
    static constexpr int kAjouteLettres = 0;
    static constexpr int kEnleveLettres = 1;
    static constexpr int kPonctuation = 2;
    static constexpr int kNomsPropres = 3;

    EtatAnagrammes() { monTypeDictionnaire = TexoDefs::kAnagrammes; }
    ~EtatAnagrammes() override = default;
};
