#pragma once
// A story of the drawing as a piece of the flat text: its index (from 1)
// and its number of characters.

#include <cstdint>

struct ElementIllustrator {
    int monIndexArticle = 0;
    std::int32_t maLongueur = 0;
};
