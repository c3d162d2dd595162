/*
 * Checks the byte and word hash functions against fixed values and against one another. The forms
 * ending in 2 take two seeds by reference and overwrite them with two results, so callers must set
 * both variables again before each call. The word forms serve as the yardstick for both byte
 * orders, and the one-result form as the yardstick for the two-result form.
 */
#include "base/containers/HachageJenkins.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const char kPhrase[] = "Four score and seven years ago";

TEST(HachageJenkins, ReferenceValues)
{
    EXPECT_EQ(HacheOctets("", 0, 0), 0xdeadbeefu);
    EXPECT_EQ(HacheOctets(kPhrase, std::strlen(kPhrase), 0), 0x17770551u);
    EXPECT_EQ(HacheOctets(kPhrase, std::strlen(kPhrase), 1), 0xcd628161u);
}

TEST(HachageJenkins, EmptyKeyIsNotMixed)
{
    // A null pointer is accepted when the length is 0; the result is then the starting constant
    // plus the seed.
    EXPECT_EQ(HacheOctets(nullptr, 0, 5), 0xdeadbeefu + 5);
    EXPECT_EQ(HacheMots(nullptr, 0, 7), 0xdeadbeefu + 7);
    EXPECT_EQ(HacheOctetsGrosBoutiste(nullptr, 0, 9), 0xdeadbeefu + 9);

    struct Cas {
        uint32_t c, b, attenduC, attenduB;
    };
    // For an empty key, b becomes the constant plus c, and c becomes that sum plus the old b,
    // modulo 2^32. Second row: 0xdeadbeef + 0xdeadbeef wraps to 0xbd5b7dde. Third row: b is
    // 0xbd5b7dde, and adding 0xdeadbeef again gives 0x9c093ccd.
    const Cas cas[] = {
        {0, 0, 0xdeadbeefu, 0xdeadbeefu},
        {0, 0xdeadbeefu, 0xbd5b7ddeu, 0xdeadbeefu},
        {0xdeadbeefu, 0xdeadbeefu, 0x9c093ccdu, 0xbd5b7ddeu},
    };
    for (const Cas& k : cas) {
        uint32_t c = k.c, b = k.b;
        HacheOctets2("", 0, c, b);
        EXPECT_EQ(c, k.attenduC);
        EXPECT_EQ(b, k.attenduB);
        c = k.c;
        b = k.b;
        HacheMots2(nullptr, 0, c, b);
        EXPECT_EQ(c, k.attenduC);
        EXPECT_EQ(b, k.attenduB);
    }
}

// Bytes of a length that is a multiple of 4 hash as the words they spell,
// little-endian for HacheOctets and big-endian for HacheOctetsGrosBoutiste.
TEST(HachageJenkins, BytesMatchWords)
{
    std::vector<unsigned char> octets(64);
    // The pattern starts 11, 48, 85, 122, so the first word is 0x7a55300b in little-endian and
    // 0x0b30557a in big-endian.
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<unsigned char>(i * 37 + 11);
    for (size_t n = 0; n <= octets.size(); n += 4) {
        std::vector<uint32_t> petits, gros;
        for (size_t i = 0; i < n; i += 4) {
            const unsigned char* p = &octets[i];
            // The byte shifted by 24 is made unsigned first: promoted to int, a value of 128 or
            // more would reach the sign bit.
            petits.push_back(p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
            gros.push_back(uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        }
        for (uint32_t graine : {0u, 1u, 0x12345678u}) {
            // Byte functions take a length in bytes and word functions a count of words, hence n /
            // 4.
            EXPECT_EQ(HacheOctets(octets.data(), n, graine), HacheMots(petits.data(), n / 4, graine)) << n;
            EXPECT_EQ(HacheOctetsGrosBoutiste(octets.data(), n, graine), HacheMots(gros.data(), n / 4, graine)) << n;
            uint32_t c1 = graine, b1 = ~graine, c2 = graine, b2 = ~graine;
            HacheOctets2(octets.data(), n, c1, b1);
            HacheMots2(petits.data(), n / 4, c2, b2);
            EXPECT_EQ(c1, c2) << n;
            EXPECT_EQ(b1, b2) << n;
        }
    }
}

// The primary result of the two-result forms is the one-result hash when the
// secondary seed is 0; alignment never changes a byte hash.
TEST(HachageJenkins, TwoResultsAndAlignment)
{
    const std::string texte = "Portez ce vieux whisky au juge blond qui fume";
    // Prefixes of 0 to 45 bytes go through whole blocks as well as the different lengths of tail.
    for (size_t n = 0; n <= texte.size(); ++n) {
        uint32_t c = 3, b = 0;
        HacheOctets2(texte.data(), n, c, b);
        EXPECT_EQ(c, HacheOctets(texte.data(), n, 3)) << n;
        // Three spare bytes leave room for the largest shift and keep the buffer non-empty when n
        // is 0.
        std::vector<char> decale(n + 3);
        for (size_t d = 1; d < 4; ++d) {
            std::memcpy(decale.data() + d, texte.data(), n);
            EXPECT_EQ(HacheOctets(decale.data() + d, n, 3), HacheOctets(texte.data(), n, 3));
            EXPECT_EQ(HacheOctetsGrosBoutiste(decale.data() + d, n, 3), HacheOctetsGrosBoutiste(texte.data(), n, 3));
        }
    }
}

}  // namespace
