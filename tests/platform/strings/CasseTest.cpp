/*
 * Checks whole-text case mapping in both directions, including results longer than their input,
 * and the test for blanks and line ends, all on fixed UTF-16 literals.
 */
#include <gtest/gtest.h>

#include "platform/strings/Casse.h"

namespace {

TEST(Casse, TextesEntiers)
{
    EXPECT_EQ(plat::MajusculesLocale(u"élève ß œ ǆ"), u"ÉLÈVE SS Œ Ǆ");
    EXPECT_EQ(plat::MinusculesLocale(u"ÉLÈVE Œ"), u"élève œ");
    EXPECT_EQ(plat::MajusculesLocale(u""), u"");
    // A text that grows a lot still fits.
    const std::u16string eszetts(100, u'ß');
    EXPECT_EQ(plat::MajusculesLocale(eszetts), std::u16string(200, u'S'));
}

TEST(Casse, BlancsEtFinsDeLigne)
{
    for (UniChar c :
         {u' ', u'\t', u'\n', u'\v', u'\f', u'\r', u'\u0085', u'\u00A0', u'\u2009', u'\u2028', u'\u2029', u'\u3000'})
        EXPECT_TRUE(plat::EstBlancOuFinDeLigne(c)) << std::hex << int(c);
    // U+200B, the zero width space, does not count as a blank despite its name.
    for (UniChar c : {u'a', u'\0', u'\u200B', u'-', u'\u0011', u'\u001F'})
        EXPECT_FALSE(plat::EstBlancOuFinDeLigne(c)) << std::hex << int(c);
}

}  // namespace
