/*
 * Checks how DecoupeurUniChaine cuts a text into tokens. Tokens are drawn one at a time, each call
 * moving past the separator it met, and the untaken rest can be looked at or taken whole. Past the
 * end all calls give an empty string, so only AEncoreDesJetons tells the end from an empty token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/DecoupeurUniChaine.h"
#include "tests/base/text/OutilsUniChaineTest.h"

namespace {

using outils_unichaine::U;

std::vector<std::u16string> Jetons(const char16_t* texte, const char16_t* separateurs)
{
    DecoupeurUniChaine d(U(texte), U(separateurs));
    std::vector<std::u16string> jetons;
    while (d.AEncoreDesJetons()) jetons.emplace_back(d.DonneJetonSuivant().Vue());
    EXPECT_TRUE(d.DonneJetonSuivant().EstVide());
    return jetons;
}

TEST(DecoupeurUniChaine, Jetons)
{
    using V = std::vector<std::u16string>;
    // Separators inside or at the start delimit empty tokens, but one at the very end adds none:
    // "a," has one token, ",a" has two. Each character of the separator string cuts by itself, and
    // with no separators the text is one token.
    EXPECT_EQ(Jetons(u"a,b,,c", u","), (V{u"a", u"b", u"", u"c"}));
    EXPECT_EQ(Jetons(u"a,", u","), (V{u"a"}));
    EXPECT_EQ(Jetons(u",a", u","), (V{u"", u"a"}));
    EXPECT_EQ(Jetons(u"a b,c", u" ,"), (V{u"a", u"b", u"c"}));
    EXPECT_EQ(Jetons(u"abc", u""), (V{u"abc"}));
    EXPECT_EQ(Jetons(u"", u","), V{});
}

TEST(DecoupeurUniChaine, Reste)
{
    DecoupeurUniChaine d(U(u"un deux trois"), U(u" "));
    EXPECT_EQ(d.DonneJetonSuivant().Vue(), u"un");
    // The separator after "un" is already consumed, so the rest starts at "deux".
    EXPECT_EQ(d.DonneReste().Vue(), u"deux trois");
    EXPECT_EQ(d.DonneReste().Vue(), u"deux trois");  // without moving
    EXPECT_EQ(d.PrendsReste().Vue(), u"deux trois");
    EXPECT_FALSE(d.AEncoreDesJetons());
    EXPECT_TRUE(d.DonneJetonSuivant().EstVide());
    EXPECT_TRUE(d.DonneReste().EstVide());
    EXPECT_TRUE(d.PrendsReste().EstVide());
}

TEST(DecoupeurUniChaine, TexteVide)
{
    DecoupeurUniChaine d(UniChaine(), U(u","));
    EXPECT_FALSE(d.AEncoreDesJetons());
    EXPECT_TRUE(d.DonneJetonSuivant().EstVide());
    EXPECT_TRUE(d.DonneReste().EstVide());
    EXPECT_TRUE(d.PrendsReste().EstVide());
}

TEST(DecoupeurUniChaine, CopieDesChaines)
{
    UniChaine texte = U(u"a;b");
    DecoupeurUniChaine d(texte, U(u";"));
    // The splitter works on the text as it was when built; the ";c" added afterwards must not
    // appear as a third token.
    texte.AjouteFin(U(u";c"));
    EXPECT_EQ(d.DonneJetonSuivant().Vue(), u"a");
    EXPECT_EQ(d.DonneJetonSuivant().Vue(), u"b");
    EXPECT_FALSE(d.AEncoreDesJetons());
}

}  // namespace
