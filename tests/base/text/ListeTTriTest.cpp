// Sorting a list in place: the range sort and the sort on one thread per
// processor.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <vector>

#include "base/text/ListeT.h"
#include "base/threads/DFil.h"
#include "platform/sys/Processeurs.h"

namespace {

bdx::ListeT<int> Liste(const std::vector<int>& valeurs)
{
    bdx::ListeT<int> l;
    for (int v : valeurs) l.AjouteFin(v);
    return l;
}

std::vector<int> Vecteur(const bdx::ListeT<int>& l)
{
    std::vector<int> v;
    for (unsigned long i = 0; i < l.DonneTaille(); ++i) v.push_back(l[i]);
    return v;
}

// The standard fixes the sequence of std::mt19937 for a given seed, so a failing case comes back
// with the same values. A small modulo forces duplicates: 1000 values modulo 7 leave at most seven
// distinct ones.
std::vector<int> Hasard(size_t n, int modulo, unsigned graine)
{
    std::mt19937 g(graine);
    std::vector<int> v(n);
    for (int& x : v) x = static_cast<int>(g() % static_cast<unsigned>(modulo));
    return v;
}

// Counts the comparisons made on the calling thread and on sorting threads.
struct Compteur {
    // Atomic because sorting threads may compare at the same time, mutable because operator() is
    // const. The atomics also make the type uncopyable, so the sort has to work with the caller's
    // object and the counts land where the test reads them.
    mutable std::atomic<int> surAppelant{0};
    mutable std::atomic<int> surFilDeTri{0};
    mutable std::atomic<int> ailleurs{0};
    bool operator()(int a, int b) const
    {
        // The thread that runs the tests has no DFil, so null counts as the caller; other threads
        // are told apart by their identifier.
        const bdx::DFil* fil = bdx::DFil::DonneFilCourant();
        if (fil == nullptr)
            ++surAppelant;
        else if (fil->DonneIdentifiant() == bdx::ListeT<int>::kTypeFilTri)
            ++surFilDeTri;
        else
            ++ailleurs;
        return a < b;
    }
};

class ListeTTriParallele : public ::testing::Test {
protected:
    // Runs after each test of the fixture, even one stopped by a failed ASSERT, so the processor
    // count set by one test does not stay for the next.
    void TearDown() override { plat::MetsNbProcesseursEssai(0); }
};

}  // namespace

TEST(ListeTTri, EtendueCommeLeTriStandard)
{
    // Below, at and above the size sorted by insertion; duplicates, sorted
    // and reversed inputs.
    std::vector<std::vector<int>> cas;
    for (size_t n : {2, 3, 16, 17, 18, 40, 1000}) {
        cas.push_back(Hasard(n, 7, static_cast<unsigned>(n)));
        cas.push_back(Hasard(n, 1000000, static_cast<unsigned>(n) + 1));
        std::vector<int> croissant(n), decroissant(n);
        for (size_t i = 0; i < n; ++i) croissant[i] = static_cast<int>(i), decroissant[i] = static_cast<int>(n - i);
        cas.push_back(croissant);
        cas.push_back(decroissant);
        cas.push_back(std::vector<int>(n, 5));
    }
    for (const std::vector<int>& valeurs : cas) {
        bdx::ListeT<int> l = Liste(valeurs);
        // Both bounds are inclusive, hence the size less one. The size is unsigned, so an empty
        // list would wrap to a huge upper bound; the sizes here start at 2.
        l.TrieEtendue(0, l.DonneTaille() - 1, [](int a, int b) { return a < b; });
        std::vector<int> attendu = valeurs;
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(Vecteur(l), attendu) << valeurs.size();
    }
}

TEST(ListeTTri, EtendueNeTouchePasHorsDeSesBornes)
{
    bdx::ListeT<int> l = Liste({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    // Positions 2 to 6 hold 7, 6, 5, 4, 3 and come back as 3 to 7; the 9, 8 before them and the 2,
    // 1, 0 after them must stay put.
    l.TrieEtendue(2, 6, [](int a, int b) { return a < b; });
    EXPECT_EQ(Vecteur(l), (std::vector<int>{9, 8, 3, 4, 5, 6, 7, 2, 1, 0}));
}

TEST_F(ListeTTriParallele, EnParalleleCommeLeTriStandard)
{
    for (int p : {1, 2, 3, 4, 8}) {
        plat::MetsNbProcesseursEssai(p);
        // Sizes 2p and 2p + 1 stand on both sides of the switch from the calling thread to sorting
        // threads: 8 and 9 for p = 4, as in the two tests below.
        for (size_t n : {size_t{0}, size_t{1}, size_t(2 * p), size_t(2 * p + 1), size_t{100}, size_t{20000}}) {
            for (int modulo : {3, 1000000}) {
                const std::vector<int> valeurs = Hasard(n, modulo, static_cast<unsigned>(n * 31 + p));
                bdx::ListeT<int> l = Liste(valeurs);
                l.TrieEnParallele([](int a, int b) { return a < b; });
                std::vector<int> attendu = valeurs;
                std::sort(attendu.begin(), attendu.end());
                EXPECT_EQ(Vecteur(l), attendu) << "P " << p << ", n " << n << ", modulo " << modulo;
            }
        }
    }
}

TEST_F(ListeTTriParallele, PetiteListeTrieeSurLeFilAppelant)
{
    plat::MetsNbProcesseursEssai(4);
    bdx::ListeT<int> l = Liste(Hasard(8, 100, 1));
    Compteur compteur;
    l.TrieEnParallele(compteur);
    EXPECT_GT(compteur.surAppelant.load(), 0);
    EXPECT_EQ(compteur.surFilDeTri.load(), 0);
    EXPECT_EQ(compteur.ailleurs.load(), 0);
    const std::vector<int> v = Vecteur(l);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}

TEST_F(ListeTTriParallele, GrandeListeTrieeSurLesFilsDeTri)
{
    plat::MetsNbProcesseursEssai(4);
    const std::vector<int> valeurs = Hasard(9, 100, 2);  // one more than twice the count
    bdx::ListeT<int> l = Liste(valeurs);
    Compteur compteur;
    l.TrieEnParallele(compteur);
    // The calling thread only places the split elements.
    EXPECT_GT(compteur.surAppelant.load(), 0);
    // Nothing is asked of surFilDeTri for nine elements, as the parts left between split elements
    // may be too short to need a comparison; the list of 5000 checks it.
    EXPECT_EQ(compteur.ailleurs.load(), 0);
    std::vector<int> attendu = valeurs;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Vecteur(l), attendu);

    bdx::ListeT<int> grande = Liste(Hasard(5000, 1000000, 3));
    Compteur compteurGrande;
    grande.TrieEnParallele(compteurGrande);
    EXPECT_GT(compteurGrande.surFilDeTri.load(), 0);
    const std::vector<int> v = Vecteur(grande);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
}
