/*
 * Checks the attachment table at three levels: the category code turned into an entry number, the
 * entry's pair of predicates, and the lookup that joins the two. The table must be initialised
 * before it is read, which the fixture does ahead of each of its tests; the index test needs no
 * table. The side chosen, 0 for left and 1 for right, picks the predicate within an entry, and a
 * null predicate means no restriction. The last test goes through a function pointer installed in
 * the shared tree rules, and takes it out again when done.
 */
#include "engine/rules/regles/TableRattachement.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/predicates/ReglesArbrePredicats.h"
#include "engine/rules/rattachement/PredicatsRelations.h"
#include "engine/rules/rattachement/RattachementsAdjectifsEtSujets.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/rules/rattachement/RattachementsSujetsCoordinations.h"

namespace {

TEST(IndexRattachement, CodesAndTheirEntries)
{
    // Several codes may share an entry: 1 and 649 both give 17, 7 and 655 both give 23. Codes
    // without one of their own, such as 0 and 65535, give 295.
    const struct {
        uint16_t code;
        int entree;
    } cas[] = {{1023, 295}, {200, 295}, {649, 17},  {632, 0},   {655, 23}, {151, 167},  {343, 168},
               {469, 294},  {152, 295}, {470, 295}, {600, 295}, {1, 17},   {0, 295},    {576, 295},
               {631, 295},  {656, 295}, {342, 295}, {7, 23},    {45, 61},  {65535, 295}};
    for (const auto& c : cas) EXPECT_EQ(IndexRattachement(c.code), c.entree) << "code " << c.code;
    // No code reads outside the table.
    for (int code = 0; code <= 0xFFFF; ++code) {
        // The counter is an int because a uint16_t would wrap from 65535 to 0 and the loop would
        // not end.
        const int e = IndexRattachement(static_cast<uint16_t>(code));
        ASSERT_TRUE(e >= 0 && e < kNbEntreesRattachement) << "code " << code;
    }
}

class TableRattachementTest : public ::testing::Test {
protected:
    // Runs before each test, so it relies on repeated initialisation leaving the published table
    // in place.
    void SetUp() override { InitialiseTableRattachement(); }
};

TEST_F(TableRattachementTest, TheGeneratedContent)
{
    const EntreeRattachement* table = DonneTableRattachement();
    ASSERT_NE(table, nullptr);
    int remplies = 0;
    int refus = 0;
    int relations6Ou14 = 0;
    std::set<PredicatRattachement> distincts;
    for (int e = 0; e < kNbEntreesRattachement; ++e) {
        // An entry is filled on both sides or not at all.
        EXPECT_EQ(table[e][0] == nullptr, table[e][1] == nullptr) << "entry " << e;
        if (table[e][0] != nullptr) ++remplies;
        for (int cote = 0; cote < 2; ++cote) {
            if (table[e][cote] == nullptr) continue;
            distincts.insert(table[e][cote]);
            refus += table[e][cote] == &RefuseRattachement;
            relations6Ou14 += table[e][cote] == &RelationEst6Ou14;
        }
    }
    // 150 filled entries make 300 slots. The two shared predicates take 91 + 31 = 122 of them,
    // which leaves 178 slots for the 102 other functions.
    EXPECT_EQ(remplies, 150);
    EXPECT_EQ(distincts.size(), 104u);
    EXPECT_EQ(refus, 91);
    EXPECT_EQ(relations6Ou14, 31);
    EXPECT_EQ(table[kEntreeRattachementVide][0], nullptr);
    EXPECT_EQ(table[kEntreeRattachementVide][1], nullptr);
    // InitialiseTableRattachement publishes one table once.
    InitialiseTableRattachement();
    EXPECT_EQ(DonneTableRattachement(), table);
}

// Categories arrive as int, so the lookup has to deal with values outside 16 bits: 70000 cut down
// would become 4464, and -1 would become 65535.
TEST_F(TableRattachementTest, LookupsByCategoryAndSide)
{
    // Codes without an entry of their own impose nothing, on either side.
    for (int categorie : {1023, 200, 600, 0, -1, 70000})
        for (int choix : {0, 1}) EXPECT_EQ(PredicatDeTableRattachement(categorie, choix), nullptr) << categorie;
    // The class 649 shares entry 17 with the interjection 1.
    EXPECT_EQ(PredicatDeTableRattachement(649, 0), &RefuseRattachement);
    EXPECT_EQ(PredicatDeTableRattachement(649, 1), &RattacheADroite1);
    EXPECT_EQ(PredicatDeTableRattachement(1, 1), &RattacheADroite1);
    // A noun left of its head, then right of it.
    EXPECT_EQ(PredicatDeTableRattachement(45, 0), &RattacheAGauche45);
    EXPECT_EQ(PredicatDeTableRattachement(45, 1), &RattacheADroite45);
    // The exclamative adverb 19 right of its head is refused whatever the
    // relation; left of it, only as a complement (6, 14).
    const PredicatRattachement droite19 = PredicatDeTableRattachement(19, 1);
    const PredicatRattachement gauche19 = PredicatDeTableRattachement(19, 0);
    ASSERT_NE(droite19, nullptr);
    ASSERT_NE(gauche19, nullptr);
    // Null trees can be passed because these two predicates answer from the relation number alone.
    for (int relation = 0; relation < 16; ++relation) {
        EXPECT_FALSE(droite19(nullptr, nullptr, relation)) << relation;
        EXPECT_EQ(gauche19(nullptr, nullptr, relation), relation == 6 || relation == 14) << relation;
    }
    // A choice other than 0 and 1 has no slot.
    EXPECT_EQ(PredicatDeTableRattachement(45, 2), nullptr);
    EXPECT_EQ(PredicatDeTableRattachement(45, -1), nullptr);
}

TEST_F(TableRattachementTest, TheLexiconsSlotAnswersOnceInstalled)
{
    ReglesArbrePredicats& regles = DonneReglesArbrePredicats();
    // The rules object is shared, so the test begins from an empty slot instead of relying on what
    // ran before. With nothing installed, even the noun 45 gets null.
    InstalleTableRattachement(nullptr);
    EXPECT_EQ(regles.DonnePredicatTableRattachement(45, 0), nullptr);
    InstalleTableRattachement(&PredicatDeTableRattachement);
    EXPECT_EQ(regles.DonnePredicatTableRattachement(45, 0), &RattacheAGauche45);
    EXPECT_EQ(regles.DonnePredicatTableRattachement(19, 1), &RefuseRattachement);
    EXPECT_EQ(regles.DonnePredicatTableRattachement(1023, 1), nullptr);
    // Leaves the slot empty for whatever test runs next in the same program.
    InstalleTableRattachement(nullptr);
}

}  // namespace
