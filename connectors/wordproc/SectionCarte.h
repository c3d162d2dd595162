#pragma once
// A section of the document as the later agent's map walks them: its index
// (from 1), its text range, and whether it is protected in a form document.

#include <cstdint>

struct SectionCarte {
    int32_t noSection = 1;
    int32_t debut = 0, fin = 0;
    int32_t longueur = 0;
    bool protegee = false;
};
