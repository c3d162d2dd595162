#pragma once
// Hash table keyed by a pair of 16-bit values, holding one 16-bit value per
// pair. Open addressing over a prime number of 6-byte cells; a cell whose
// first key is 0 is empty, so a first key of 0 cannot be stored.

#include <cstdint>
#include <memory>

class TablePaires {
public:
    struct Cellule {
        uint16_t a;
        uint16_t b;
        uint16_t valeur;
    };

    TablePaires() = default;
    TablePaires(const TablePaires&) = delete;
    TablePaires& operator=(const TablePaires&) = delete;

    // Makes room for about `attendus` pairs: the first odd number from
    // attendus * 1.3 upward that is 3 or prime; every cell empty.
    void Initialise(int attendus);

    // The cell of the pair (true), or the empty cell where it would go
    // (false). `cellule` is null when the table has no cells or is full
    // without holding the pair.
    bool Cherche(uint16_t a, uint16_t b, Cellule*& cellule);

    // Stores the value of a pair (replacing an earlier one); false when the
    // pair cannot be stored (first key 0, no cells, or the table is full).
    bool Ajoute(uint16_t a, uint16_t b, uint16_t valeur);

    // Frees the cells.
    void Libere();

    int32_t DonneTaille() const { return maTaille; }

private:
    int32_t maTaille = 0;
    std::unique_ptr<Cellule[]> mesCellules;
};
