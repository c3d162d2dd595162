#include "base/io/TableHasard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

using bdx::TableHasard;

namespace {

constexpr std::uint32_t B(int k)
{
    return TableHasard::BitClasse(k);
}

}  // namespace

TEST(TableHasard, EcritEtRelitDansLOrdreDesLexies)
{
    const auto octets = TableHasard::Ecris({42 | B(2), 7 | B(0) | B(1), 90352 | B(6), 42 | B(3)});
    // Same entries in another order: same bytes.
    EXPECT_EQ(octets, TableHasard::Ecris({90352 | B(6), 42 | B(3) | B(2), 7 | B(1) | B(0)}));
    ASSERT_EQ(octets.size(), 8u + 3 * 4);
    TableHasard t;
    ASSERT_TRUE(t.Lis(octets.data(), octets.size()));
    ASSERT_EQ(t.DonneNbEntrees(), 3u);
    EXPECT_EQ(TableHasard::Lexie(t.DonneEntree(0)), 7u);
    EXPECT_EQ(TableHasard::Lexie(t.DonneEntree(1)), 42u);
    EXPECT_TRUE(TableHasard::EstDeClasse(t.DonneEntree(1), 2));
    EXPECT_TRUE(TableHasard::EstDeClasse(t.DonneEntree(1), 3));
    EXPECT_FALSE(TableHasard::EstDeClasse(t.DonneEntree(1), 0));
    EXPECT_FALSE(TableHasard::EstDeClasse(t.DonneEntree(1), 8));
    EXPECT_EQ(t.DonneEntree(3), 0u);
    EXPECT_EQ(t.DonneNbDeClasse(0), 1u);
    EXPECT_EQ(t.DonneNbDeClasse(6), 1u);
    EXPECT_EQ(t.DonneNbDeClasse(7), 0u);
    EXPECT_TRUE(t.Contient(90352));
    EXPECT_FALSE(t.Contient(8));
    EXPECT_EQ(t.Cherche(42), 42 | B(2) | B(3));
    EXPECT_EQ(t.Cherche(0), 0u);
}

TEST(TableHasard, RefuseUneEntreeSansClasseOuDeNumeroZero)
{
    EXPECT_THROW(TableHasard::Ecris({5}), std::invalid_argument);
    EXPECT_THROW(TableHasard::Ecris({B(1)}), std::invalid_argument);
    // Bit 23 is neither a class nor part of the lexeme.
    EXPECT_THROW(TableHasard::Ecris({5 | 0x00800000u}), std::invalid_argument);
    EXPECT_EQ(TableHasard::Ecris({}).size(), 8u);
}

TEST(TableHasard, UneTableEndommageeNeDonneAucuneEntree)
{
    const auto bonne = TableHasard::Ecris({3 | B(1), 9 | B(4) | B(5)});
    TableHasard t;
    ASSERT_TRUE(t.Lis(bonne.data(), bonne.size()));
    const auto refuse = [&](std::vector<std::uint8_t> o) {
        const bool lu = t.Lis(o.data(), o.size());
        return !lu && t.DonneNbEntrees() == 0;
    };
    auto o = bonne;
    o[0] = 'X';  // tag
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o[7] = 3;  // count beyond the entries
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o.push_back(0);  // trailing byte
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o.resize(o.size() - 4);  // an entry cut off
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o[12] = 0;  // second entry's classes cleared
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o[15] = 3;  // second entry repeats the first lexeme
    EXPECT_TRUE(refuse(o));
    o = bonne;
    o[12] = 0x00;  // second entry: its classes cleared,
    o[13] = 0x80;  // bit 23 set instead (no class)
    EXPECT_TRUE(refuse(o));
    EXPECT_TRUE(refuse({}));
    EXPECT_FALSE(t.Lis(nullptr, 0));
    EXPECT_FALSE(t.LisFichier("/nonexistent/Zaduzodu.hasard"));
    // A count of 2^32 - 1 on an 8-byte file.
    EXPECT_TRUE(refuse({'H', 'S', 'R', 'D', 0xFF, 0xFF, 0xFF, 0xFF}));
}
