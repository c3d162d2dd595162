/*
 * Exercises the decoding of HTML character references to UTF-8, the encoding of Mac Roman text
 * into references, and the checks for a reference or separator next to a text position. Decoding
 * also fills a map from output bytes to source offsets, which the Decode helper returns with the
 * text so that both can be compared at once. The position checks run on byte strings and on
 * UniChaine.
 */
#include "base/bytes/ReferencesHTML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "base/text/UniChaine.h"

namespace {

struct Decodage {
    std::string texte;
    std::vector<std::int32_t> carte;
};

// One spare element leaves room for the terminator and for the map's closing entry. The map is cut
// to n + 1 entries because it holds one offset per output byte plus the end.
Decodage Decode(const std::string& source, const std::uint16_t* exclusions = nullptr)
{
    std::vector<char> sortie(source.size() + 1);
    std::vector<std::int32_t> carte(source.size() + 1);
    const std::int32_t n =
        DecodeReferences(sortie.data(), sortie.size(), source.c_str(), carte.data(), carte.size(), exclusions);
    carte.resize(static_cast<std::size_t>(n) + 1);
    return {std::string(sortie.data(), static_cast<std::size_t>(n)), carte};
}

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

}  // namespace

TEST(ReferencesHTML, EncodeUTF8)
{
    struct Cas {
        UniChar unite;
        std::string octets;
    };
    // 0x7FF is the last unit that fits in two bytes. The lone surrogate 0xD800 is encoded like any
    // other three-byte unit.
    const Cas cas[] = {
        {0x41, "A"}, {0xE9, "\xC3\xA9"}, {0x7FF, "\xDF\xBF"}, {0x20AC, "\xE2\x82\xAC"}, {0xD800, "\xED\xA0\x80"}};
    for (const Cas& c : cas) {
        char sortie[3];
        const int n = EncodeUTF8(c.unite, sortie, sizeof sortie);
        EXPECT_EQ(std::string(sortie, static_cast<std::size_t>(n)), c.octets) << static_cast<int>(c.unite);
    }
    // Three bytes are needed and two are available, so the result is 0.
    char petit[2];
    EXPECT_EQ(EncodeUTF8(0x20AC, petit, sizeof petit), 0);
}

TEST(ReferencesHTML, DecodeAvecCarte)
{
    const Decodage d = Decode("a &eacute; b");
    EXPECT_EQ(d.texte, "a \xC3\xA9 b");
    // Both bytes of é map to offset 2, where the reference starts; the next space is at 10.
    EXPECT_EQ(d.carte, (std::vector<std::int32_t>{0, 1, 2, 2, 10, 11, 12}));
}

TEST(ReferencesHTML, DecodeFormesDeReferences)
{
    struct Cas {
        const char* source;
        const char* attendu;
    };
    // Unknown, empty or unterminated references stay as written. Numeric codes wrap at 16 bits:
    // 65601 - 65536 = 65 gives A, while 65536 gives 0 and is left as text.
    const Cas cas[] = {
        {"&#233;", "\xC3\xA9"},
        {"&#xE9;", "\xC3\xA9"},
        {"&#XE9;", "\xC3\xA9"},
        {"&#233;&eacute;", "\xC3\xA9\xC3\xA9"},
        {"&euro;", "\xE2\x82\xAC"},
        {"&bogus;", "&bogus;"},
        {"&;", "&;"},
        {"&#x;", "&#x;"},
        {"a & b; c", "a & b; c"},
        {"&abcdefghij;", "&abcdefghij;"},
        {"&#65536;", "&#65536;"},
        {"&#65601;", "A"},
        {"&#1234567890123456789;", "&#1234567890123456789;"},
        {"x&", "x&"},
        {"&amp", "&amp"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Decode(c.source).texte, c.attendu) << c.source;
}

TEST(ReferencesHTML, DecodeExclusionsEtReferencesCopiees)
{
    // The list of codes to leave undecoded ends with 0; 38 is & and 60 is <.
    const std::uint16_t exclusions[] = {38, 60, 0};
    const Decodage d = Decode("&lt;&eacute;&amp;", exclusions);
    EXPECT_EQ(d.texte, "&lt;\xC3\xA9&amp;");
    // A copied reference maps byte by byte (0 to 3, 12 to 16), a decoded one repeats its start (4,
    // 4).
    EXPECT_EQ(d.carte, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 4, 12, 13, 14, 15, 16, 17}));
}

TEST(ReferencesHTML, DecodeBorneParLaDestination)
{
    // "ab", the two bytes of é and the terminator need 5 bytes, so decoding stops before the
    // reference instead of splitting it.
    char sortie[4];
    std::int32_t carte[8];
    const std::int32_t n = DecodeReferences(sortie, sizeof sortie, "ab&eacute;", carte, 8);
    EXPECT_EQ(n, 2);
    EXPECT_STREQ(sortie, "ab");
    EXPECT_EQ(carte[2], 2);
    // Past 32,767 bytes the map still holds the right offsets.
    const std::string long_(40000, 'x');
    const Decodage d = Decode(long_ + "&eacute;");
    EXPECT_EQ(d.carte[40000], 40000);
    EXPECT_EQ(d.carte[40001], 40000);
    EXPECT_EQ(d.carte.back(), 40008);
}

TEST(ReferencesHTML, EncodeReferences)
{
    char sortie[64];
    // The result counts the 5 source characters consumed, not the 24 bytes written.
    EXPECT_EQ(EncodeReferencesHTML(sortie, sizeof sortie, "é<a&€"_mr), 5);
    EXPECT_STREQ(sortie, "&eacute;&lt;a&amp;&euro;");
    // Exactly enough: 1 for a, 8 for the reference, 1 for the terminator. With 9, the reference is
    // dropped whole.
    char petit[10];
    EncodeReferencesHTML(petit, sizeof petit, "aé"_mr);
    EXPECT_STREQ(petit, "a&eacute;");
    EncodeReferencesHTML(petit, 9, "aé"_mr);
    EXPECT_STREQ(petit, "a");
}

TEST(ReferencesHTML, CodeReference)
{
    EXPECT_EQ(CodeReference("eacute", 6), 233);
    // The length bounds the name, so the final s is not read.
    EXPECT_EQ(CodeReference("eacutes", 6), 233);
    EXPECT_EQ(CodeReference("bogus", 5), 0);
}

TEST(ReferencesHTML, ReferenceAvant)
{
    const char* texte = "abc&eacute";
    EXPECT_TRUE(EstReferenceAvant(texte, 10));
    // A semicolon between the ampersand and the position ends the search.
    EXPECT_FALSE(EstReferenceAvant("abc&ea;cute", 11));
    EXPECT_FALSE(EstReferenceAvant("abc&bogus", 9));
    EXPECT_FALSE(EstReferenceAvant("abcdef", 6));
    EXPECT_FALSE(EstReferenceAvant("&abcdefghijkl", 13));
    EXPECT_TRUE(EstReferenceAvantUni(U("abc&eacute"), 10));
    EXPECT_FALSE(EstReferenceAvantUni(U("abc&eacute"), 9));
    EXPECT_FALSE(EstReferenceAvantUni(U("abc&ea;cute"), 11));
}

TEST(ReferencesHTML, SeparateursAutourDUnePosition)
{
    // Before: a no-break space is a separator, a letter is not.
    EXPECT_TRUE(ReferenceAvantEstSeparateur("a&nbsp;", 7));
    // Position 6 is on the semicolon and 7 just after it; both find the reference.
    EXPECT_TRUE(ReferenceAvantEstSeparateur("a&nbsp;", 6));
    EXPECT_FALSE(ReferenceAvantEstSeparateur("a&eacute;", 9));
    // Without a reference before the position, the answer is true.
    EXPECT_TRUE(ReferenceAvantEstSeparateur("abc", 3));
    EXPECT_TRUE(ReferenceAvantEstSeparateurUni(U("a&nbsp;"), 7));
    EXPECT_FALSE(ReferenceAvantEstSeparateurUni(U("a&eacute;"), 9));
    EXPECT_TRUE(ReferenceAvantEstSeparateurUni(U("abc"), 3));
    // After.
    const char* texte = "&eacute;b&nbsp;c&x&y;";
    EXPECT_FALSE(ReferenceApresEstSeparateur(texte, 0, 21));
    EXPECT_TRUE(ReferenceApresEstSeparateur(texte, 9, 21));
    // Another ampersand comes before the semicolon, so no reference starts here; the limit of 5
    // below cuts one short. Both count as separators.
    EXPECT_TRUE(ReferenceApresEstSeparateur(texte, 16, 21));
    EXPECT_TRUE(ReferenceApresEstSeparateur(texte, 0, 5));
    EXPECT_FALSE(ReferenceApresEstSeparateurUni(U("&eacute;b"), 0));
    EXPECT_TRUE(ReferenceApresEstSeparateurUni(U("&nbsp;b"), 0));
    EXPECT_TRUE(ReferenceApresEstSeparateurUni(U("&eacute"), 0));
}
