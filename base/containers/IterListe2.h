#pragma once
// Iterator over a Liste that can remove, replace or move the cell it last
// returned. An optional bound limits it to the cells at positions first to
// last (counted from 1).

#include <cstdint>

class Liste;
struct Cellule;

class IterListe2 {
public:
    explicit IterListe2(Liste* liste);
    // Placed so that the next cell returned is the one at the first position.
    IterListe2(Liste* liste, int premierePosition);
    // The same, stopping after the last position.
    IterListe2(Liste* liste, int premierePosition, int dernierePosition);
    virtual ~IterListe2();

    // The next value; false at the end (or past the bound).
    virtual bool Suivant(void** valeur);
    // The same giving the low 32 bits of the value.
    virtual bool Suivant(int* valeur);
    // Removes the current cell; the cursor goes back to the previous one.
    virtual void EnleveCourant();
    virtual Cellule* DonneCelluleCourante() const;
    virtual Cellule* DonneCellulePrecedente() const;
    virtual void RemplaceCourant(void* valeur);
    // Moves the current cell to the end of the other list.
    virtual void TransfereCourant(Liste* autre);

private:
    void Place(int premierePosition);
    // The predecessor of the current cell, which after a removal is no longer
    // the remembered previous cell.
    Cellule* PrecedentDuCourant() const;

    Cellule* maProchaine = nullptr;
    Cellule* maPrecedente = nullptr;
    Cellule* maCourante = nullptr;
    Liste* maListe = nullptr;
    uint32_t maPosition = 0;
    uint32_t maDernierePosition = 0;
    bool monBorne = false;
};
