/*
 * Keeps an array of untyped pointers as a window of live elements inside a larger storage block,
 * so that adding or removing at either end usually shifts nothing. Element i sits at the start
 * place plus i, and the additions call Agrandis when their side has no free place. Growth may move
 * the storage, so an address taken inside it must be read again after an addition or a
 * reservation.
 */
#include "engine/framework/TableauPtr.h"

#include <cstring>

#include "engine/framework/AllocationOuArret.h"

TableauPtr* CreeTableauPtr()
{
    auto* tableau = static_cast<TableauPtr*>(AlloueOuArrete(sizeof(TableauPtr)));
    tableau->monNombre = 0;
    tableau->monDebut = 0;
    // The capacity must not start at 0: the default growth adds the current capacity, and would
    // then add nothing.
    tableau->maCapacite = 1;
    tableau->mesElements = static_cast<void**>(AlloueOuArrete(sizeof(void*)));
    tableau->mesElements[0] = nullptr;
    return tableau;
}

void LibereTableauPtr(TableauPtr* tableau)
{
    if (tableau == nullptr) return;
    LibereSiNonNul(static_cast<void*>(tableau->mesElements));
    LibereSiNonNul(tableau);
}

void VideTableauPtr(TableauPtr* tableau)
{
    tableau->monNombre = 0;
    tableau->monDebut = 0;
}

uint32_t DonneNombreElements(const TableauPtr* tableau)
{
    return tableau->monNombre;
}

bool EstIndiceValide(const TableauPtr* tableau, uint32_t indice)
{
    return indice < tableau->monNombre;
}

void* DonneElement(const TableauPtr* tableau, uint32_t indice)
{
    return tableau->mesElements[tableau->monDebut + indice];
}

void MetsElement(TableauPtr* tableau, uint32_t indice, void* element)
{
    tableau->mesElements[tableau->monDebut + indice] = element;
}

void CopieElements(const TableauPtr* tableau, void** destination)
{
    // With no element, the destination is not touched and may be null.
    if (tableau->monNombre == 0) return;
    std::memcpy(static_cast<void*>(destination), static_cast<const void*>(tableau->mesElements + tableau->monDebut),
                sizeof(void*) * tableau->monNombre);
}

void Agrandis(TableauPtr* tableau, bool devant, uint32_t nombre)
{
    // From 1 the default steps give 2, 4 and so on to 64 and 128, then 228, 328.
    if (nombre == 0) nombre = tableau->maCapacite <= 100 ? tableau->maCapacite : 100;
    const uint32_t capacite = tableau->maCapacite + nombre;
    if (devant) {
        auto* nouveaux = static_cast<void**>(AlloueOuArrete(sizeof(void*) * capacite));
        std::memset(static_cast<void*>(nouveaux), 0, sizeof(void*) * capacite);
        if (tableau->monNombre != 0)
            std::memcpy(static_cast<void*>(nouveaux + tableau->monDebut + nombre),
                        static_cast<const void*>(tableau->mesElements + tableau->monDebut),
                        sizeof(void*) * tableau->monNombre);
        LibereSiNonNul(static_cast<void*>(tableau->mesElements));
        tableau->mesElements = nouveaux;
        // The elements moved up by as many places as were added, so indices keep their meaning and
        // the room at the back is unchanged.
        tableau->monDebut += nombre;
    } else {
        tableau->mesElements =
            static_cast<void**>(RealloueOuArrete(static_cast<void*>(tableau->mesElements), sizeof(void*) * capacite));
    }
    tableau->maCapacite = capacite;
}

uint32_t AjouteAuDebut(TableauPtr* tableau, void* element)
{
    // After this growth the start is at least 1, so the decrement below cannot wrap.
    if (tableau->monDebut == 0) Agrandis(tableau, true, 0);
    --tableau->monDebut;
    tableau->mesElements[tableau->monDebut] = element;
    ++tableau->monNombre;
    return tableau->monDebut;
}

void AjouteALaFin(TableauPtr* tableau, void* element)
{
    // Free places at the front do not count here: with capacity 4, start 3 and one element, the
    // back still grows.
    if (tableau->monDebut + tableau->monNombre >= tableau->maCapacite) Agrandis(tableau, false, 0);
    tableau->mesElements[tableau->monDebut + tableau->monNombre] = element;
    ++tableau->monNombre;
}

void InsereElement(TableauPtr* tableau, int64_t indice, void* element)
{
    if (indice <= 0) {
        AjouteAuDebut(tableau, element);
        return;
    }
    if (indice >= static_cast<int64_t>(tableau->monNombre)) {
        AjouteALaFin(tableau, element);
        return;
    }
    // The null opens one more place and may reallocate, so the base is computed only afterwards.
    // Inserting at 1 among 4 elements makes the count 5 and moves 5 - 1 - 1 = 3 pointers.
    AjouteALaFin(tableau, nullptr);
    void** base = tableau->mesElements + tableau->monDebut;
    const auto i = static_cast<uint32_t>(indice);
    std::memmove(static_cast<void*>(base + i + 1), static_cast<const void*>(base + i),
                 sizeof(void*) * (tableau->monNombre - 1 - i));
    base[i] = element;
}

void RetireElement(TableauPtr* tableau, uint32_t indice)
{
    if (indice >= tableau->monNombre) return;
    if (indice + 1 == tableau->monNombre) {
        --tableau->monNombre;
        return;
    }
    // Moving the start shifts no element and leaves a free place for a later addition at the
    // front.
    if (indice == 0) {
        ++tableau->monDebut;
        --tableau->monNombre;
        return;
    }
    void** base = tableau->mesElements + tableau->monDebut;
    std::memmove(static_cast<void*>(base + indice), static_cast<const void*>(base + indice + 1),
                 sizeof(void*) * (tableau->monNombre - 1 - indice));
    --tableau->monNombre;
}

void* RetireDebut(TableauPtr* tableau)
{
    if (tableau->monNombre == 0) return nullptr;
    void* element = tableau->mesElements[tableau->monDebut];
    ++tableau->monDebut;
    --tableau->monNombre;
    return element;
}

void* RetireFin(TableauPtr* tableau)
{
    if (tableau->monNombre == 0) return nullptr;
    --tableau->monNombre;
    return tableau->mesElements[tableau->monDebut + tableau->monNombre];
}

void ReservePlaces(TableauPtr* tableau, uint32_t avant, uint32_t apres)
{
    const uint32_t libresApres = tableau->maCapacite - tableau->monDebut - tableau->monNombre;
    // The amount passed is never 0, which would select the default growth. With capacity 4, start
    // 1, 2 elements and a request for 3 before and 2 after, the back grows by 1 and the front by
    // 2: capacity 7, start 3.
    if (libresApres < apres) Agrandis(tableau, false, apres - libresApres);
    if (tableau->monDebut < avant) Agrandis(tableau, true, avant - tableau->monDebut);
}

TableauPtr* CopieTableauPtr(const TableauPtr* tableau)
{
    TableauPtr* copie = CreeTableauPtr();
    // One reservation up front spares the loop repeated growth.
    ReservePlaces(copie, 0, tableau->monNombre);
    for (uint32_t i = 0; i < tableau->monNombre; ++i) AjouteALaFin(copie, DonneElement(tableau, i));
    return copie;
}
