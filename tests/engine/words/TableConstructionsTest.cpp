// The walk of a verb's construction list in the table of big-endian words.

#include <gtest/gtest.h>

#include <vector>

#include "engine/words/TableConstructions.h"

namespace {

std::vector<uint8_t> Table(const std::vector<uint32_t>& mots)
{
    std::vector<uint8_t> octets;
    for (uint32_t m : mots)
        for (int d = 24; d >= 0; d -= 8) octets.push_back(static_cast<uint8_t>(m >> d));
    return octets;
}

TEST(TableConstructions, FindsTheListedLexemes)
{
    // Word 0 is unused; the list starts at 1: 10 (code 7), 20 (code 8,
    // conditions 33), 30 last (code 9).
    const auto t = Table({0, 10, 7, 0x40000000 | 20, 8, 33, 0x20000000 | 30, 9, 40, 1});
    const std::size_t n = t.size() / 4;
    EntreeConstruction e;
    ASSERT_TRUE(ChercheConstruction(t.data(), n, 1, 10, &e));
    EXPECT_EQ(e.codeCooccurrence, 7u);
    EXPECT_EQ(e.conditions, -1);
    ASSERT_TRUE(ChercheConstruction(t.data(), n, 1, 20, &e));
    EXPECT_EQ(e.codeCooccurrence, 8u);
    EXPECT_EQ(e.conditions, 33);
    ASSERT_TRUE(ChercheConstruction(t.data(), n, 1, 30, &e));
    EXPECT_EQ(e.codeCooccurrence, 9u);
    // Sorted: 15 is passed at 20; the list ends at 30 before 40.
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 1, 15, &e));
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 1, 40, &e));
}

TEST(TableConstructions, NeverReadsPastTheTable)
{
    // A start outside the table, a list without a last entry, an entry whose
    // conditions word is missing.
    const auto t = Table({5, 1, 0x40000000 | 6, 2});
    const std::size_t n = t.size() / 4;
    EntreeConstruction e;
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 4, 5, &e));
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 0xFFFFFFFF, 5, &e));
    EXPECT_TRUE(ChercheConstruction(t.data(), n, 0, 5, &e));
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 0, 6, &e));
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 0, 7, &e));
    EXPECT_FALSE(ChercheConstruction(t.data(), n, 3, 2, &e));
    EXPECT_FALSE(ChercheConstruction(nullptr, n, 0, 5, &e));
}

}  // namespace
