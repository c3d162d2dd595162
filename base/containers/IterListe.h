#pragma once
// A plain cursor over a Liste, placed on its first or last cell. The first
// step reads the cell the cursor was placed on.

class Liste;
struct Cellule;

class IterListe {
public:
    // Stands on Debut (depuisDebut) or Fin of the list; on nothing for a null list.
    explicit IterListe(Liste* liste, bool depuisDebut = true);
    IterListe(const IterListe&) = default;
    IterListe& operator=(const IterListe&) = default;

    // The next value (the placed cell first); false and null at the end.
    bool Suivant(void** valeur);
    // The previous value, walking back (the placed cell first); false and
    // null at the head.
    bool Precedent(void** valeur);
    // Stand on the first (last) cell and give its value; null when empty.
    void* Premier();
    void* Dernier();
    void* DonneCourant() const;
    // True when standing on nothing or on a cell without successor
    // (predecessor).
    bool EstAuDernier() const;
    bool EstAuPremier() const;

private:
    Cellule* CellulePrecedente(Cellule* cellule) const;
    // One step towards the end (versLaFin) or the head, as Suivant and
    // Precedent describe.
    bool Pas(bool versLaFin, void** valeur);

    Liste* maListe;
    Cellule* maCellule;
    bool monPremierPasEnAttente;
};
