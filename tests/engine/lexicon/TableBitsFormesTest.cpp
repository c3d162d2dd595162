// The form-code bit table: written, loaded, damaged and asked.

#include <gtest/gtest.h>

#include "engine/lexicon/TableBitsFormes.h"

namespace {

TEST(TableBitsFormes, RowsWrittenAndRead)
{
    // Three rows make 4 + 3 * 7 = 25 bytes: four leading bytes, then seven bytes a row, the empty
    // row included. Seven bytes hold 56 bits, so codes run from 0 to 55.
    const std::vector<uint8_t> octets = EcrisTableBitsFormes({{0, 2, 50}, {}, {44, 45, 46, 47}});
    ASSERT_EQ(octets.size(), 4u + 3 * 7);
    ASSERT_TRUE(ChargeTableBitsFormes(octets.data(), octets.size()));
    EXPECT_TRUE(LigneFormesContient(0, 0));
    EXPECT_TRUE(LigneFormesContient(0, 2));
    EXPECT_TRUE(LigneFormesContient(0, 50));
    EXPECT_FALSE(LigneFormesContient(0, 1));
    EXPECT_FALSE(LigneFormesContient(1, 0));
    EXPECT_TRUE(LigneFormesContient(2, 45));
    // Rows and codes outside the table.
    EXPECT_FALSE(LigneFormesContient(3, 0));
    EXPECT_FALSE(LigneFormesContient(-1, 0));
    // 56 is the first code past a row's 56 bits; it must give false and not run on into row 1.
    EXPECT_FALSE(LigneFormesContient(0, 56));
    EXPECT_FALSE(LigneFormesContient(0, -1));
    OublieTableBitsFormes();
    EXPECT_FALSE(LigneFormesContient(0, 0));
}

TEST(TableBitsFormes, DamagedTablesAreRefused)
{
    const std::vector<uint8_t> bonne = EcrisTableBitsFormes({{3}});
    ASSERT_TRUE(ChargeTableBitsFormes(bonne.data(), bonne.size()));
    std::vector<uint8_t> tronquee = EcrisTableBitsFormes({{1}, {2}});
    tronquee.pop_back();
    std::string raison;
    EXPECT_FALSE(ChargeTableBitsFormes(tronquee.data(), tronquee.size(), &raison));
    EXPECT_FALSE(raison.empty());
    // Eleven bytes is the size of a valid one-row table, but the four leading bytes are all ones,
    // so the size they announce cannot match.
    std::vector<uint8_t> enorme = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(ChargeTableBitsFormes(enorme.data(), enorme.size()));
    EXPECT_FALSE(ChargeTableBitsFormes(nullptr, 0));
    // The table in use is kept.
    EXPECT_TRUE(LigneFormesContient(0, 3));
    // The loaded table outlives the test that loads it, so each test drops it before ending.
    OublieTableBitsFormes();
}

}  // namespace
