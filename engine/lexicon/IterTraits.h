#pragma once
// Walks the trait array of a lexeme record (ended by the entry of code 0),
// reporting every entry of code 1 to 2702 once, in array order; entries of
// higher codes are passed over.

#include <cstdint>

#include "engine/lexicon/RecueilTraits.h"

class IterTraits {
public:
    explicit IterTraits(const TraitLexie* debut) : monCourant(debut) {}
    virtual ~IterTraits() = default;

    // Reports the current entry (its first 16-bit field, its code, its
    // address when asked) and moves on; false without reporting when the
    // cursor is null or at the ending entry.
    virtual bool Suivant(uint16_t& premier, uint16_t& code, const TraitLexie** entree = nullptr);

private:
    const TraitLexie* monCourant;
};
