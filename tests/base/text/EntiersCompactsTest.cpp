/*
 * Checks a variable-length code for 64-bit integers, from one to nine octets. The number of zero
 * bits that lead the first octet tells how many octets follow. Each length starts where the
 * shorter one ends, by an offset subtracted on writing and added back on reading, so a value has a
 * single encoding. Writing and reading share the buffer's one cursor, so a test rewinds before it
 * reads.
 */
#include "base/text/EntiersCompacts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "base/text/TamponMemoire.h"

namespace {

std::vector<unsigned char> Ecrit(uint64_t valeur)
{
    bdx::TamponMemoire tampon(256);
    bdx::EcrisEntierCompact(tampon, valeur);
    const unsigned char* d = tampon.DonneDonnees();
    return std::vector<unsigned char>(d, d + tampon.DonneTaille());
}

uint64_t Relit(const std::vector<unsigned char>& octets, bool* complet = nullptr)
{
    bdx::TamponMemoire tampon(256);
    tampon.Mets(octets.data(), octets.size());
    // Mets leaves the cursor after the octets it wrote; without the rewind there would be nothing
    // to read.
    tampon.PositionneAuDebut();
    uint64_t valeur = 0;
    const bool ok = bdx::LisEntierCompact(tampon, valeur);
    if (complet) *complet = ok;
    return valeur;
}

TEST(EntiersCompacts, KnownEncodings)
{
    struct Cas {
        uint64_t valeur;
        std::vector<unsigned char> octets;
    };
    // The pairs sit on the length boundaries. 127 is 80 + 7F in hex, the last one-octet value; 128
    // is the offset of two octets, so its remainder is 0 and it becomes 40 00. With nine octets
    // the first is 0 and the other eight hold the value less its offset.
    const Cas cas[] = {
        {0, {0x80}},
        {127, {0xFF}},
        {128, {0x40, 0x00}},
        {16511, {0x7F, 0xFF}},
        {16512, {0x20, 0x00, 0x00}},
        {2113664, {0x10, 0x00, 0x00, 0x00}},
        {567382630219904ull, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<uint64_t>::max(), {0x00, 0xFE, 0xFD, 0xFB, 0xF7, 0xEF, 0xDF, 0xBF, 0x7F}},
    };
    for (const Cas& k : cas) {
        EXPECT_EQ(Ecrit(k.valeur), k.octets) << k.valeur;
        EXPECT_EQ(Relit(k.octets), k.valeur) << k.valeur;
    }
}

// Each offset is the one before plus the count of values that length holds: 128 + 2^14 = 16512,
// then 16512 + 2^21 = 2113664.
TEST(EntiersCompacts, OffsetsOfEachLength)
{
    const uint64_t decalages[] = {
        0, 128, 16512, 2113664, 270549120, 34630287488ull, 4432676798592ull, 567382630219904ull};
    for (unsigned n = 1; n <= 8; ++n) EXPECT_EQ(bdx::DecalageEntierCompact(n), decalages[n - 1]) << n;
}

// Every length boundary and a spread of random values read back as written,
// with the shortest length, and the stream is left just after each integer.
TEST(EntiersCompacts, RoundTrip)
{
    std::vector<uint64_t> valeurs;
    for (unsigned n = 1; n <= 9; ++n) {
        const uint64_t d = bdx::DecalageEntierCompact(n);
        // For n = 1 the offset is 0, and d - 1 and d - 2 wrap to the two largest values, which are
        // valid cases as well.
        for (uint64_t v : {d, d + 1, d - 1, d - 2}) valeurs.push_back(v);
    }
    valeurs.push_back(std::numeric_limits<uint64_t>::max());
    std::mt19937_64 alea(42);
    // The random shift spreads the values over all bit lengths; unshifted, nearly all would take
    // nine octets. The fixed seed repeats the same values on each run.
    for (int i = 0; i < 2000; ++i) valeurs.push_back(alea() >> (alea() % 64));

    bdx::TamponMemoire tampon(256);
    for (uint64_t v : valeurs) {
        const long avant = tampon.DonnePosition();
        bdx::EcrisEntierCompact(tampon, v);
        EXPECT_EQ(tampon.DonnePosition() - avant, long(bdx::LongueurEntierCompact(v))) << v;
        if (v > 0) {
            EXPECT_GE(bdx::LongueurEntierCompact(v), bdx::LongueurEntierCompact(v - 1)) << v;
        }
    }
    // A closing octet with a known value: if any read took too few or too many octets, the check
    // after the loop would not find it there.
    bdx::EcrisOctet(tampon, 0xA5);
    tampon.PositionneAuDebut();
    for (uint64_t v : valeurs) {
        uint64_t lu = 0;
        // Stops at the first failure, since one misread length would put all later values out of
        // step.
        ASSERT_TRUE(bdx::LisEntierCompact(tampon, lu));
        ASSERT_EQ(lu, v);
    }
    EXPECT_EQ(tampon.Donne(), 0xA5);
    EXPECT_TRUE(tampon.EstALaFin());
}

// The writers answer where each write began: an index of entries is made of
// those positions.
TEST(EntiersCompacts, WritersAnswerThePositionBeforeTheWrite)
{
    struct Cas {
        uint64_t valeur;
        std::vector<unsigned char> octets;
    };
    const Cas cas[] = {{0, {0x80}},
                       {0x7F, {0xFF}},
                       {0x80, {0x40, 0x00}},
                       {0x407F, {0x7F, 0xFF}},
                       {0x4080, {0x20, 0x00, 0x00}},
                       {0x20407F, {0x3F, 0xFF, 0xFF}}};
    bdx::TamponMemoire tampon(256);
    std::vector<unsigned char> attendus;
    for (const Cas& k : cas) {
        // The answers are 0, 1, 2, 4, 6 and 9, the sum of the lengths before each entry, and the
        // single octet that follows starts at 12.
        EXPECT_EQ(bdx::EcrisEntierCompact(tampon, k.valeur), long(attendus.size())) << k.valeur;
        attendus.insert(attendus.end(), k.octets.begin(), k.octets.end());
    }
    EXPECT_EQ(bdx::EcrisOctet(tampon, 0x5A), long(attendus.size()));
    attendus.push_back(0x5A);
    const unsigned char* d = tampon.DonneDonnees();
    EXPECT_EQ(std::vector<unsigned char>(d, d + tampon.DonneTaille()), attendus);
    tampon.PositionneAuDebut();
    for (const Cas& k : cas) {
        uint64_t lu = 0;
        ASSERT_TRUE(bdx::LisEntierCompact(tampon, lu));
        EXPECT_EQ(lu, k.valeur);
    }
}

TEST(EntiersCompacts, ShortStreamIsReported)
{
    bool complet = true;
    // The first octet, 20 in hex, announces three octets and only two are there, so the read must
    // answer false. With the third, the value is 16512 + 0x0102 = 16770.
    Relit({0x20, 0x01}, &complet);
    EXPECT_FALSE(complet);
    Relit({}, &complet);
    EXPECT_FALSE(complet);
    EXPECT_EQ(Relit({0x20, 0x01, 0x02}, &complet), 16512u + 0x0102);
    EXPECT_TRUE(complet);
}

}  // namespace
