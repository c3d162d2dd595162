#pragma once
// The underline record of a detection shown in a corrector window: drawn
// through the window of its sentence's corrector once the sentence is
// shown there. It holds in the 24 bytes the controller gives each record.

#include "app/corrector/Souligne.h"

class SouligneCocoa : public Souligne {
public:
    using Souligne::Souligne;
    ~SouligneCocoa() override = default;

    // Draws the word's underline (an empty range at its start for a mark of
    // the sentence), or removes it for kind 0.
    void Redessine() override;
};
