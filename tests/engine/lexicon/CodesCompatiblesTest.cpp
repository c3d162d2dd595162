/*
 * Checks CodesCompatibles and ABitDeCode against tables of inputs and expected answers. The first
 * table is built on contrasts: neighbouring rows often change one argument, so a failure shows
 * which condition moved. The second covers both ends of a 32-bit mask and the codes just outside
 * that range.
 */
#include "engine/lexicon/CodesCompatibles.h"

#include <gtest/gtest.h>

namespace {

// One call and its expected answer, with the fields in the order the call takes its arguments.
struct Cas {
    uint16_t voulu;
    uint16_t liste;
    int rel;
    // Passed apart from rel because either can decide: 2616 with 2452 under relation 5 fails with
    // a count of 0 and passes with 1.
    int nombre;
    bool attendu;
};

TEST(CodesCompatibles, ListedCodesSatisfyWantedOnesUnderTheirRelations)
{
    // Equal codes do not match by that alone: 2616 with 2616, 2622 with 2622 and 0 with 0 are
    // expected false.
    const Cas cas[] = {
        // 2534 and 2535 under relation 6 satisfy anything.
        {2616, 2534, 6, 6, true},
        {1, 2535, 6, 0, true},
        {2616, 2534, 5, 5, false},
        // Clauses and infinitives under relation 7.
        {2525, 2455, 7, 7, true},
        {2526, 2455, 7, 7, true},
        {2528, 2455, 7, 7, true},
        {2529, 2455, 7, 7, true},
        {2527, 2455, 7, 7, false},
        {2525, 2455, 6, 6, false},
        {2525, 2452, 7, 7, false},
        {2532, 2452, 7, 7, true},
        {2604, 2452, 7, 7, true},
        {2604, 2455, 7, 7, false},
        {2537, 2452, 4, 4, true},
        {2537, 2452, 7, 7, false},
        {2539, 2454, 3, 3, true},
        {2539, 2456, 3, 3, true},
        {2539, 2459, 3, 3, true},
        {2539, 2455, 3, 3, false},
        {2539, 2454, 2, 2, false},
        {2626, 2627, 9, 9, true},
        {2626, 2626, 0, 0, false},
        // 2616: 2626 and 2627 with a count of 0, or of 1 under relation 0
        // (a count of 1 elsewhere reads the listed codes only).
        {2616, 2626, 0, 0, true},
        {2616, 2626, 5, 0, true},
        {2616, 2627, 5, 0, true},
        {2616, 2627, 0, 1, true},
        {2616, 2627, 1, 1, false},
        {2616, 2626, 2, 2, false},
        // 2616: the other listed codes with a count of 1, or under
        // relations 2, 8 and 14; with a count of 0 elsewhere none.
        {2616, 2374, 0, 0, false},
        {2616, 2452, 5, 0, false},
        {2616, 2452, 5, 1, true},
        {2616, 2374, 0, 1, true},
        {2616, 2375, 5, 1, true},
        {2616, 2376, 2, 2, true},
        {2616, 2383, 8, 8, true},
        {2616, 2384, 14, 14, true},
        {2616, 2454, 2, 5, true},
        {2616, 2485, 8, 3, true},
        {2616, 2452, 14, 9, true},
        {2616, 2452, 3, 3, false},
        {2616, 2455, 0, 0, false},
        {2616, 2377, 2, 2, false},
        // Everything else.
        {2616, 2616, 0, 0, false},
        {0, 0, 0, 0, false},
        {2622, 2622, 0, 0, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CodesCompatibles(c.voulu, c.liste, c.rel, c.nombre), c.attendu)
            << c.voulu << " " << c.liste << " " << c.rel << " " << c.nombre;
}

TEST(ABitDeCode, CodesFrom2334ReadBitsFrom0ModuloThirtyTwo)
{
    // The bit is (code - 2334) mod 32: 2365 reads bit 31, 2366 wraps round to bit 0, and 2333
    // wraps back to bit 31.
    const struct {
        uint32_t masque;
        uint16_t code;
        bool attendu;
    } cas[] = {
        {0x1u, 2334, true},         {0x2u, 2334, false},       {0x80000000u, 2365, true},
        {0x7FFFFFFFu, 2365, false}, {0x80000000u, 2333, true}, {0x1u, 2366, true},
        {0x400u, 2344, true},       {0xFFFFFFFFu, 0, true},    {0u, 2340, false},
    };
    // A failure prints the mask in decimal, so 0x400 appears as 1024.
    for (const auto& c : cas) EXPECT_EQ(ABitDeCode(c.masque, c.code), c.attendu) << c.masque << " " << c.code;
    // Code 0 reads bit (0 - 2334) mod 32 = 2.
    EXPECT_TRUE(ABitDeCode(0x4u, 0));
    // Rules out code 0 being read as bit 0.
    EXPECT_FALSE(ABitDeCode(0x1u, 0));
}

}  // namespace
