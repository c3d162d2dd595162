#pragma once
// One node of a parse tree as the display's detection filter sees it: its
// place in the tree and, once the tree's statistics are computed, its rank
// and its neighbours in reading order. Owned by its ListeNoeudsFiltre.

#include <cstdint>

class CellulePhrase;
class SArbre;

struct typNoeudFiltre {
    // The sentence cell of the tree (texts and token records).
    CellulePhrase* maCellule = nullptr;
    SArbre* monNoeud = nullptr;
    // Null for the root.
    SArbre* monParent = nullptr;
    // The nodes of the previous and next entries in sorted order that are
    // not coordinations; null when none.
    SArbre* monPrecedent = nullptr;
    SArbre* monSuivant = nullptr;
    // Position in sorted order from 0, and that position divided by the
    // number of entries.
    int32_t monRang = 0;
    float monRangRelatif = 0.0f;
    // The syntactic function of the node in its parent, and of the parent
    // in its own parent (0 at the root and for the root's children).
    uint16_t maFonction = 0;
    uint16_t maFonctionParent = 0;
    // maFonction of the previous and next non-coordination entries (0 when
    // none).
    uint16_t maFonctionPrecedent = 0;
    uint16_t maFonctionSuivant = 0;
    // The order in which the entries were made, from 0: the last key of
    // their sort.
    int32_t monOrdreCreation = 0;
};
