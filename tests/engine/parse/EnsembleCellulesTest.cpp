#include "engine/parse/EnsembleCellules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_set>
#include <vector>

#include "base/containers/Cellule.h"

namespace {

// Against the standard set the agenda kept before: the same answer for every
// cell of a pool after each step of random puts, takings out and emptyings,
// with sets of one cell up to more cells than the filter has bits (where
// every bit is set and the set alone answers), cells next to each other in
// memory and a cell put back after it was taken out.
TEST(EnsembleCellules, RepondCommeLEnsembleDesCellules)
{
    std::vector<Cellule> pool(6000);
    std::mt19937_64 alea(20270101);
    EnsembleCellules ensemble;
    for (const std::size_t nb : {1u, 3u, 40u, 400u, 5000u}) {
        std::unordered_set<const Cellule*> attendu;
        for (int pas = 0; pas < 3000; ++pas) {
            const Cellule* c = &pool[alea() % nb];
            switch (alea() % 4) {
                case 0:
                case 1:
                    ensemble.insert(c);
                    attendu.insert(c);
                    break;
                case 2:
                    ensemble.erase(c);
                    attendu.erase(c);
                    break;
                default: break;
            }
            ASSERT_EQ(ensemble.empty(), attendu.empty());
            ASSERT_EQ(ensemble.size(), attendu.size());
            if (pas % 50 == 0)
                for (const Cellule& x : pool) {
                    ASSERT_EQ(ensemble.count(&x), attendu.count(&x));
                    // The filter lets every cell held through.
                    if (attendu.count(&x) != 0) {
                        ASSERT_TRUE(ensemble.PeutContenir(&x));
                    }
                }
        }
        ensemble.clear();
        EXPECT_TRUE(ensemble.empty());
        // Emptied, the filter lets no cell through any more.
        for (const Cellule& x : pool) ASSERT_FALSE(ensemble.PeutContenir(&x));
    }
}

// A few cells held: most cells of the pool are answered by the filter alone
// (the point of the filter: the agenda asks about every cell it walks).
TEST(EnsembleCellules, PeuDeCellulesLaissentPasserPeuDAutres)
{
    std::vector<Cellule> pool(20000);
    EnsembleCellules ensemble;
    for (int i = 0; i < 16; ++i) ensemble.insert(&pool[static_cast<std::size_t>(i) * 997]);
    int passees = 0;
    for (const Cellule& x : pool) passees += ensemble.PeutContenir(&x) ? 1 : 0;
    EXPECT_GE(passees, 16);
    EXPECT_LT(passees, 20000 / 20);
}

}  // namespace
