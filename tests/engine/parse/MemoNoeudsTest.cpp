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

namespace {

// A memo emptied with Vide answers as one built anew for the same number of
// answers: none of the keys kept before it is found, the keys kept after it
// are, through the growths of the table; checked over rounds of trees of
// varied sizes, against a map emptied each round.
TEST(MemoNoeuds, VideCommeUnMemoNeuf)
{
    std::mt19937 alea(4242);
    std::vector<char> arene(1 << 15);
    std::uniform_int_distribution<int> position(0, static_cast<int>(arene.size()) - 1);
    MemoNoeuds<bool> reutilise(256);
    std::unordered_map<const void*, bool> avant;
    for (int tour = 0; tour < 40; ++tour) {
        // Sizes of like trees, a large one now and then, a few tiny ones.
        const std::size_t prevus = tour % 9 == 4 ? 900 : tour % 7 == 3 ? 3 : static_cast<std::size_t>(40 + 5 * tour);
        reutilise.Vide(prevus);
        MemoNoeuds<bool> neuf(prevus);
        EXPECT_EQ(reutilise.Taille(), 0u) << tour;
        for (const auto& [cle, valeur] : avant) EXPECT_EQ(reutilise.Cherche(cle), nullptr) << tour;
        std::unordered_map<const void*, bool> attendu;
        const int nb = static_cast<int>(prevus) + tour;
        for (int i = 0; i < nb; ++i) {
            const void* cle = &arene[static_cast<std::size_t>(position(alea)) & ~std::size_t{7}];
            const bool v = (i + tour) % 3 == 0;
            reutilise.Mets(cle, v);
            neuf.Mets(cle, v);
            attendu[cle] = v;
        }
        ASSERT_EQ(reutilise.Taille(), attendu.size()) << tour;
        ASSERT_EQ(neuf.Taille(), attendu.size()) << tour;
        for (std::size_t i = 0; i < arene.size(); i += 8) {
            const void* cle = &arene[i];
            const bool* lu = reutilise.Cherche(cle);
            const bool* luNeuf = neuf.Cherche(cle);
            const auto it = attendu.find(cle);
            if (it == attendu.end()) {
                EXPECT_EQ(lu, nullptr) << tour << " " << i;
                EXPECT_EQ(luNeuf, nullptr) << tour << " " << i;
            } else {
                ASSERT_NE(lu, nullptr) << tour << " " << i;
                ASSERT_NE(luNeuf, nullptr) << tour << " " << i;
                EXPECT_EQ(*lu, it->second) << tour << " " << i;
                EXPECT_EQ(*luNeuf, it->second) << tour << " " << i;
            }
        }
        avant = std::move(attendu);
    }
}

// The table is kept by Vide while it is at least the size asked and at most
// four times over, and made again at the size asked otherwise.
TEST(MemoNoeuds, VideGardeUneTableDeTailleVoisine)
{
    struct Cas {
        std::size_t construit;
        std::size_t vide;
        std::size_t capacite;
    };
    // Capacities: the first power of two from 16 up that is at least twice
    // the number of answers expected.
    const Cas cas[] = {
        {256, 256, 512},                    // the same size: kept
        {256, 63, 512},                     // asked 128, 512 is four times over: kept
        {256, 50, 512},                     // asked 128: kept
        {256, 31, 64},                      // asked 64, 512 is more than four times over: remade
        {256, 300, 1024},                   // asked more than it has: remade
        {8, 8, 16},                         // the smallest table
        {8, 0, 16},       {2000, 40, 128},  // a table grown for a large tree is not kept
    };
    for (const Cas& c : cas) {
        MemoNoeuds<int> memo(c.construit);
        int x = 0;
        memo.Mets(&x, 7);
        memo.Vide(c.vide);
        EXPECT_EQ(memo.Capacite(), c.capacite) << c.construit << " " << c.vide;
        EXPECT_EQ(memo.Taille(), 0u);
        EXPECT_EQ(memo.Cherche(&x), nullptr);
        memo.Mets(&x, 9);
        ASSERT_NE(memo.Cherche(&x), nullptr);
        EXPECT_EQ(*memo.Cherche(&x), 9);
    }
}

}  // namespace

namespace {

// A memo made at once for the nodes of a large chart (as the cover's is), and
// one grown to it from a small size: every answer kept is found, and none of
// the keys never kept among the twenty thousand others that lie between them
// (each place keeps a few bits of its key, of a hundred-odd values, so that
// many of those searches pass places of the same bits as theirs).
TEST(MemoNoeuds, UneCleAbsenteNEstPasTrouveeMemeParmiLesPlacesDeSesBits)
{
    std::vector<char> arene(40000 * 16);
    std::mt19937 alea(20270101);
    for (const std::size_t prevus : {std::size_t{20001}, std::size_t{16}}) {
        MemoNoeuds<bool> memo(prevus);
        std::unordered_map<const void*, bool> attendu;
        for (std::size_t i = 0; i < 40000; ++i)
            if (alea() % 2 == 0) {
                const void* cle = &arene[i * 16];
                const bool v = alea() % 3 == 0;
                memo.Mets(cle, v);
                attendu[cle] = v;
            }
        EXPECT_EQ(memo.Taille(), attendu.size());
        for (std::size_t i = 0; i < 40000; ++i) {
            const void* cle = &arene[i * 16];
            const bool* lu = memo.Cherche(cle);
            const auto it = attendu.find(cle);
            if (it == attendu.end()) {
                ASSERT_EQ(lu, nullptr) << i;
            } else {
                ASSERT_NE(lu, nullptr) << i;
                ASSERT_EQ(*lu, it->second) << i;
            }
        }
        memo.Vide(prevus);
        EXPECT_EQ(memo.Taille(), 0u);
        for (const auto& [cle, v] : attendu) ASSERT_EQ(memo.Cherche(cle), nullptr);
    }
}

}  // namespace
