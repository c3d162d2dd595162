#pragma once
// Doubly linked list: a Liste whose cells (CelluleD) also link back, so a
// cell can be removed or moved without walking to its predecessor.

#include "base/containers/CelluleD.h"
#include "base/containers/Liste.h"

class ListeD : public Liste {
public:
    ListeD() = default;
    explicit ListeD(Tas* tas) : Liste(tas) {}
    explicit ListeD(void* valeur);
    ListeD(void* premiere, void* seconde);
    ListeD(const ListeD& autre);
    ListeD(const ListeD& autre, Tas* tas);
    ListeD& operator=(const ListeD& autre) = default;  // through the virtual insertion
    ~ListeD() override;

    Cellule* InsereCellule(Cellule* prec, void* valeur, Cellule* suiv) override;
    Cellule* EnleveCellule(Cellule* prec, Cellule* cellule) override;
    void AjouteCelluleFin(Cellule* cellule) override;
    void TransfereCellule(Cellule* prec, Cellule* cellule, Liste* autre) override;
    using Liste::EnleveCellule;
    using Liste::TransfereCellule;

    // Removes the cell, using its own back link.
    Cellule* EnleveCellule(Cellule* cellule);
    // Courant = Fin, removed; its value, or -1 when empty.
    void* EnleveDernier();
    // Moves the cell to the end of the other list.
    void TransfereCellule(Cellule* cellule, Liste* autre);

    // Sorts by moving cells, not values: cells keep their values.
    void TrieRapide(Comparaison comparaison);
    void Fusionne(Liste& autre, Comparaison comparaison);
};
