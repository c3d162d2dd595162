#pragma once
// The text side of the selection suite: the middle of the text target's
// range, (start + end) / 2 in whole numbers; a caret (start = end) gives
// its position. A target without a valid range (or none) has no text
// selection.

#include "hostplugins/publication/HoteMiseEnPage.h"
#include "hostplugins/publication/IMySelectionSuite.h"

class MySelectionSuiteCSB : public IMySelectionSuite {
public:
    // The selection's text target (may be null; outlives this object).
    explicit MySelectionSuiteCSB(const mise_en_page::ITextTarget* cible);

    int GetMiddleOfSelection(std::int32_t& milieu) override;

private:
    const mise_en_page::ITextTarget* maCible;
};
