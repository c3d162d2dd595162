#pragma once
// The state of a work that shows a list of words: four option flags whose
// meaning the derived class gives, the sort of the list and its selection.

#include <cstdint>

#include "dictionaries/window/EtatAbstrait.h"

class EtatOuvrageListe : public EtatAbstrait {
public:
    static constexpr int kNbOptions = 4;

    EtatOuvrageListe() = default;
    ~EtatOuvrageListe() override = default;

    // The options of the work (the derived class names them).
    bool mesOptions[kNbOptions] = {false, false, false, false};
    // The sort column and direction of the result list.
    std::uint8_t maColonneTri = 0;
    std::uint8_t monSensTri = 0;
    // The selected line; when it is 0 and monNoMotSelection is above 0, the
    // tab selects the line of that word instead.
    std::int32_t monIndexSelection = 0;
    std::int32_t monNoMotSelection = 0;
};
