#pragma once
// Hash table from bdx::Objet pointers to bdx::Objet pointers that owns its
// keys and values: EnleveTout deletes them; the destructor frees only the
// slot array. Keys are compared by address and hashed with their hash().

#include <cstdint>

#include "base/text/Objet.h"
#include "base/text/TableHache.h"

namespace bdx {

// Slot of TableHacheDePtr: the state is carried by the value pointer (null:
// empty; the address 1: tombstone; anything else: occupied).
struct _typElementTableHachePtrObjet {
    Objet* cle = nullptr;
    Objet* valeur = nullptr;

    static Objet* PierreTombale() { return reinterpret_cast<Objet*>(std::uintptr_t{1}); }

    bool EstOccupe() const { return valeur != nullptr && valeur != PierreTombale(); }
    bool EstPierreTombale() const { return valeur == PierreTombale(); }
    void Remplis(Objet* c, Objet* v)
    {
        cle = c;
        valeur = v;
    }
    void Enleve()
    {
        cle = nullptr;
        valeur = PierreTombale();
    }
};

class TableHacheDePtr : public Objet,
                        public TableHache<Objet*, Objet*, FonctionDeHache<Objet*>, FonctionEgalite<Objet*>,
                                          _typElementTableHachePtrObjet> {
public:
    TableHacheDePtr() : TableHache(113, 0.8f) {}

    // Stores the value under the key, which the table then owns (a value
    // already stored under the key is replaced, not deleted). A null value
    // would read as an empty slot and is refused with
    // bdx::exceptions::PointeurInvalide.
    Objet*& Mets(Objet* cle, Objet* valeur);

    // Not offered: an absent key would be given the default value, null,
    // which reads as an empty slot while being counted as an element. Values
    // are stored with Mets and read with Contient.
    Objet*& operator[](Objet* cle) = delete;

    // For every occupied slot, the key and the value receive EnleveTout and
    // are deleted (an object held twice is deleted once); every slot becomes
    // empty and both counts 0.
    void EnleveTout() override;
};

}  // namespace bdx
