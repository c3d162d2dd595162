#pragma once
// The difference of two sequences by the O(ND) algorithm of E. Myers (1986)
// in its linear-space form (middle snake, divide and conquer): the number of
// insertions and deletions of a shortest edit script, the matching of the
// elements of B onto those of A along a longest common subsequence, and
// whether two sequences are versions of the same thing.
//
// Memory is linear: two arrays of N + M + 3 ints (the furthest-reaching
// forward and backward paths by diagonal), and the M ints of the matching. Elements are compared through a function so
// that bytes, strings and sentence records share the code; bytes are compared directly.

#include <cstdint>

class CalculDifference {
public:
    // Equality of element i of A and element j of B.
    using Comparaison = bool (*)(const void* a, std::int32_t i, const void* b, std::int32_t j);

    CalculDifference() = default;
    CalculDifference(const CalculDifference&) = delete;
    CalculDifference& operator=(const CalculDifference&) = delete;
    ~CalculDifference();

    // Byte sequences. A negative length, or a null sequence with a positive
    // length, is refused with std::invalid_argument.
    void InitialiseOctets(const char* a, std::int32_t n, const char* b, std::int32_t m);
    // Any sequences with the given equality (required).
    void InitialiseAvecComparaison(const void* a, std::int32_t n, const void* b, std::int32_t m,
                                   Comparaison comparaison);

    // D: insertions plus deletions of a shortest edit script.
    std::int32_t DonneDistance();
    // For each element of B, the index of its match in A or -1: written into
    // `tableau` (M ints) when given, else into an array that this object
    // keeps and frees. Null when nothing was initialised.
    std::int32_t* DonneCorrespondance(std::int32_t* tableau = nullptr);
    // The two sequences are versions of the same thing: the longest common
    // subsequence covers more than 85 % of the shorter one. Unless tolerant
    // (which counts only when A is not the shorter), the shorter must also be
    // more than half as long as the longer.
    bool SontSemblables(bool tolerant);
    // With both lengths positive and the shorter more than half the longer:
    // d = D, rapportCourt = (D + min - max) / min, rapportTotal =
    // D / (min + max), which is returned. Otherwise d = INT32_MAX and both
    // ratios (and the answer) the largest double. Each output is optional.
    double DonneRapports(std::int32_t* d, double* rapportCourt, double* rapportTotal);
    void Libere();

    std::int32_t DonneLongueurA() const { return maLongueurA; }
    std::int32_t DonneLongueurB() const { return maLongueurB; }

private:
    struct Serpent {
        std::int32_t x = 0;  // start in A
        std::int32_t y = 0;  // start in B
        std::int32_t u = 0;  // end in A
        std::int32_t v = 0;  // end in B
    };
    void Initialise(const void* a, std::int32_t n, const void* b, std::int32_t m, Comparaison comparaison);
    template <typename Egal>
    std::int32_t ChercheSerpent(std::int32_t xDebut, std::int32_t xFin, std::int32_t yDebut, std::int32_t yFin,
                                Serpent& serpent, Egal egal);
    template <typename Egal>
    void Correspond(std::int32_t xDebut, std::int32_t xFin, std::int32_t yDebut, std::int32_t yFin, Egal egal,
                    std::int32_t* tableau);
    template <typename Egal>
    std::int32_t Distance(Egal egal);

    const void* maSequenceA = nullptr;
    std::int32_t maLongueurA = 0;
    const void* maSequenceB = nullptr;
    std::int32_t maLongueurB = 0;
    Comparaison maComparaison = nullptr;
    bool estOctets = false;
    std::int32_t* monVAvant = nullptr;
    std::int32_t* monVArriere = nullptr;
    std::int32_t* maCorrespondance = nullptr;
    bool possedeCorrespondance = false;
    std::int32_t maDistance = -1;
};

// Element i of one array of C strings equals element j of another.
bool ComparaisonChaines(const void* a, std::int32_t i, const void* b, std::int32_t j);

// Clean-ups of a matching (tableau of n indices, -1 unmatched). None does
// anything when n is 1 or less.
// Unmatches every element matched to neither its predecessor's index plus
// one nor its successor's index minus one.
void IsoleCorrespondances(std::int32_t* tableau, std::int32_t n);
// Extends every run of unmatched elements forward up to and including the
// next line break of `texte` (the sequence the matching is indexed by).
void EtendNonCorrespondances(const char* texte, std::int32_t* tableau, std::int32_t n);
// Unmatches every run of matched elements shorter than `minimum`.
void EnleveCourtesCorrespondances(std::int32_t* tableau, std::int32_t n, std::int32_t minimum);
