#pragma once
// One explanation of a correction proposal as the framework copies it (24
// bytes, little-endian): its label and its HTML text (Windows-1252, new[]),
// its code (negative when the explanation does not hold for the proposal),
// its category and its kind. Allocated singly with new.

#include <cstddef>
#include <cstdint>

struct ExplicationLib {
    // The explanation's own text, or the label of its code; "?" appended
    // when it lies beyond the proposal's own explanations.
    char* libelle = nullptr;
    // "\vS" label "\vs", then each distinct text of the following
    // explanations of the same code on a line of its own.
    char* texte = nullptr;
    std::int16_t code = 0;
    std::int16_t categorie = 0;
    // From the kind of the code: 10 → 1, 6 → 2, 9 → 3, every other → 0.
    std::int32_t sorte = 0;
};

static_assert(sizeof(ExplicationLib) == 24);
static_assert(offsetof(ExplicationLib, texte) == 8);
static_assert(offsetof(ExplicationLib, code) == 16);
static_assert(offsetof(ExplicationLib, categorie) == 18);
static_assert(offsetof(ExplicationLib, sorte) == 20);
