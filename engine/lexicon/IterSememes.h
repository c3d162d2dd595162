#pragma once
// Walks the sememe array of a lexeme record (ended by the sememe of trait 0).

#include <cstdint>

#include "engine/lexicon/RecueilTraits.h"

class IterSememes {
public:
    explicit IterSememes(const SememeLexie* debut) : monCourant(debut) {}
    virtual ~IterSememes() = default;

    // Reports the current sememe (class, trait, address when asked), moves
    // on and answers whether the reported trait is a semantic trait (1454 to
    // 2008); false without reporting when the cursor is null or at the
    // ending sememe.
    virtual bool Suivant(int16_t& classe, uint16_t& trait, const SememeLexie** entree = nullptr);

private:
    const SememeLexie* monCourant;
};
