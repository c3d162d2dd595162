#pragma once
// The frame that a tree walk builds on its stack for each node it enters and
// hands to its callbacks: through the previous frames a callback sees the
// path from the node up to the root. A frame must not be kept after the
// callback returns.

#include <cstdint>

class SArbre;

struct typCadreNoeud {
    const typCadreNoeud* monPrecedent;  // toward the root; null at the root
    SArbre* monNoeud;
    uint16_t maFonction;   // function of the link that led here (0 at the root)
    uint16_t mesDrapeaux;  // entry flags of that link

    // The root frame of the chain.
    const typCadreNoeud* DonneRacine() const
    {
        const typCadreNoeud* c = this;
        while (c->monPrecedent != nullptr) c = c->monPrecedent;
        return c;
    }
};
