// Localized comparison, normalisation and URL percent escapes.

#include <gtest/gtest.h>

#include "platform/strings/Collation.h"
#include "platform/strings/EchappementsURL.h"
#include "platform/strings/Normalisation.h"

namespace {

TEST(PlatCollation, SansCasseAvecAccents)
{
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"abc", u"ABC"), 0);
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"abc", u"ABD"), -1);
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"b", u"A"), 1);
    // Case is ignored but accents still count.
    EXPECT_NE(plat::CompareLocaliseSansCasse(u"eleve", u"\u00e9l\u00e8ve"), 0);
    // Base letters weigh more than accents: "eleve" is a prefix of "eleves", so it comes first. A
    // comparison by unit value would put é after E.
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"\u00e9l\u00e8ve", u"ELEVES"), -1);
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"", u""), 0);
}

// Finds any two texts equal, an answer the platform's comparison does not give for "abc" and
// "abd", so the result tells which one ran.
int ToujoursEgal(std::u16string_view, std::u16string_view)
{
    return 0;
}

TEST(PlatCollation, ComparaisonInstallee)
{
    const int plateforme = plat::CompareLocaliseSansCasse(u"abc", u"abd");
    EXPECT_EQ(plateforme, -1);
    // The installed function outlasts the test, so the previous one is kept and put back below.
    auto avant = plat::InstalleCompareLocaliseSansCasse(&ToujoursEgal);
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"abc", u"abd"), 0);
    EXPECT_EQ(plat::CompareLocaliseSansCassePlateforme(u"abc", u"abd"), -1);
    EXPECT_EQ(plat::InstalleCompareLocaliseSansCasse(avant), &ToujoursEgal);
    EXPECT_EQ(plat::CompareLocaliseSansCasse(u"abc", u"abd"), plateforme);
}

TEST(PlatNormalisation, MarquesEtComposition)
{
    EXPECT_FALSE(plat::ContientMarqueCombinante(u"\u00e9l\u00e8ve"));
    EXPECT_TRUE(plat::ContientMarqueCombinante(u"e\u0301"));
    // The mark takes two units, so the search must join surrogate pairs before it looks at a
    // character's properties.
    EXPECT_TRUE(plat::ContientMarqueCombinante(u"a\U0001D167"));  // supplementary mark
    EXPECT_EQ(plat::CompositionCanonique(u"e\u0301le\u0300ve"), u"\u00e9l\u00e8ve");
    EXPECT_EQ(plat::CompositionCanonique(u""), u"");
    // Four units but three code points, as the emoji is a surrogate pair.
    EXPECT_EQ(plat::NombreDePointsDeCode(u"a\U0001F600b"), 3u);
    const char16_t isole[] = {0xD800, u'a', 0};
    // An unpaired surrogate counts as one code point.
    EXPECT_EQ(plat::NombreDePointsDeCode(isole), 2u);
}

TEST(PlatURL, Echappement)
{
    EXPECT_EQ(plat::EchappePourcent(u"a b\u00e9/c?d=e#f%", u"", u""), u"a%20b%C3%A9/c?d=e#f%");
    // The second argument lists units to leave as they are, the third units to escape as well: the
    // space stays and the slash becomes %2F.
    EXPECT_EQ(plat::EchappePourcent(u"a b/c", u" ", u"/"), u"a b%2Fc");
    EXPECT_EQ(plat::EchappePourcent(u"<\"\U0001F600>", u"", u""), u"%3C%22%F0%9F%98%80%3E");
    const char16_t isole[] = {0xDC00, 0};
    // A lone surrogate has no UTF-8 form, so U+FFFD is written in its place, as EF BF BD.
    EXPECT_EQ(plat::EchappePourcent(isole, u"", u""), u"%EF%BF%BD");
}

TEST(PlatURL, Desechappement)
{
    EXPECT_EQ(plat::DesechappePourcent(u"a%20b%C3%A9%2f", u""), u"a b\u00e9/");
    // Escapes of the listed characters stay escaped, so an encoded slash is not mistaken for a
    // separator.
    EXPECT_EQ(plat::DesechappePourcent(u"a%20b%2F", u"/"), u"a b%2F");
    EXPECT_EQ(plat::DesechappePourcent(u"sans", u""), u"sans");
    // A malformed escape gives no value at all, not a partly decoded text.
    EXPECT_FALSE(plat::DesechappePourcent(u"a%2", u"").has_value());
    EXPECT_FALSE(plat::DesechappePourcent(u"a%zz", u"").has_value());
    EXPECT_FALSE(plat::DesechappePourcent(u"%C3", u"").has_value());  // cut UTF-8
    EXPECT_FALSE(plat::DesechappePourcent(u"%FF", u"").has_value());
}

}  // namespace
