#pragma once
// A text box of the box-chain layout program's document: its spread, its
// place in the spread and among all the document's text boxes (from 1),
// and the length of its story's text. The first box of a chain stands for
// the chain's story in the flat text.

#include <cstdint>

struct BoiteQuark {
    int monIndexPlanche = 0;
    int monIndexDansPlanche = 0;
    int monIndexBoite = 0;
    std::int32_t maLongueur = 0;
};
