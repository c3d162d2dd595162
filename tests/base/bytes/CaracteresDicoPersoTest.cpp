/*
 * Checks the mapping of Mac Roman bytes to Unicode against ICU, the case mapping of single UTF-16
 * units, and concurrent calls to that case mapping. The expected values are mostly bare code
 * points, so a failure points at one table entry.
 */
#include "base/bytes/CaracteresDicoPerso.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <unicode/ucnv.h>

// The table agrees with the Mac OS Roman converter of ICU, byte by byte.
TEST(CaracteresDicoPerso, CodesMacRomanPublies)
{
    UErrorCode erreur = U_ZERO_ERROR;
    UConverter* convertisseur = ucnv_open("macintosh", &erreur);
    ASSERT_TRUE(U_SUCCESS(erreur));
    for (int octet = 0; octet < 256; ++octet) {
        const char source = static_cast<char>(octet);
        UChar cible[4] = {};
        // ICU calls return at once when the incoming code already holds a failure, so each byte
        // starts from U_ZERO_ERROR.
        erreur = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(convertisseur, cible, 4, &source, 1, &erreur);
        ASSERT_TRUE(U_SUCCESS(erreur));
        ASSERT_EQ(n, 1);
        // ICU's table predates the euro at 0xDB (it has the currency sign).
        if (octet == 0xDB) continue;
        EXPECT_EQ(DonneCodeUnicodeMacRoman(static_cast<unsigned char>(octet)), cible[0]) << octet;
    }
    ucnv_close(convertisseur);
    EXPECT_EQ(DonneCodeUnicodeMacRoman(0xDB), 0x20AC);
    EXPECT_EQ(DonneCodeUnicodeMacRoman(0x8E), 0x00E9);
    EXPECT_EQ(DonneCodeUnicodeMacRoman(0xCA), 0x00A0);
    EXPECT_EQ(DonneCodeUnicodeMacRoman('A'), 'A');
}

TEST(CaracteresDicoPerso, Majuscules)
{
    struct Cas {
        std::uint16_t unite;
        std::uint16_t majuscule;
    };
    // U+00DF stays as it is because its capital form takes two letters; a lone surrogate and
    // 0xFFFF also come back unchanged.
    const Cas cas[] = {
        {u'a', u'A'},     {u'A', u'A'},     {0x00E9, 0x00C9}, {0x0153, 0x0152}, {0x00FF, 0x0178},
        {0x03C2, 0x03A3}, {0x00DF, 0x00DF}, {u'1', u'1'},     {0xD800, 0xD800}, {0xFFFF, 0xFFFF},
    };
    for (const Cas& c : cas) EXPECT_EQ(DonneMajuscule(c.unite), c.majuscule) << c.unite;
    EXPECT_EQ(DonneEntreeCasse(u'a').majuscule, u'A');
    // The raw entry marks a missing counterpart with kCasseIdentique, whereas DonneMajuscule(u'A')
    // returns the letter itself.
    EXPECT_EQ(DonneEntreeCasse(u'a').minuscule, kCasseIdentique);
    EXPECT_EQ(DonneEntreeCasse(u'A').majuscule, kCasseIdentique);
    EXPECT_EQ(DonneEntreeCasse(u'A').minuscule, u'a');
}

TEST(CaracteresDicoPerso, TableConstruiteUneFoisDepuisPlusieursFils)
{
    std::vector<std::thread> fils;
    // Sized before the threads start: each thread writes its own element, so no lock is needed.
    std::vector<std::uint16_t> resultats(8, 0);
    for (std::size_t i = 0; i < resultats.size(); ++i)
        fils.emplace_back([&resultats, i] { resultats[i] = DonneMajuscule(0x00E0); });
    for (std::thread& f : fils) f.join();
    for (std::uint16_t r : resultats) EXPECT_EQ(r, 0x00C0);
}
