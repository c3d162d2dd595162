#pragma once
// The record of a tree walk: built on the walk's stack for every child it
// visits and passed down, it links a node to its governor's record. Nothing
// keeps it beyond the walk.

#include <cstdint>

class SArbre;

struct typLien {
    // The governor's record; null at the root.
    const typLien* monLienParent;
    SArbre* monNoeud;
    // The syntactic function of the node in its governor (0 at the root).
    uint16_t maFonction;
    // The flags of the governor's child entry.
    uint16_t mesDrapeaux;

    // The governor's node; null at the root.
    SArbre* DonneParent() const { return monLienParent != nullptr ? monLienParent->monNoeud : nullptr; }
};
