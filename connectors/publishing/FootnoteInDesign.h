#pragma once
// A footnote of a story as a piece of the flat text.

#include "connectors/publishing/ElementInDesign.h"

class FootnoteInDesign : public ElementInDesign {
public:
    FootnoteInDesign() : ElementInDesign(kFootnote) {}

    int monIndexArticle = -1;
};
