#pragma once
// One link of a doubly linked ListeD: a Cellule with a back link.

#include "base/containers/Cellule.h"

struct CelluleD : Cellule {
    CelluleD* precedent = nullptr;  // the previous cell, or null at the head

    CelluleD() = default;
    CelluleD(CelluleD* lePrecedent, void* laDonnee, Cellule* leSuivant)
        : Cellule(laDonnee, leSuivant), precedent(lePrecedent)
    {}
};
