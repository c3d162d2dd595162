#pragma once
// The page-layout plug-in's selection suite: the middle of the selected
// text, from which the application's "show the selection" event scrolls.

#include <cstdint>

class IMySelectionSuite {
public:
    static constexpr int kStatutTexte = 0;
    static constexpr int kStatutSansTexte = 1;

    virtual ~IMySelectionSuite() = default;
    // kStatutTexte and the middle index of the selected text; with no text
    // selection kStatutSansTexte and `milieu` unchanged.
    virtual int GetMiddleOfSelection(std::int32_t& milieu) = 0;
};
