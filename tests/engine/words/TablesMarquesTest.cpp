/*
 * Checks the process-wide tables of usage marks, sensitive words, variants and headings by spot
 * values, and the way they are filled. The initialiser fills them once and returns false when they
 * are already filled; the accessor then gives a reference to the same tables for every caller. The
 * spot checks use raw row numbers, so a shifted row shows as a wrong neighbour.
 */
#include "engine/words/TablesMarques.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"

namespace {

TEST(TablesMarques, FilledOnceAndUnchangedAfterwards)
{
    // The result is ignored because another test of the same process may already have filled the
    // tables; only the second call has a certain answer.
    InitialiseTablesMarques();
    const TablesMarques& t = DonneTablesMarques();
    const TablesMarques avant = t;
    EXPECT_FALSE(InitialiseTablesMarques());
    // Compares the bytes, string pointers included, so even a refill with equal texts at other
    // addresses would be noticed.
    EXPECT_EQ(std::memcmp(&avant, &t, sizeof t), 0);
}

TEST(TablesMarques, ConcurrentFirstCallersSeeFullTables)
{
    std::vector<std::thread> fils;
    // One int per thread: each writes its own element, so no lock is needed. A std::vector<bool>
    // packs its elements and would make these writes race.
    std::vector<int> vus(8, 0);
    for (int i = 0; i < 8; ++i)
        fils.emplace_back([&vus, i] {
            InitialiseTablesMarques();
            // Row 53 is code 166, the last usage code, so a thread that saw half-filled tables
            // would likely read 0 here and not 81.
            vus[i] = DonneTablesMarques().usages.type[53];
        });
    for (auto& f : fils) f.join();
    for (int v : vus) EXPECT_EQ(v, 81);
}

TEST(TablesMarques, SensitiveTerms)
{
    const TableMarquesSensibles& s = DonneTablesMarques().sensibles;
    // Rows 25 and 26 (codes 332 and 333) share a label and differ in their predicate.
    EXPECT_STREQ(s.libelle[25], "Terme péjoratif"_mr);
    EXPECT_STREQ(s.libelle[26], "Terme péjoratif"_mr);
    EXPECT_STRNE(s.predicat[25], s.predicat[26]);
    EXPECT_STREQ(s.predicat[15], "désigne des gens d’une orientation sexuelle particulière"_mr);
    EXPECT_EQ(s.libelle[3], nullptr);
    EXPECT_EQ(s.categorie[3], 0);
    EXPECT_EQ(s.noGravite0[18], 0);
    EXPECT_EQ(s.noGravite1[18], 184);
    EXPECT_EQ(s.categorie[28], 649);
    // Rows 32 to 63 hold codes only, stored by column.
    EXPECT_EQ(s.type[32], 185);
    EXPECT_EQ(s.noGravite1[32], 186);
    EXPECT_EQ(s.noGravite0[32], 648);
    EXPECT_EQ(s.type[40], 235);
    EXPECT_EQ(s.noGravite0[60], 116);
    EXPECT_EQ(s.type[63], 0);
}

TEST(TablesMarques, VariantsUsagesAndHeadings)
{
    const TablesMarques& t = DonneTablesMarques();
    EXPECT_EQ(t.variantes.categorie[2], 869);
    EXPECT_STREQ(t.variantes.description[3], "avec un tréma sur le \vGu\vg"_mr);
    EXPECT_STREQ(t.variantes.description[28], "sans «i» dans la terminaison \vG-ier\vg"_mr);
    EXPECT_EQ(t.variantes.description[45], nullptr);
    EXPECT_EQ(t.variantes.categorie[54], 850);
    EXPECT_STREQ(t.usages.libelle[11], "Américanisme"_mr);
    EXPECT_EQ(t.usages.libelle[28], nullptr);
    EXPECT_STREQ(t.usages.adjectif[28], "familière et vieillie"_mr);
    EXPECT_EQ(t.usages.noGravite0[38], 91);
    EXPECT_EQ(t.usages.categorieGravite0[5], 654);
    EXPECT_EQ(t.usages.type[6], 0);
    EXPECT_EQ(t.usages.adjectif[42], nullptr);
    ASSERT_NE(t.titresRemarques[11], nullptr);
    // An empty heading and an absent one are distinct: row 11 holds "", rows 3 and 29 hold null.
    EXPECT_STREQ(t.titresRemarques[11], "");
    EXPECT_STREQ(t.titresRemarques[0], "\vQAbréviation de\vq: "_mr);
    EXPECT_EQ(t.titresRemarques[3], nullptr);
    EXPECT_EQ(t.titresRemarques[29], nullptr);
    EXPECT_STREQ(t.titresHomophones[23], "\vQParonyme de\vq (au masculin): "_mr);
    EXPECT_EQ(t.titresHomophones[7], nullptr);
}

}  // namespace
