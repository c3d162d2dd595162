#include "engine/parse/MemoNoeuds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

// The memo answers as a map of the same keys, through the growths of the
// table: keys spaced as arena nodes are, some kept twice, some never.
TEST(MemoNoeuds, CommeUneTableAssociative)
{
    std::mt19937 alea(12345);
    for (int tirage = 0; tirage < 20; ++tirage) {
        std::vector<char> arene(1 << 16);
        std::uniform_int_distribution<int> position(0, static_cast<int>(arene.size()) - 1);
        std::uniform_int_distribution<int> valeur(0, 1000);
        MemoNoeuds<int> memo(static_cast<std::size_t>(tirage));
        std::unordered_map<const void*, int> attendu;
        const int nb = 50 + 200 * tirage;
        for (int i = 0; i < nb; ++i) {
            // Addresses 8-aligned, as arena nodes.
            const void* cle = &arene[static_cast<std::size_t>(position(alea)) & ~std::size_t{7}];
            const int v = valeur(alea);
            memo.Mets(cle, v);
            attendu[cle] = v;
        }
        EXPECT_EQ(memo.Taille(), attendu.size());
        for (std::size_t i = 0; i < arene.size(); i += 8) {
            const void* cle = &arene[i];
            const int* lu = memo.Cherche(cle);
            const auto it = attendu.find(cle);
            if (it == attendu.end()) {
                EXPECT_EQ(lu, nullptr) << i;
            } else {
                ASSERT_NE(lu, nullptr) << i;
                EXPECT_EQ(*lu, it->second) << i;
            }
        }
    }
}

TEST(MemoNoeuds, CleNulleJamaisGardee)
{
    MemoNoeuds<bool> memo;
    memo.Mets(nullptr, true);
    EXPECT_EQ(memo.Taille(), 0u);
    EXPECT_EQ(memo.Cherche(nullptr), nullptr);
    int x = 0;
    memo.Mets(&x, false);
    ASSERT_NE(memo.Cherche(&x), nullptr);
    EXPECT_FALSE(*memo.Cherche(&x));
    memo.Mets(&x, true);
    EXPECT_TRUE(*memo.Cherche(&x));
    EXPECT_EQ(memo.Taille(), 1u);
}

}  // namespace
