/*
 * Exercises an array of void* slots stored in fixed-size blocks: growth on demand, stable slot
 * addresses, a cursor that wraps around, reservation and range filling. V turns small integers
 * into pointer values that are compared but not dereferenced, so a slot's content shows which
 * write reached it. Block counts are checked along the way because indexing, Reserve and Remplis
 * can each add blocks.
 */
#include "base/io/TableauDyn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
void* V(intptr_t n)
{
    return reinterpret_cast<void*>(n);
}
}  // namespace

TEST(TableauDyn, BlocsAjoutesALaDemande)
{
    TableauDyn t(4);
    EXPECT_EQ(t.DonneNbDeBlocs(), 1u);
    // With blocks of 4, index 9 falls in block 9 / 4 = 2, so blocks 1 and 2 are added to the
    // initial one.
    void** neuf = t.DonneElement(9);
    EXPECT_EQ(t.DonneNbDeBlocs(), 3u);
    EXPECT_EQ(*neuf, nullptr);
    EXPECT_EQ(t.DonneElement(8) + 1, neuf);  // second slot of block 2
    EXPECT_EQ(t.DonneElement(11), neuf + 2);
    EXPECT_EQ(t.DonneNbDeBlocs(), 3u);

    TableauDyn defaut;
    EXPECT_EQ(defaut.DonneTailleDesBlocs(), 128u);
    TableauDyn zero(0);
    // A block size of 0 is raised to 1.
    EXPECT_EQ(zero.DonneTailleDesBlocs(), 1u);
    *zero.DonneElement(5) = V(5);
    EXPECT_EQ(*zero.DonneElement(5), V(5));
}

TEST(TableauDyn, LesAdressesNeBougentPas)
{
    TableauDyn t(16);
    void** trois = t.DonneElement(3);
    *trois = V(33);
    // Growing to 1001 slots takes 63 blocks of 16; the pointer taken to slot 3 beforehand must
    // stay valid.
    for (uint32_t i = 0; i <= 1000; ++i) *t.DonneElement(i) = V(i == 3 ? 33 : i);
    EXPECT_EQ(t.DonneElement(3), trois);
    EXPECT_EQ(*trois, V(33));
    for (uint32_t i = 1000; i-- > 0;)  // distant blocks, in any order
        EXPECT_EQ(*t.DonneElement(i), V(i == 3 ? 33 : i));
}

TEST(TableauDyn, CurseurQuiFaitLeTour)
{
    TableauDyn un(4);
    void** debut = un.PositionneAuDebut();
    un.Positionne(3);
    EXPECT_EQ(un.Suivant(), debut);
    EXPECT_EQ(un.Precedent(), debut + 3);
    EXPECT_EQ(un.PositionneALaFin(), debut + 3);

    // Across blocks, forwards and backwards.
    TableauDyn t(3);
    // Seven elements in blocks of 3 round up to 9 slots, and the cursor goes round all 9, not just
    // the 7 reserved.
    t.Reserve(7);  // blocks 0, 1, 2
    EXPECT_EQ(t.DonneNbDeBlocs(), 3u);
    for (uint32_t i = 0; i < 9; ++i) *t.DonneElement(i) = V(i + 1);
    std::vector<intptr_t> vus;
    t.PositionneAuDebut();
    for (int k = 0; k < 11; ++k) {
        vus.push_back(reinterpret_cast<intptr_t>(*t.DonneElementCourant()));
        t.Suivant();
    }
    EXPECT_EQ(vus, std::vector<intptr_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));
    vus.clear();
    t.PositionneALaFin();
    for (int k = 0; k < 11; ++k) {
        vus.push_back(reinterpret_cast<intptr_t>(*t.DonneElementCourant()));
        t.Precedent();
    }
    EXPECT_EQ(vus, std::vector<intptr_t>({9, 8, 7, 6, 5, 4, 3, 2, 1, 9, 8}));

    // The cursor keeps its place when another block becomes current.
    t.Positionne(4);
    t.DonneElement(0);
    // The cursor was on index 4, so the next slot is index 5, which holds 6.
    EXPECT_EQ(*t.Suivant(), V(6));
    t.Reserve(20);  // blocks added up to block 6, which becomes current
    EXPECT_EQ(t.DonneNbDeBlocs(), 7u);
    EXPECT_EQ(*t.Precedent(), V(5));
}

TEST(TableauDyn, Reserve)
{
    TableauDyn t(4);
    t.Reserve(0);
    t.Reserve(4);
    EXPECT_EQ(t.DonneNbDeBlocs(), 1u);
    t.Reserve(5);
    EXPECT_EQ(t.DonneNbDeBlocs(), 2u);
    // A smaller request does not release blocks.
    t.Reserve(3);
    EXPECT_EQ(t.DonneNbDeBlocs(), 2u);
}

TEST(TableauDyn, Remplis)
{
    TableauDyn t(4);
    t.DonneElement(6);  // two blocks
    // The bounds -1, -1 cover the 8 slots already allocated and add no block.
    t.Remplis(V(7), -1, -1);
    for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(*t.DonneElement(i), V(7)) << i;
    EXPECT_EQ(t.DonneNbDeBlocs(), 2u);

    // Both bounds are inclusive: slots 2, 3, 4 and 5 change.
    t.Remplis(V(1), 2, 5);
    std::vector<intptr_t> vus;
    for (uint32_t i = 0; i < 8; ++i) vus.push_back(reinterpret_cast<intptr_t>(*t.DonneElement(i)));
    EXPECT_EQ(vus, std::vector<intptr_t>({7, 7, 1, 1, 1, 1, 7, 7}));

    t.Remplis(V(2), 6, 13);  // runs into new blocks
    EXPECT_EQ(t.DonneNbDeBlocs(), 4u);
    EXPECT_EQ(*t.DonneElement(13), V(2));
    EXPECT_EQ(*t.DonneElement(14), nullptr);
    // Filling leaves the cursor on the last slot written.
    EXPECT_EQ(t.DonneElementCourant(), t.DonneElement(13));

    t.Remplis(V(3), 5, 4);  // empty range
    EXPECT_EQ(*t.DonneElement(4), V(1));
    EXPECT_EQ(*t.DonneElement(5), V(1));
}
