#pragma once
// The prism under which the corrector's inspection of the words classes a
// reading of a given word category (its word-category views: nouns, verbs,
// adjectives...). The categories that are never classed (5, 6, 10, 12-17,
// 35, 36, 45, 51, 53-59, 70, 143, 170) have none; the prisms of the others
// are not in this lexicon's data yet, so every category answers none (0)
// and the word-category views stay empty rather than guess.

#include <cstdint>

constexpr std::uint16_t DonnePrismeCategorie(int /*categorie*/)
{
    return 0;
}
