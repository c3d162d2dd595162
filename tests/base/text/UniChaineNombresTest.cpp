/*
 * Checks the conversions between numbers and UniChaine: integers by base, width, filling and
 * alignment, doubles by number of decimals, and hexadecimal text read back into 32 bits. Results
 * are compared as UTF-8 text, except for the hexadecimal reading, which is compared as a number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "base/text/UniChaine.h"

namespace {

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

TEST(UniChaineNombres, IntegerConstructors)
{
    struct Cas {
        int valeur, base, largeur;
        bool zeros, gauche;
        const char* attendu;
    };
    // Bases 2 and 3 are written in decimal. The width is a minimum: 123456 in width 3 stays whole,
    // and zero or less adds no filling. The sign counts in the width and precedes the zeros, so
    // -42 in width 6 gives "-00042".
    const Cas cas[] = {
        {42, 10, 5, false, false, "   42"},
        {42, 10, 5, true, false, "00042"},
        {42, 10, 5, false, true, "42   "},
        {42, 10, 0, true, true, "42"},
        {42, 10, -3, true, true, "42"},
        {-1, 16, 0, false, false, "ffffffff"},
        {255, 16, 4, true, false, "00ff"},
        {8, 8, 0, false, false, "10"},
        {5, 2, 0, false, false, "5"},
        {-42, 10, 0, false, false, "-42"},
        {-42, 3, 6, true, false, "-00042"},
        {INT_MIN, 10, 0, false, false, "-2147483648"},
        {123456, 10, 3, false, false, "123456"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu);
        EXPECT_EQ(Utf8(UniChaine(c.valeur, c.base, c.largeur, c.zeros, c.gauche)), c.attendu);
    }
    EXPECT_EQ(Utf8(UniChaine(-1, 16)), "ffffffff");
    EXPECT_EQ(Utf8(UniChaine(7)), "7");

    EXPECT_EQ(Utf8(UniChaine(4294967295u, 10)), "4294967295");
    EXPECT_EQ(Utf8(UniChaine(4294967295u, 16)), "ffffffff");
    EXPECT_EQ(Utf8(UniChaine(9u, 8, 4, true, false)), "0011");
    EXPECT_EQ(Utf8(UniChaine(3u, 10, 3, false, true)), "3  ");
}

TEST(UniChaineNombres, DoubleConstructor)
{
    // 2.5 lies exactly between two integers, so the expected text comes from the C library and the
    // constructor must round ties the same way.
    char attendu[32];
    std::snprintf(attendu, sizeof attendu, "%.0f", 2.5);
    EXPECT_EQ(Utf8(UniChaine(2.5, 0)), attendu);
    EXPECT_EQ(Utf8(UniChaine(3.14159, 2)), "3.14");
    EXPECT_EQ(Utf8(UniChaine(-0.5, 3)), "-0.500");
    EXPECT_EQ(Utf8(UniChaine(1e20, 1)), "100000000000000000000.0");
    EXPECT_EQ(Utf8(UniChaine(12.0, 0)), "12");
}

TEST(UniChaineNombres, DonneEntierHex)
{
    struct Cas {
        const char* texte;
        std::uint32_t valeur;
    };
    // Characters that aren't hexadecimal digits are skipped and don't end the reading: "0x1F"
    // reads 0, passes over the x, then reads 1 and F, giving 31.
    const Cas cas[] = {
        {"1f", 31},
        {"0x1F", 31},
        {"g1", 1},
        {"", 0},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"123456789", 0x23456789u},  // overflow keeps the low bits
        {"a b-c", 0xABCu},
        {"zz", 0},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(UniChaine(c.texte, UniChaine::kCodageUTF8).DonneEntierHex(), c.valeur) << c.texte;
    }
    EXPECT_EQ(UniChaine().DonneEntierHex(), 0u);
    // Non-ASCII digits are not hexadecimal digits.
    EXPECT_EQ(UniChaine(u"\uFF11\u0661"
                        u"2",
                        -1)
                  .DonneEntierHex(),
              2u);
}

}  // namespace
