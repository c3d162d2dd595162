#pragma once
// A copy of the root-to-node path of a tree walk as links (MaillonParcours):
// the frames of a walk live only while its callback runs, a copy lives as
// long as its owner. The parent chain of the last link points into the copy
// itself, so the copy must not be moved while a link of it is in use.

#include <cstdint>
#include <vector>

#include "engine/parse/RequetesNoeud.h"

class SArbre;
struct typCadreNoeud;

class CheminParcours {
public:
    CheminParcours() = default;
    // The path from the root frame down to `cadre` (empty for null).
    explicit CheminParcours(const typCadreNoeud* cadre);
    // The path from the root link down to `lien` (empty for null).
    explicit CheminParcours(const MaillonParcours* lien);
    CheminParcours(const CheminParcours& autre);
    CheminParcours& operator=(const CheminParcours& autre);

    // One more link below the last one (the root link when empty).
    void Empile(SArbre* noeud, uint16_t fonction, uint16_t drapeaux);
    void Depile();

    // The last link, with its parents; null when empty.
    const MaillonParcours* DonneMaillon() const { return mesMaillons.empty() ? nullptr : &mesMaillons.back(); }
    bool EstVide() const { return mesMaillons.empty(); }
    int DonneLongueur() const { return static_cast<int>(mesMaillons.size()); }

private:
    void Relie();

    std::vector<MaillonParcours> mesMaillons;
};

// The path that the walks from the root of `lien`'s path hand for `cible`
// (the node first, then every child whose entry lacks 0x100, in entry
// order), copied into `chemin`. A coordination stands for the conjunct its
// walk is inside: a conjunct, and what lies below it, are reached through a
// link of the coordination's function and flags whose node is the conjunct
// itself (a copy keeps no focus); the other children of a coordination
// follow, the marked ones left out as in its walks. The coordination itself
// is found with its own link. False, with `chemin` empty, when the node is
// not in the tree (or either argument is null).
bool ChercheChemin(SArbre* cible, const MaillonParcours* lien, CheminParcours* chemin);
