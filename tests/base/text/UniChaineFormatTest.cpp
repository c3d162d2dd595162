// The string's own format engine (Format, vFormat) and the platform
// formatting in the default encoding.

#include <gtest/gtest.h>

#include <string>

#include "base/text/UniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

namespace {

using outils_unichaine::T;
using outils_unichaine::U;

template <typename... Arguments>
std::u16string F(const char16_t* format, Arguments... arguments)
{
    // The string starts with old text so that a Format that appended instead of replacing would
    // fail every check.
    UniChaine s = U(u"ancien texte");
    s.Format(U(format), arguments...);
    return T(s);
}

TEST(UniChaineFormat, Entiers)
{
    EXPECT_EQ(F(u"%5d", 42), u"   42");
    EXPECT_EQ(F(u"%-5d|", 42), u"42   |");
    EXPECT_EQ(F(u"%05d", 42), u"00042");
    EXPECT_EQ(F(u"%d", -7), u"-7");
    EXPECT_EQ(F(u"%u", -7), u"-7");  // written as a signed int
    // The capital letter does not change the case of the digits: both forms write lowercase.
    EXPECT_EQ(F(u"%X", 255), u"ff");
    EXPECT_EQ(F(u"%x", 255), u"ff");
    EXPECT_EQ(F(u"%04x", 10), u"000a");
    EXPECT_EQ(F(u"%d-%d", 1, 2), u"1-2");
    EXPECT_EQ(F(u"%d", static_cast<short>(3)), u"3");
    EXPECT_EQ(F(u"%d", 4u), u"4");
}

TEST(UniChaineFormat, Reels)
{
    // For %f the number is the count of decimals, not a width. Without one, ten are written, and 0
    // rounds 2.7 to 3.
    EXPECT_EQ(F(u"%2f", 3.14159), u"3.14");
    EXPECT_EQ(F(u"%f", 0.5), u"0.5000000000");
    EXPECT_EQ(F(u"%0f", 2.7), u"3");
    EXPECT_EQ(F(u"%f", 1.5f), u"1.5000000000");
    // No precision syntax: '.' is an unknown conversion, dropped without
    // consuming the argument, which the next directive then takes.
    EXPECT_EQ(F(u"%.2f", 3.14159), u"2f");
    EXPECT_EQ(F(u"%.2f %d", 12), u"2f 12");
}

TEST(UniChaineFormat, TextesUnitesEtPourcent)
{
    const UniChaine nom = U(u"élève");
    // %s takes the address of a UniChaine, not a C string, and a null pointer writes nothing.
    EXPECT_EQ(F(u"[%s]", &nom), u"[élève]");
    EXPECT_EQ(F(u"[%10s]", &nom), u"[élève]");  // width ignored
    EXPECT_EQ(F(u"[%s]", nullptr), u"[]");
    const UniChaine* nul = nullptr;
    EXPECT_EQ(F(u"[%s]", nul), u"[]");
    EXPECT_EQ(F(u"%c%c", u'é', 0x10041), u"éA");  // the low 16 bits
    EXPECT_EQ(F(u"100%%"), u"100%");
    // "%%" writes one sign and consumes no argument, so the "d" after it is plain text.
    EXPECT_EQ(F(u"%%d", 5), u"%d");
    EXPECT_EQ(F(u"a%qb", 5), u"ab");  // unknown conversion
    EXPECT_EQ(F(u""), u"");
}

TEST(UniChaineFormat, FinDeFormat)
{
    EXPECT_EQ(F(u"abc%"), u"abc");
    // A directive cut off after its flags and width writes nothing.
    EXPECT_EQ(F(u"abc%-05"), u"abc");
    const char16_t avecNul[] = {u'a', u'%', 0, u'b', 0};
    UniChaine s;
    // The explicit length of 4 keeps the zero unit inside the format. It ends the directive and
    // the whole format, so "b" is not written.
    s.Format(UniChaine(avecNul, 4));
    EXPECT_EQ(T(s), u"a");
}

TEST(UniChaineFormat, FormatDansLaChaineElleMeme)
{
    UniChaine s = U(u"<%d>");
    // The format is the destination itself, so it must be kept aside before the old text is
    // cleared.
    s.Format(s, 7);
    EXPECT_EQ(T(s), u"<7>");
    UniChaine t = U(u"x");
    t.Format(U(u"%s%s"), &t, &t);
    EXPECT_EQ(T(t), u"") << "the text is emptied before the arguments are read";
}

TEST(UniChaineFormat, SprintfSansCodage)
{
    UniChaine s;
    // Here %s takes a C string and %@ an object, unlike in Format.
    s.sprintf("%s à %d %%", "été", 3);
    EXPECT_EQ(T(s), u"été à 3 %");
    const UniChaine autre = U(u"x");
    s.sprintf("[%@]", autre.DonneChaine());
    EXPECT_EQ(T(s), u"[x]");
}

}  // namespace
