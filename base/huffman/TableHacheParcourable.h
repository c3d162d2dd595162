#pragma once
// A hash table whose elements can be visited in slot order and removed all at
// once, for the code tables and counting tables of the Huffman codes.

#include <cstdint>

#include "base/text/TableHache.h"

template <class Cle, class Valeur>
class TableHacheParcourable : public bdx::TableHache<Cle, Valeur> {
    using Base = bdx::TableHache<Cle, Valeur>;

public:
    using Base::Base;

    // Calls f(key, value) for every element, in slot order. Unsynchronised:
    // for the owner of a table that no other thread changes meanwhile.
    template <class F>
    void PourChaqueElement(F&& f) const
    {
        if (!this->maTable) return;
        for (uint64_t i = 0; i < this->maTailleTable; ++i)
            if (this->maTable[i].EstOccupe()) f(this->maTable[i].cle, this->maTable[i].valeur);
    }

    template <class F>
    void PourChaqueElement(F&& f)
    {
        if (!this->maTable) return;
        for (uint64_t i = 0; i < this->maTailleTable; ++i)
            if (this->maTable[i].EstOccupe()) f(this->maTable[i].cle, this->maTable[i].valeur);
    }

    // Removes every element: every slot cleared, the counts of elements and
    // of tombstones 0; the number of slots is kept.
    void EnleveTout()
    {
        typename Base::VerrouEcriture verrou(*this);
        if (this->maTable) this->ReAlloue(this->maTailleTable);
    }
};
