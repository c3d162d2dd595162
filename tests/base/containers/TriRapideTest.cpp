/*
 * Sorts vectors of int through an index-based sort and checks some small integer and table
 * functions beside it. The sort reaches the values through Compare and Echange, which get the
 * vector as donnees and a Journal as contexte, so a test can judge both the final order and the
 * calls that led to it. Random inputs come from fixed seeds and are checked against std::sort. The
 * last test writes to a global table and puts the row back before it ends.
 */
#include "base/containers/PetitesTables.h"
#include "base/containers/TableAscendantsSemantiques.h"
#include "base/containers/TriRapide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

// Sorting context of the tests: the values, with a record of every call.
struct Journal {
    // The sort's donnees points to this vector and its contexte to the enclosing Journal, so the
    // Journal must stay in place while a sorter built on it is in use.
    std::vector<int> valeurs;
    uint64_t comparaisons = 0;
    uint64_t comparaisonsAvecSoiMeme = 0;
    std::vector<std::pair<uint64_t, uint64_t>> echanges;
};

// Answers -1, 0 or 1 from < and >, since a subtraction could overflow. An index outside the vector
// makes at() throw, so a stray index fails the test instead of reading beyond the values.
int32_t Compare(uint64_t i, uint64_t j, void* donnees, void* contexte)
{
    auto* journal = static_cast<Journal*>(contexte);
    ++journal->comparaisons;
    if (i == j) ++journal->comparaisonsAvecSoiMeme;
    const auto& v = *static_cast<std::vector<int>*>(donnees);
    return v.at(i) < v.at(j) ? -1 : (v.at(i) > v.at(j) ? 1 : 0);
}

void Echange(uint64_t i, uint64_t j, void* donnees, void* contexte)
{
    static_cast<Journal*>(contexte)->echanges.emplace_back(i, j);
    auto& v = *static_cast<std::vector<int>*>(donnees);
    std::swap(v.at(i), v.at(j));
}

// The constructor does the whole sort, and the temporary sorter is gone before j is returned, so
// its pointers into j are not used afterwards. The argument is taken by value: a caller that
// passes a named vector keeps it unsorted for comparison.
Journal Trie(std::vector<int> valeurs)
{
    Journal j;
    j.valeurs = std::move(valeurs);
    TriRapide(j.valeurs.size(), Compare, Echange, &j.valeurs, &j);
    return j;
}

}  // namespace

TEST(TriRapide, ZeroOuUnElementNAppelleRien)
{
    for (size_t n : {0u, 1u}) {
        Journal j = Trie(std::vector<int>(n, 42));
        EXPECT_EQ(j.comparaisons, 0u);
        EXPECT_TRUE(j.echanges.empty());
    }
}

TEST(TriRapide, OnzeElementsParEchangesSeulement)
{
    // Eleven elements go to the exchange sort alone: 10 + 9 + ... + 1 = 55
    // comparisons, whatever the order.
    for (std::vector<int> v :
         {std::vector<int>{5, 3, 9, 1, 7, 2, 8, 6, 4, 0, 10}, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
          std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}}) {
        Journal j = Trie(v);
        EXPECT_EQ(j.comparaisons, 55u);
        EXPECT_TRUE(std::is_sorted(j.valeurs.begin(), j.valeurs.end()));
    }
}

TEST(TriRapide, DouzeElementsPrennentLeCheminRapide)
{
    Journal j = Trie({11, 3, 7, 0, 9, 6, 2, 10, 1, 5, 8, 4});
    ASSERT_FALSE(j.echanges.empty());
    // Index 5 is the middle, (0 + 11) / 2, and 11 is the last index: the first exchange must swap
    // the values 6 and 4.
    EXPECT_EQ(j.echanges.front(), std::make_pair(uint64_t{5}, uint64_t{11}));
    EXPECT_TRUE(std::is_sorted(j.valeurs.begin(), j.valeurs.end()));
    EXPECT_EQ(j.comparaisonsAvecSoiMeme, 0u);
}

TEST(TriRapide, TrieDesTableauxAleatoires)
{
    std::mt19937 alea(1234);
    for (int essai = 0; essai < 300; ++essai) {
        // Sizes run from 0 to 199, so empty arrays and both sides of the limit between 11 and 12
        // elements are within reach.
        const size_t n = alea() % 200;
        const int etendue = essai % 3 == 0 ? 4 : 1000;  // many duplicates or few
        std::vector<int> v(n);
        for (int& x : v) x = static_cast<int>(alea() % etendue);
        Journal j = Trie(v);
        std::sort(v.begin(), v.end());
        EXPECT_EQ(j.valeurs, v) << "n=" << n;
        EXPECT_EQ(j.comparaisonsAvecSoiMeme, 0u);
    }
    // Already sorted and reversed inputs.
    std::vector<int> croissant(500);
    std::iota(croissant.begin(), croissant.end(), 0);
    std::vector<int> decroissant(croissant.rbegin(), croissant.rend());
    EXPECT_EQ(Trie(croissant).valeurs, croissant);
    EXPECT_EQ(Trie(decroissant).valeurs, croissant);
}

TEST(TriRapide, SousEtendueEtVarianteAuMilieu)
{
    std::mt19937 alea(99);
    for (int essai = 0; essai < 200; ++essai) {
        const size_t n = 2 + alea() % 150;
        std::vector<int> v(n);
        for (int& x : v) x = static_cast<int>(alea() % (essai % 2 ? 5 : 10000));
        const uint64_t lo = alea() % n;
        // Both bounds are inclusive and hi stays below n: with n = 10 and lo = 7, the remainder is
        // 0 to 2 and hi is 7 to 9. When hi equals lo the range holds one element.
        const uint64_t hi = lo + alea() % (n - lo);

        Journal a;
        a.valeurs = v;
        // A size of 0 makes the constructor sort nothing, which leaves the values untouched for
        // the explicit range below.
        TriRapide tri(0, Compare, Echange, &a.valeurs, &a);
        EXPECT_EQ(a.comparaisons, 0u);
        tri.TrieMilieu(lo, hi);
        std::vector<int> attendu = v;
        // std::sort excludes its end, hence hi + 1. The whole vectors are compared afterwards, so
        // an element moved outside [lo, hi] fails too.
        std::sort(attendu.begin() + lo, attendu.begin() + hi + 1);
        EXPECT_EQ(a.valeurs, attendu);
        EXPECT_EQ(a.comparaisonsAvecSoiMeme, 0u);

        Journal b;
        b.valeurs = v;
        TriRapide(0, Compare, Echange, &b.valeurs, &b).Trie(lo, hi);
        EXPECT_EQ(b.valeurs, attendu);
        EXPECT_EQ(b.comparaisonsAvecSoiMeme, 0u);
    }
}

TEST(TriRapide, PartitionAutourDuPivot)
{
    Journal j;
    j.valeurs = {7, 1, 9, 3, 8, 2, 5};
    TriRapide tri(0, Compare, Echange, &j.valeurs, &j);
    const uint64_t p = tri.Partitionne(0, 6, 6);  // pivot 5, at the end
    // If the pivot stays at index 6, the other six values split into 1, 3, 2 and 7, 9, 8, which
    // puts p at 3. Values equal to the pivot may fall on either side.
    for (uint64_t k = 0; k < p; ++k) EXPECT_LE(j.valeurs[k], 5);
    for (uint64_t k = p; k < 6; ++k) EXPECT_GE(j.valeurs[k], 5);
}

TEST(PetitesTables, MinEtMin3)
{
    EXPECT_EQ(Min(3, -2), -2);
    EXPECT_EQ(Min(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(Min3(4, 9, 1), 1);
    EXPECT_EQ(Min3(-1, -1, 0), -1);
}

TEST(PetitesTables, NbOctetsPourExactAuxLimites)
{
    struct Cas {
        uint64_t x;
        int octets;
    };
    // The pairs straddle the byte limits: 0xFFFF fits in 2 bytes and 0x10000 needs 3. Zero still
    // counts as one byte.
    const Cas cas[] = {{0, 1},         {1, 1},        {255, 1},       {256, 2},        {0xFFFF, 2},
                       {0x10000, 3},   {0xFFFFFF, 3}, {0x1000000, 4}, {0xFFFFFFFF, 4}, {0x100000000ull, 5},
                       {UINT64_MAX, 8}};
    for (const Cas& c : cas) EXPECT_EQ(NbOctetsPour(c.x), c.octets) << c.x;
}

TEST(PetitesTables, TraitsAdmis)
{
    EXPECT_EQ(TraitAdmisAvec582(1466), 0);
    EXPECT_EQ(TraitAdmisAvec581(1466), 1);
    // With 1466, these are five codes admitted by the 581 table and refused by the 582 one, which
    // matches the difference of the totals below, 184 - 179.
    for (int code : {1607, 1645, 1662, 1917}) {
        EXPECT_EQ(TraitAdmisAvec581(code), 1) << code;
        EXPECT_EQ(TraitAdmisAvec582(code), 0) << code;
    }
    for (int code : {1457, 1972, 1820}) {
        EXPECT_EQ(TraitAdmisAvec581(code), 1) << code;
        EXPECT_EQ(TraitAdmisAvec582(code), 1) << code;
    }
    for (int code : {1453, 2009, 1454, 2008, 0, -5, 40000}) {
        EXPECT_EQ(TraitAdmisAvec581(code), 0) << code;
        EXPECT_EQ(TraitAdmisAvec582(code), 0) << code;
    }
    EXPECT_EQ(std::count(kTraitsAvec581.begin(), kTraitsAvec581.end(), 1), 184);
    EXPECT_EQ(std::count(kTraitsAvec582.begin(), kTraitsAvec582.end(), 1), 179);
}

TEST(PetitesTables, AscendantSemantique)
{
    // Equal codes answer true without reading the table; 1455 is not above
    // the root 1454.
    EXPECT_TRUE(EstAscendantSemantique(1500, 1500));
    EXPECT_TRUE(EstAscendantSemantique(9, 9));
    EXPECT_FALSE(EstAscendantSemantique(1455, 1454));

    // 1454 + 70 falls under... row of b = 1600 gets a's bit: k = 70 is bit 6 of word 7.
    EnsembleTraitsSemantiques& ligne = TableAscendantsSemantiques[1600 - 1454];
    // The table is global, so the row is copied before bits are added to it.
    const EnsembleTraitsSemantiques sauvegarde = ligne;
    // The words run backwards: code 1454 + k is bit k % 64 of word 8 - k / 64. For 1524, k = 70
    // gives bit 6 of word 7; for 2008, k = 554 gives bit 42 of word 0.
    ligne.mots[7] |= uint64_t{1} << 6;
    ligne.mots[0] |= uint64_t{1} << (554 % 64);  // code 2008
    ligne.mots[8] |= 1;                          // code 1454
    EXPECT_TRUE(EstAscendantSemantique(1524, 1600));
    EXPECT_TRUE(EstAscendantSemantique(2008, 1600));
    EXPECT_TRUE(EstAscendantSemantique(1454, 1600));
    EXPECT_FALSE(EstAscendantSemantique(1525, 1600));
    EXPECT_FALSE(EstAscendantSemantique(1600, 1524));  // the relation is not symmetric
    EXPECT_FALSE(EstAscendantSemantique(1453, 1600));
    EXPECT_FALSE(EstAscendantSemantique(1524, 2009));
    // Assigns through the reference, so the table itself gets its old row back. The EXPECT checks
    // above do not leave the test on failure, so this line is still reached.
    ligne = sauvegarde;
}
