#pragma once
// Index-based quicksort: the caller supplies a compare and an exchange
// function over element indexes, so the same code sorts value arrays, list
// cells that must be relinked, or parallel score arrays. Not stable.

#include <cstdint>

class TriRapide {
public:
    // Negative when element i goes before element j, 0 when equal, positive otherwise.
    using FonctionComparaison = int32_t (*)(uint64_t i, uint64_t j, void* donnees, void* contexte);
    // Exchanges elements i and j.
    using FonctionEchange = void (*)(uint64_t i, uint64_t j, void* donnees, void* contexte);

    // Stores the four and, when n > 0, sorts elements 0 to n - 1 at once.
    TriRapide(uint64_t n, FonctionComparaison comparaison, FonctionEchange echange, void* donnees, void* contexte);

    // Sorts elements lo to hi (inclusive).
    void Trie(uint64_t lo, uint64_t hi);
    // Partitions lo..hi around the element at pivot; returns the split index.
    uint64_t Partitionne(uint64_t lo, uint64_t hi, uint64_t pivot);
    // Exchange sort of lo..hi (for small ranges).
    void TrieParEchanges(uint64_t lo, uint64_t hi);
    // Variant that partitions around the middle element where it stands.
    void TrieMilieu(uint64_t lo, uint64_t hi);

private:
    int32_t Compare(uint64_t i, uint64_t j) { return maComparaison(i, j, mesDonnees, monContexte); }
    void Echange(uint64_t i, uint64_t j) { monEchange(i, j, mesDonnees, monContexte); }

    FonctionComparaison maComparaison;
    FonctionEchange monEchange;
    void* mesDonnees;
    void* monContexte;
};
