/*
 * Sorts by index alone, touching elements only through the two callbacks. Trie parks the middle
 * element at the end as pivot for Partitionne, while TrieMilieu tracks the pivot's index as it
 * moves. Both recurse on the left part, loop on the right and leave small ranges to
 * TrieParEchanges.
 */
#include "base/containers/TriRapide.h"

namespace {
// Ranges of at most this many elements go to the exchange sort.
constexpr uint64_t kPetiteEtendue = 11;
}  // namespace

TriRapide::TriRapide(uint64_t n, FonctionComparaison comparaison, FonctionEchange echange, void* donnees,
                     void* contexte)
    : maComparaison(comparaison), monEchange(echange), mesDonnees(donnees), monContexte(contexte)
{
    if (n > 0) Trie(0, n - 1);
}

void TriRapide::Trie(uint64_t lo, uint64_t hi)
{
    if (hi <= lo) return;
    while (hi - lo >= kPetiteEtendue) {
        // The middle element becomes the pivot, at hi.
        Echange(lo + (hi - lo) / 2, hi);  // floor((lo + hi) / 2) without overflow
        const uint64_t p = Partitionne(lo, hi, hi);
        // When every other element is smaller, p equals hi, so the exchange callback must accept
        // two equal indexes.
        Echange(p, hi);
        // Testing the difference first keeps p - 1 from wrapping when p is 0.
        if (p - lo >= 2) Trie(lo, p - 1);
        if (hi - p <= 1) return;
        lo = p + 1;
    }
    TrieParEchanges(lo, hi);
}

// Expects the pivot at hi, outside the scans. On return, elements before i are not above it and
// those from i on not below: 3 1 2 becomes 1 3 2 and returns 1.
uint64_t TriRapide::Partitionne(uint64_t lo, uint64_t hi, uint64_t pivot)
{
    uint64_t i = lo;
    uint64_t j = hi;
    for (;;) {
        while (i < j && Compare(i, pivot) < 0) ++i;
        --j;
        if (j <= i) return i;
        while (Compare(pivot, j) < 0) {
            --j;
            if (j <= i) return i;
        }
        Echange(i, j);
        ++i;
        if (i >= j) return i;
    }
}

void TriRapide::TrieParEchanges(uint64_t lo, uint64_t hi)
{
    // Each pass carries the largest element to hi, which then leaves the range; 11 elements take
    // 55 comparisons.
    while (hi > lo) {
        for (uint64_t c = lo; c < hi; ++c)
            if (Compare(c, c + 1) > 0) Echange(c, c + 1);
        --hi;
    }
}

void TriRapide::TrieMilieu(uint64_t lo, uint64_t hi)
{
    if (hi <= lo) return;
    while (hi - lo >= kPetiteEtendue) {
        // Partition around the middle element where it stands; when it is
        // exchanged, its index follows it.
        uint64_t pivot = lo + (hi - lo) / 2;
        uint64_t i = lo;
        uint64_t j = hi;
        for (;;) {
            while (i < pivot && Compare(i, pivot) < 0) ++i;
            while (j > pivot && Compare(pivot, j) < 0) --j;
            if (i == pivot && j == pivot) break;
            Echange(i, j);
            // The pivot now stands at j, so only i advances; moving j as well would step past the
            // pivot.
            if (i == pivot) {
                pivot = j;
                ++i;
            } else if (j == pivot) {
                pivot = i;
                --j;
            } else {
                ++i;
                --j;
            }
        }
        if (pivot - lo >= 2) TrieMilieu(lo, pivot - 1);
        if (hi - pivot <= 1) return;
        lo = pivot + 1;
    }
    TrieParEchanges(lo, hi);
}
