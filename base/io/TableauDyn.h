#pragma once
// Array of pointer-sized elements that grows by whole blocks and never moves
// an element once it exists, so callers may keep element addresses for the
// life of the array. A cursor walks the elements and wraps around at both
// ends.

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"

#include <cstdint>

class TableauDyn {
public:
    TableauDyn();  // blocks of 128 elements
    // Blocks of that many elements; 0 is taken as 1.
    explicit TableauDyn(uint32_t tailleDesBlocs);
    ~TableauDyn();
    TableauDyn(const TableauDyn&) = delete;
    TableauDyn& operator=(const TableauDyn&) = delete;

    // Address of element n, adding blocks at the end as needed; n's block
    // becomes the current block. New elements hold null.
    void** DonneElement(uint32_t n);
    // The cursor goes to element n.
    void** Positionne(uint32_t n);
    void** PositionneAuDebut();
    // The cursor goes to the last slot of the last block.
    void** PositionneALaFin();
    // One element forward (past the last slot: back to the first element).
    void** Suivant();
    // One element back (before the first: the last slot of the last block).
    void** Precedent();
    // Makes sure elements 0 to n - 1 exist.
    void Reserve(uint32_t n);
    // Stores the value in elements premier to dernier; -1 stands for the
    // first element (premier) or the last slot of the last block (dernier).
    // Nothing when premier comes after dernier.
    void Remplis(void* valeur, int64_t premier, int64_t dernier);

    void** DonneElementCourant() const { return monElementCourant; }
    uint32_t DonneNbDeBlocs() const { return monNbDeBlocs; }
    uint32_t DonneTailleDesBlocs() const { return maTailleDesBlocs; }

private:
    void AjouteBloc();
    // Makes block c (which exists) the current block.
    void ChoisitBloc(uint32_t c);
    // Index of the element under the cursor.
    uint64_t IndexCurseur();

    Liste mesBlocs;
    Tas monTas;
    uint32_t maTailleDesBlocs;
    uint32_t monNbDeBlocs = 0;
    void** monBlocCourant = nullptr;
    uint32_t monNoBlocCourant = 0;
    void** monElementCourant = nullptr;
};
