#pragma once
// A growable array of pointers with free room at both ends, in malloc memory
// (plain C functions of the framework's utility module). The array does not
// own the pointers it holds.
//
// The elements occupy the storage places monDebut to monDebut + monNombre -
// 1. A new array has capacity 1, start 0 and no element. A growth with no
// amount given adds the capacity while it is 100 or less, else 100.

#include <cstdint>

struct TableauPtr {
    uint32_t monNombre;
    void** mesElements;
    uint32_t monDebut;
    uint32_t maCapacite;
};

TableauPtr* CreeTableauPtr();
// Frees the storage, then the array (nothing for null).
void LibereTableauPtr(TableauPtr* tableau);
// No element and start 0; the storage stays.
void VideTableauPtr(TableauPtr* tableau);

uint32_t DonneNombreElements(const TableauPtr* tableau);
bool EstIndiceValide(const TableauPtr* tableau, uint32_t indice);
// Element i, read and written without a bound check (i < monNombre).
void* DonneElement(const TableauPtr* tableau, uint32_t indice);
void MetsElement(TableauPtr* tableau, uint32_t indice, void* element);
// The elements in order into the caller's array (monNombre places).
void CopieElements(const TableauPtr* tableau, void** destination);

// Adds before the first element; the new element's storage place.
uint32_t AjouteAuDebut(TableauPtr* tableau, void* element);
void AjouteALaFin(TableauPtr* tableau, void* element);
// At 0 or below: at the front; at monNombre or above: at the end; else
// between, the following elements moved one place on.
void InsereElement(TableauPtr* tableau, int64_t indice, void* element);
// Removes element i; nothing for an index outside the elements.
void RetireElement(TableauPtr* tableau, uint32_t indice);
// The first (or last) element, removed; null and nothing changed when the
// array is empty.
void* RetireDebut(TableauPtr* tableau);
void* RetireFin(TableauPtr* tableau);

// Makes room for `avant` elements before the first and `apres` after the
// last.
void ReservePlaces(TableauPtr* tableau, uint32_t avant, uint32_t apres);
// Grows the storage by `nombre` places (0: the capacity while it is 100 or
// less, else 100) at the front or at the back.
void Agrandis(TableauPtr* tableau, bool devant, uint32_t nombre);

// A new array holding the same pointers in the same order.
TableauPtr* CopieTableauPtr(const TableauPtr* tableau);
