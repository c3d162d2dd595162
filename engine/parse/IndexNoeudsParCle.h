#pragma once
// The nodes of a sentence's chart filed under a 64-bit key (a node's start
// and children), each key's nodes kept in the order they were filed: one
// flat table of keys with open addressing and one array of entries chained
// by key, emptied at the end of a sentence without freeing anything. Beside
// the table, one byte a slot holds a few bits of the slot's key mixed (none
// for an empty slot): a search reads a slot of the table only where that byte
// matches, so that the search of a key not filed (most of them: each node of
// the chart is looked up before it is filed) reads a table sixteen times
// smaller than the slots' (the slots of a long sentence's chart do not stay
// in the processor's cache between two nodes).

#include <cstdint>
#include <vector>

class SArbre;

class IndexNoeudsParCle {
public:
    void Ajoute(uint64_t cle, SArbre* noeud);
    // Calls f(noeud) for the nodes of the key in the order they were filed,
    // until f answers true.
    template <typename Fonction>
    void PourChaque(uint64_t cle, Fonction f) const
    {
        const int32_t case_ = Trouve(cle);
        if (case_ < 0) return;
        for (int32_t e = mesCases[static_cast<std::size_t>(case_)].premiere; e >= 0;
             e = mesEntrees[static_cast<std::size_t>(e)].suivante)
            if (f(mesEntrees[static_cast<std::size_t>(e)].noeud)) return;
    }
    void Vide();
    std::size_t DonneTaille() const { return mesEntrees.size(); }

private:
    struct Case {
        uint64_t cle = 0;
        int32_t premiere = -1;  // -1: an empty slot
        int32_t derniere = -1;
    };
    struct Entree {
        SArbre* noeud;
        int32_t suivante;
    };
    // The slot of the key, -1 when it has none.
    int32_t Trouve(uint64_t cle) const;
    void Agrandis();

    std::vector<Case> mesCases;
    // One a slot: 0 for an empty one, else the slot key's mark (Marque).
    std::vector<uint8_t> mesMarques;
    std::vector<Entree> mesEntrees;
    // The slots in use, so that emptying the table visits only them.
    std::vector<uint32_t> mesCasesPrises;
    std::size_t monNbCles = 0;
};
