#pragma once
// One link of a singly linked Liste: a pointer-sized value and the next link.

struct Cellule {
    void* donnee = nullptr;      // the stored value (integers are stored here too)
    Cellule* suivant = nullptr;  // the next cell, or null at the end

    Cellule() = default;
    Cellule(void* laDonnee, Cellule* leSuivant) : donnee(laDonnee), suivant(leSuivant) {}
};
