#pragma once
// A story of the layout program's document as a piece of the flat text.

#include "connectors/publishing/ElementInDesign.h"

class StoryInDesign : public ElementInDesign {
public:
    StoryInDesign() : ElementInDesign(kStory) {}
};
