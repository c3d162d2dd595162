/*
 * Checks how the table that gives a lexeme number for each known-lexeme code is filled, and what
 * it holds when nothing was loaded. The table is shared by the whole process: the load functions
 * replace or keep it, and the accessor returns a pointer that the tests compare to see which of
 * the two happened. A fixture drops the table after each test, so a test does not inherit the
 * numbers loaded by the one before.
 */
#include "engine/words/TableLexiesConnues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/lexicon/EcrivainLexique.h"
#include "engine/lexicon/TablesZaduzodu.h"
#include "tests/engine/lexicon/LexiqueEssai.h"

namespace {

class TableLexiesConnuesFixture : public ::testing::Test {
protected:
    void TearDown() override { OublieTableLexiesConnues(); }
};

using TableLexiesConnuesEssai = TableLexiesConnuesFixture;

TEST_F(TableLexiesConnuesEssai, WithoutEditionOnlyCodeZero)
{
    const int32_t* table = DonneTableLexiesConnues();
    EXPECT_EQ(table[0], 0);
    // Code 1250 must be a readable index even without an edition. A list of 1250 numbers, which
    // ends at code 1249, is refused in a later test.
    for (int code : {1, 185, 1250}) EXPECT_EQ(table[code], kLexieConnueNonAttribuee) << code;
}

TEST_F(TableLexiesConnuesEssai, FromTheCompilerTables)
{
    EcrivainLexique e = essai_lexique::NouvelEcrivain();
    const int a = e.AjouteLexeme("à"_mr, SuiteBits().Categorie(4, 0, false));
    const int etre = e.AjouteLexeme("être"_mr, SuiteBits().Categorie(151, 0, false));
    e.MetsLexieConnue(1, a);
    e.MetsLexieConnue(185, etre);
    std::string erreur;
    ASSERT_TRUE(e.Termine(&erreur)) << erreur;

    // Through the serialised companion file, as the lexicon edition ships it.
    const std::vector<uint8_t>& octets = e.DonneFichierTables();
    std::unique_ptr<TablesZaduzodu> tables = TablesZaduzodu::Lis(octets.data(), octets.size(), &erreur);
    ASSERT_NE(tables, nullptr) << erreur;
    ASSERT_TRUE(ChargeTableLexiesConnues(*tables, &erreur)) << erreur;
    const int32_t* table = DonneTableLexiesConnues();
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], e.DonneNoLexie(a));
    EXPECT_EQ(table[185], e.DonneNoLexie(etre));
    EXPECT_GT(table[185], 0);
    EXPECT_EQ(table[2], kLexieConnueNonAttribuee);

    // Loading the same edition again keeps the table in use.
    ASSERT_TRUE(ChargeTableLexiesConnues(e.DonneTables()));
    // Compares addresses, not contents: a pointer taken before an identical reload must remain the
    // current table.
    EXPECT_EQ(DonneTableLexiesConnues(), table);
}

TEST_F(TableLexiesConnuesEssai, RefusedLists)
{
    std::vector<uint32_t> numeros(kNbLexiesConnues, 0);
    numeros[3] = 9;
    ASSERT_TRUE(ChargeTableLexiesConnues(numeros));
    const int32_t* avant = DonneTableLexiesConnues();
    std::string raison;
    EXPECT_FALSE(ChargeTableLexiesConnues(std::vector<uint32_t>(1250, 0), &raison));
    EXPECT_FALSE(raison.empty());
    std::vector<uint32_t> zero(kNbLexiesConnues, 0);
    // Code 0 stands for number 0, so a list that gives it another number is refused as a whole and
    // the table from before stays current.
    zero[0] = 5;
    EXPECT_FALSE(ChargeTableLexiesConnues(zero, &raison));
    EXPECT_EQ(DonneTableLexiesConnues(), avant);
    EXPECT_EQ(avant[3], 9);
    // A number beyond the signed range stays unassigned.
    std::vector<uint32_t> grand(kNbLexiesConnues, 0);
    // 0x80000000 is one more than the largest int32_t, the element type of the table.
    grand[4] = 0x80000000u;
    ASSERT_TRUE(ChargeTableLexiesConnues(grand));
    EXPECT_EQ(DonneTableLexiesConnues()[4], kLexieConnueNonAttribuee);
}

TEST_F(TableLexiesConnuesEssai, FromTheInstalledLexicon)
{
    essai_lexique::PrepareLexiqueEssai();
    EXPECT_TRUE(ChargeTableLexiesConnuesInstallee());
    EXPECT_EQ(DonneTableLexiesConnues()[0], 0);
}

}  // namespace
