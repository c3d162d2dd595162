/*
 * Checks the conversions between text and numbers, the field splitter, the Base64 encoder and a
 * small table of default values. The readers accept malformed text and null and answer with a
 * value, never an error, so the tables fix what each odd input gives. The writers and the splitter
 * fill storage supplied by the caller, and several buffers here have just the size needed.
 */
#include "base/text/ConversionsNombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/text/TamponMemoire.h"

namespace {

TEST(ConversionsNombres, LisEntierFamily)
{
    struct Cas {
        const char* texte;
        int entier;
        unsigned int nonSigne;
    };
    // Reading stops at the first character that is not a digit, so "-12ab" gives -12. A plus sign
    // or a leading space already stops it, with 0. Only the signed readers take a minus. Values
    // past the range wrap modulo 2^32: 4294967295 reads as -1 in an int.
    const Cas cas[] = {
        {"-12ab", -12, 0u},
        {"+5", 0, 0u},
        {"-12", -12, 0u},
        {"42", 42, 42u},
        {"", 0, 0u},
        {"-", 0, 0u},
        {" 7", 0, 0u},
        {"007x", 7, 7u},
        {"2147483647", INT_MAX, 2147483647u},
        {"-2147483648", INT_MIN, 0u},
        {"4294967295", -1, 4294967295u},
        {"4294967296", 0, 0u},  // wraps
        {nullptr, 0, 0u},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte ? c.texte : "(null)");
        EXPECT_EQ(LisEntier(c.texte), c.entier);
        EXPECT_EQ(LisEntierNonSigne(c.texte), c.nonSigne);
    }
    EXPECT_EQ(LisEntierLong("-12ab"), -12);
    EXPECT_EQ(LisEntierLong("4294967296"), 4294967296LL);
    EXPECT_EQ(LisEntierLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(LisEntierLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(LisEntierLong("+1"), 0);
    EXPECT_EQ(LisEntierLong(nullptr), 0);
    EXPECT_EQ(LisEntierLongNonSigne("18446744073709551615"), UINT64_MAX);
    // This is 2^64, one more than the largest value, and wraps to 0.
    EXPECT_EQ(LisEntierLongNonSigne("18446744073709551616"), 0u);
    EXPECT_EQ(LisEntierLongNonSigne("-3"), 0u);
    EXPECT_EQ(LisEntierLongNonSigne(nullptr), 0u);
}

TEST(ConversionsNombres, EcrisEntierFamily)
{
    char tampon[24];
    // Filled with a visible letter, so that a missing terminating zero would make the string
    // comparison fail.
    std::memset(tampon, 'Z', sizeof tampon);
    char* fin = EcrisEntier(tampon, 0);
    EXPECT_STREQ(tampon, "0");
    // The returned pointer stands on the terminating zero, so that a caller can go on writing from
    // there.
    EXPECT_EQ(fin, tampon + 1);

    struct Cas {
        int valeur;
        const char* attendu;
    };
    for (const Cas& c : {Cas{INT_MIN, "-2147483648"}, Cas{INT_MAX, "2147483647"}, Cas{-7, "-7"}, Cas{1234, "1234"}}) {
        // Exactly enough for INT_MIN: a sign, ten digits and the terminating zero.
        char t[12];
        fin = EcrisEntier(t, c.valeur);
        EXPECT_STREQ(t, c.attendu);
        EXPECT_EQ(fin, t + std::strlen(c.attendu));
    }
    char t11[11];
    EXPECT_EQ(EcrisEntierNonSigne(t11, UINT_MAX), t11 + 10);
    EXPECT_STREQ(t11, "4294967295");
    char t22[22];
    EXPECT_EQ(EcrisEntierLong(t22, INT64_MIN), t22 + 20);
    EXPECT_STREQ(t22, "-9223372036854775808");
    EcrisEntierLong(t22, -1);
    EXPECT_STREQ(t22, "-1");
    // Twenty digits and the terminating zero, with no octet to spare.
    char t21[21];
    EXPECT_EQ(EcrisEntierLongNonSigne(t21, UINT64_MAX), t21 + 20);
    EXPECT_STREQ(t21, "18446744073709551615");
    EXPECT_EQ(EcrisEntier(nullptr, 5), nullptr);
}

TEST(ConversionsNombres, TrouveCar)
{
    const char* texte = "abcabc";
    EXPECT_EQ(TrouveCar(texte, 'c'), texte + 2);
    EXPECT_EQ(TrouveCar(texte, 'z'), nullptr);
    // Unlike strchr, the search does not find the terminating zero; asking for it gives null.
    EXPECT_EQ(TrouveCar(texte, '\0'), nullptr);
    // The cast picks the const overload; a bare nullptr would fit both forms.
    EXPECT_EQ(TrouveCar(static_cast<const char*>(nullptr), 'a'), nullptr);
    char modifiable[] = "x=y";
    char* egal = TrouveCar(modifiable, '=');
    ASSERT_NE(egal, nullptr);
    *egal = '\0';
    EXPECT_STREQ(modifiable, "x");
}

TEST(ConversionsNombres, LisReel)
{
    // The number is read as far as it goes and the unit after it is ignored. Text without a number
    // and a null pointer both give zero.
    EXPECT_FLOAT_EQ(LisReel("3.5kg"), 3.5f);
    EXPECT_DOUBLE_EQ(LisReelDouble("-2.25e2"), -225.0);
    EXPECT_DOUBLE_EQ(LisReelDouble("abc"), 0.0);
    EXPECT_EQ(LisReel(nullptr), 0.0f);
    EXPECT_EQ(LisReelDouble(nullptr), 0.0);
}

TEST(ConversionsNombres, DecoupeChaine)
{
    {
        char texte[] = "a;;b";
        char* champs[4] = {};
        // Two separators in a row enclose an empty field, so "a;;b" has three. The slot after the
        // last field is set to null when there is room for it.
        EXPECT_EQ(DecoupeChaine(texte, ";", champs, 4), 3);
        EXPECT_STREQ(champs[0], "a");
        EXPECT_STREQ(champs[1], "");
        EXPECT_STREQ(champs[2], "b");
        EXPECT_EQ(champs[3], nullptr);
    }
    {
        char texte[] = "a;;b";
        // The third slot lies beyond the capacity of 2 passed below and holds a recognisable
        // value, only compared and never followed. Neither a field nor the closing null may
        // overwrite it.
        char* champs[3] = {nullptr, nullptr, reinterpret_cast<char*>(1)};
        EXPECT_EQ(DecoupeChaine(texte, ";", champs, 2), 2);
        EXPECT_STREQ(champs[0], "a");
        EXPECT_STREQ(champs[1], "");
        EXPECT_EQ(champs[2], reinterpret_cast<char*>(1));  // never beyond capacity
    }
    {
        char texte[] = "un,deux;trois";
        char* champs[3] = {};
        // The separators form a set: either character cuts, not just the two in sequence.
        EXPECT_EQ(DecoupeChaine(texte, ",;", champs, 3), 3);
        EXPECT_STREQ(champs[2], "trois");
    }
    {
        char texte[] = "";
        char* champs[2] = {};
        // An empty text still counts as one empty field, while a null text has none.
        EXPECT_EQ(DecoupeChaine(texte, ";", champs, 2), 1);
        EXPECT_STREQ(champs[0], "");
        EXPECT_EQ(champs[1], nullptr);
    }
    {
        char* champs[2] = {reinterpret_cast<char*>(1), reinterpret_cast<char*>(1)};
        // With a null text the first slot is cleared, provided the array exists and has room; a
        // capacity of 0 or a null array must not be written to.
        EXPECT_EQ(DecoupeChaine(nullptr, ";", champs, 2), 0);
        EXPECT_EQ(champs[0], nullptr);
        EXPECT_EQ(DecoupeChaine(nullptr, ";", champs, 0), 0);
        EXPECT_EQ(DecoupeChaine(nullptr, ";", nullptr, 5), 0);
    }
}

// Carries the octets with an explicit size both ways, so zero octets inside the input survive.
std::string Base64(const std::string& octets)
{
    bdx::TamponMemoire source(256);
    source.Mets(octets.data(), octets.size());
    source.Positionne(1);  // the cursor does not matter
    bdx::TamponMemoire sortie(256);
    EncodeBase64(source, sortie);
    return std::string(reinterpret_cast<const char*>(sortie.DonneDonnees()), static_cast<size_t>(sortie.DonneTaille()));
}

// "hi" is 68 69 in hex, regrouped in six bits as 26, 6 and 36 after two zero bits are added: a, G,
// k, then one = for the missing third octet. The octets FB FF 00 are there to reach + and /, the
// values 62 and 63.
TEST(ConversionsNombres, EncodeBase64)
{
    // RFC 4648 test vectors.
    const std::pair<std::string, std::string> cas[] = {
        {"hi", "aGk="},
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xFB\xFF\x00", 3), "+/8A"},
    };
    for (const auto& [entree, attendu] : cas) {
        EXPECT_EQ(Base64(entree), attendu) << entree;
    }

    // A long input crosses the output blocks; every byte value appears.
    std::string octets;
    // As 7 has no common factor with 256, i * 7 runs through all 256 octet values before it
    // repeats.
    for (int i = 0; i < 3000; ++i) {
        octets.push_back(static_cast<char>(i * 7));
    }
    const std::string encode = Base64(octets);
    // 3000 is a multiple of 3, so the output is 4 characters for each 3 octets with no padding;
    // that is why = is missing from the alphabet below.
    EXPECT_EQ(encode.size(), 4000u);
    EXPECT_EQ(encode.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
              std::string::npos);

    // Appended at the destination's position.
    bdx::TamponMemoire source(4);
    source.Ecris("hi");
    bdx::TamponMemoire sortie(4);
    sortie.Ecris("b64:");
    EncodeBase64(source, sortie);
    EXPECT_STREQ(sortie.DonneChaineC(), "b64:aGk=");

    // A buffer encoded into itself.
    bdx::TamponMemoire lui(4);
    lui.Ecris("foo");
    // The encoder must take only the three octets present at the start, although its output goes
    // to the end of the same buffer and makes it grow while it is being read.
    EncodeBase64(lui, lui);
    EXPECT_STREQ(lui.DonneChaineC(), "fooZm9v");
}

TEST(ConversionsNombres, DonneValeurParDefautSelonCode)
{
    for (std::uint16_t code : {35, 45, 51, 68, 151}) {
        EXPECT_EQ(DonneValeurParDefautSelonCode(code), 25) << code;
    }
    for (std::uint16_t code : {1, 2, 129, 54, 55, 56, 57, 58, 59}) {
        EXPECT_EQ(DonneValeurParDefautSelonCode(code), 30) << code;
    }
    // Besides plain outsiders, these are the neighbours of the listed codes: 53 and 60 around the
    // run 54 to 59, 150 and 152 around 151.
    for (std::uint16_t code : {0, 3, 53, 60, 150, 152, 65535}) {
        EXPECT_EQ(DonneValeurParDefautSelonCode(code), 60) << code;
    }
}

}  // namespace
