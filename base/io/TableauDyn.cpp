/*
 * Stores pointer-sized slots in equal blocks taken from a pool, with a list of the block
 * addresses. Two positions are tracked separately: the current block, which speeds up
 * DonneElement, and the cursor, which Positionne, Suivant and Precedent move. DonneElement and
 * Reserve may change the current block and leave the cursor behind, so the cursor's index is
 * worked out from its address when a step is asked for.
 */
#include "base/io/TableauDyn.h"

#include <cstring>

namespace {
constexpr uint32_t kTailleParDefaut = 128;

// A block size of 0 would make DonneElement and Reserve divide by zero.
uint32_t TailleValide(uint32_t taille)
{
    return taille == 0 ? 1 : taille;
}
}  // namespace

TableauDyn::TableauDyn() : TableauDyn(kTailleParDefaut) {}

// The pool is declared before maTailleDesBlocs and so is built first; its sizes must therefore
// come from the parameter, not the member. Adding a block at once gives the cursor a valid place
// from the start and keeps monNbDeBlocs - 1 from wrapping.
TableauDyn::TableauDyn(uint32_t tailleDesBlocs)
    : monTas(uint64_t{TailleValide(tailleDesBlocs)} * sizeof(void*),
             uint64_t{TailleValide(tailleDesBlocs)} * sizeof(void*)),
      maTailleDesBlocs(TailleValide(tailleDesBlocs))
{
    AjouteBloc();
    monNoBlocCourant = 0;
    monElementCourant = monBlocCourant;
}

TableauDyn::~TableauDyn()
{
    // The blocks go with the pool; the list only held their addresses.
    mesBlocs.Vide();
}

void TableauDyn::AjouteBloc()
{
    const uint64_t octets = uint64_t{maTailleDesBlocs} * sizeof(void*);
    auto* bloc = static_cast<void**>(monTas.Alloue(octets));
    std::memset(bloc, 0, octets);
    mesBlocs.AjouteFin(bloc);  // Courant = the new block's cell
    monBlocCourant = bloc;
    monNoBlocCourant = monNbDeBlocs;
    ++monNbDeBlocs;
}

void TableauDyn::ChoisitBloc(uint32_t c)
{
    if (c == monNoBlocCourant) return;
    // The block list's cursor is kept on the current block's cell, so the
    // next block is one step away; other blocks are found from the start.
    Cellule* cellule = mesBlocs.Courant;
    if (cellule && cellule->donnee == monBlocCourant && c == monNoBlocCourant + 1 && cellule->suivant) {
        cellule = cellule->suivant;
    } else if (c == monNbDeBlocs - 1) {
        cellule = mesBlocs.Fin;
    } else {
        cellule = mesBlocs.Debut;
        for (uint32_t k = 0; k < c; ++k) cellule = cellule->suivant;
    }
    mesBlocs.Courant = cellule;
    monBlocCourant = static_cast<void**>(cellule->donnee);
    monNoBlocCourant = c;
}

// With blocks of 128, element 300 is slot 44 of block 2. When blocks are missing, the last one
// added is block c and is already current.
void** TableauDyn::DonneElement(uint32_t n)
{
    const uint32_t c = n / maTailleDesBlocs;
    if (c != monNoBlocCourant) {
        if (c < monNbDeBlocs) {
            ChoisitBloc(c);
        } else {
            while (monNbDeBlocs <= c) AjouteBloc();
        }
    }
    return monBlocCourant + n % maTailleDesBlocs;
}

void** TableauDyn::Positionne(uint32_t n)
{
    monElementCourant = DonneElement(n);
    return monElementCourant;
}

void** TableauDyn::PositionneAuDebut()
{
    ChoisitBloc(0);
    monElementCourant = monBlocCourant;
    return monElementCourant;
}

void** TableauDyn::PositionneALaFin()
{
    ChoisitBloc(monNbDeBlocs - 1);
    monElementCourant = monBlocCourant + (maTailleDesBlocs - 1);
    return monElementCourant;
}

uint64_t TableauDyn::IndexCurseur()
{
    if (monElementCourant >= monBlocCourant && monElementCourant < monBlocCourant + maTailleDesBlocs)
        return uint64_t{monNoBlocCourant} * maTailleDesBlocs +
               static_cast<uint64_t>(monElementCourant - monBlocCourant);
    // The current block moved away from the cursor (DonneElement, Reserve):
    // find the cursor's own block.
    uint32_t k = 0;
    for (Cellule* c = mesBlocs.Debut; c; c = c->suivant, ++k) {
        auto* bloc = static_cast<void**>(c->donnee);
        if (monElementCourant >= bloc && monElementCourant < bloc + maTailleDesBlocs)
            return uint64_t{k} * maTailleDesBlocs + static_cast<uint64_t>(monElementCourant - bloc);
    }
    return 0;  // not reached: the cursor always lies in a block
}

void** TableauDyn::Suivant()
{
    const uint64_t index = IndexCurseur();
    if (index + 1 >= uint64_t{monNbDeBlocs} * maTailleDesBlocs) return PositionneAuDebut();
    return Positionne(static_cast<uint32_t>(index + 1));
}

void** TableauDyn::Precedent()
{
    const uint64_t index = IndexCurseur();
    if (index == 0) return PositionneALaFin();
    return Positionne(static_cast<uint32_t>(index - 1));
}

// n is a count, so the last element needed is n - 1: with blocks of 128, 128 elements fit in block
// 0 and 129 need block 1.
void TableauDyn::Reserve(uint32_t n)
{
    if (n == 0) return;
    const uint32_t c = (n - 1) / maTailleDesBlocs;
    if (c < monNbDeBlocs) return;
    while (monNbDeBlocs <= c) AjouteBloc();
}

void TableauDyn::Remplis(void* valeur, int64_t premier, int64_t dernier)
{
    if (premier < 0) premier = 0;
    if (dernier < 0) dernier = int64_t{monNbDeBlocs} * maTailleDesBlocs - 1;
    if (premier > dernier || dernier > int64_t{UINT32_MAX}) return;
    // Must come before the walk: Suivant never adds a block, it wraps to element 0 after the last
    // slot.
    DonneElement(static_cast<uint32_t>(dernier));  // makes the whole range exist
    Positionne(static_cast<uint32_t>(premier));
    for (int64_t i = premier;; ++i) {
        *monElementCourant = valeur;
        // Tested before stepping, so the cursor stays on the last element filled.
        if (i == dernier) break;
        Suivant();
    }
}
