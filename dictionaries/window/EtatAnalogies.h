#pragma once
// The state of the analogies work.

#include "dictionaries/window/EtatOuvrageListe.h"

class EtatAnalogies : public EtatOuvrageListe {
public:
    // The option of the proper names (onomastics), by its place in
    // mesOptions.
    static constexpr int kOnomastique = 0;

    EtatAnalogies() { monTypeDictionnaire = TexoDefs::kAnalogies; }
    ~EtatAnalogies() override = default;
};
