#pragma once
// The abstract side of the selection suite: the request goes to the
// concrete sides of the active selection that carry the suite, in the
// host's order; the first that has a text selection answers. With none,
// no text selection.

#include "hostplugins/publication/HoteMiseEnPage.h"
#include "hostplugins/publication/IMySelectionSuite.h"

class MySelectionSuiteASB : public IMySelectionSuite {
public:
    // The active selection (may be null; outlives this object).
    explicit MySelectionSuiteASB(mise_en_page::ISelectionHote* selection);

    int GetMiddleOfSelection(std::int32_t& milieu) override;

private:
    mise_en_page::ISelectionHote* maSelection;
};
