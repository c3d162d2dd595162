/*
 * Checks the integer helpers against fixed tables of values, chosen where such code tends to slip:
 * zero, negative numbers, the ends of the 64-bit range and both sides of a power. The primality
 * rule is a special one, and the search for the next prime follows it.
 */
#include "base/text/Arithmetique.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

// By this rule 1 is a prime and 2 is not, so every accepted number is odd. Negative numbers are
// refused.
TEST(Arithmetique, PrimaliteSelonLaRegleDesTables)
{
    struct Cas {
        int64_t x;
        bool premier;
    };
    const Cas cas[] = {
        {0, false},           {1, true},
        {2, false},           {3, true},
        {4, false},           {5, true},
        {9, false},           {25, false},
        {49, false},          {97, true},
        {-3, false},          {-1, false},
        {1000000007LL, true}, {999999937LL * 3, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(EstNombrePremier(c.x), c.premier) << c.x;
        // A negative value cast to uint64_t would become a huge number and test something else.
        if (c.x >= 0) {
            EXPECT_EQ(EstPremier(static_cast<uint64_t>(c.x)), c.premier) << c.x;
        }
    }
    // The square of a prime is found by the divisor equal to its root.
    const uint64_t p = 1000003ull;
    EXPECT_FALSE(EstPremier(p * p));
    EXPECT_TRUE(EstPremier(p));
    EXPECT_FALSE(EstPremier(UINT64_MAX));  // divisible by 3
}

// The answer is the smallest accepted number not below n: 13 gives itself, 14 gives 17. Since 2
// does not count as prime, 2 gives 3, and 0 gives 1.
TEST(Arithmetique, PremierSuivant)
{
    struct Cas {
        uint64_t n, attendu;
    };
    const Cas cas[] = {{0, 1}, {1, 1}, {2, 3}, {8, 11}, {13, 13}, {14, 17}, {90, 97}, {1000, 1009}};
    for (const Cas& c : cas) EXPECT_EQ(DonnePremierSuivant(c.n), c.attendu) << c.n;
}

// Counts the bits of the absolute value, with at least one for zero: -256 has the 9 bits of 256.
// INT64_MIN has the magnitude 2^63, which needs 64 bits and does not fit in an int64_t.
TEST(Arithmetique, NombreDeBits)
{
    struct Cas {
        int64_t a;
        int bits;
    };
    const Cas cas[] = {{0, 1},  {1, 1},    {2, 2},          {255, 8},        {256, 9},
                       {-1, 1}, {-256, 9}, {INT64_MAX, 63}, {INT64_MIN, 64}, {0xFFFFFFFFLL, 32}};
    for (const Cas& c : cas) EXPECT_EQ(DonneNbBits(c.a), c.bits) << c.a;
}

// An exponent of zero or less gives 1. Larger results are kept modulo 2^64, so 2^64 itself gives
// 0.
TEST(Arithmetique, PuissanceAvecDebordementModulaire)
{
    EXPECT_EQ(Puissance(10, 0), 1u);
    EXPECT_EQ(Puissance(10, -4), 1u);
    EXPECT_EQ(Puissance(10, 3), 1000u);
    EXPECT_EQ(Puissance(10, 19), 10000000000000000000ull);
    EXPECT_EQ(Puissance(2, 64), 0u);
    EXPECT_EQ(Puissance(3, 40), 12157665459056928801ull);  // 3^40 < 2^64
    // 3^100 wraps: compare with repeated multiplication
    uint64_t attendu = 1;
    for (int i = 0; i < 100; ++i) attendu *= 3;
    EXPECT_EQ(Puissance(3, 100), attendu);
}

TEST(Arithmetique, ArrondiAuMultiple)
{
    EXPECT_EQ(ArrondiAuMultiple(10, 4), 12u);
    EXPECT_EQ(ArrondiAuMultiple(12, 4), 12u);
    EXPECT_EQ(ArrondiAuMultiple(0, 8), 0u);
    EXPECT_EQ(ArrondiAuMultiple(13, 8), 16u);
    EXPECT_EQ(ArrondiAuMultiple(7, 0), 7u);  // no division by zero
    EXPECT_EQ(ArrondiAuMultipleLong(10, 4), 12u);
    // A value above 32 bits, which shows that the long form loses no high bits.
    EXPECT_EQ(ArrondiAuMultipleLong(0x100000001ull, 8), 0x100000008ull);
    EXPECT_EQ(ArrondiAuMultipleLong(5, 0), 5u);
}

// The sign is not counted and zero has no digits. Around each power of ten the count must change
// exactly: 999 has 3 digits, 1000 has 4. The loop stops at 10^18, the last power that fits in an
// int64_t.
TEST(Arithmetique, NombreDeChiffresExactAuxPuissancesDeDix)
{
    EXPECT_EQ(DonneNbChiffres(0), 0);
    EXPECT_EQ(DonneNbChiffres(9), 1);
    EXPECT_EQ(DonneNbChiffres(10), 2);
    EXPECT_EQ(DonneNbChiffres(999), 3);
    EXPECT_EQ(DonneNbChiffres(0xFFFFFFFFLL), 10);
    EXPECT_EQ(DonneNbChiffres(INT64_MAX), 19);
    EXPECT_EQ(DonneNbChiffres(-42), 2);
    int64_t p = 1;
    for (int k = 1; k <= 18; ++k) {
        p *= 10;
        EXPECT_EQ(DonneNbChiffres(p - 1), k) << p - 1;
        EXPECT_EQ(DonneNbChiffres(p), k + 1) << p;
    }
}
