#pragma once
// The state of the pattern search with joker characters.

#include "dictionaries/window/EtatOuvrageListe.h"

class EtatJokers : public EtatOuvrageListe {
public:
    // The options, by their place in mesOptions (the fourth is unused).
    static constexpr int kAccents = 0;
    static constexpr int kFormesFlechies = 1;
    static constexpr int kPonctuation = 2;

    EtatJokers() { monTypeDictionnaire = TexoDefs::kJokers; }
    ~EtatJokers() override = default;
};
