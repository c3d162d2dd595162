// Patterns told from words, and the dictionary collation of two texts.
#include <gtest/gtest.h>

#include "base/constants/MotsDicos.h"

namespace {

UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

TEST(MotifsEtTri, JokerPatterns)
{
    struct Cas {
        const char* texte;
        bool motif;
    };
    const Cas cas[] = {
        {"ch*t", true}, {"ch?t", true},  {"#at", true},   {"a&b", true},   {"{abc}", true}, {"{a}", true},
        {"{}", false},  {"{abc", false}, {"abc}", false}, {"chat", false}, {"", false},     {"l'eau", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstMotifJokers(c.texte), c.motif) << c.texte;
    EXPECT_FALSE(EstMotifJokers(nullptr));
}

TEST(MotifsEtTri, DictionaryCollation)
{
    EXPECT_LT(ComparePourTri(U("abri"), U("été")), 0);
    EXPECT_LT(ComparePourTri(U("été"), U("étude")), 0);
    EXPECT_LT(ComparePourTri(U("zèbre"), U("Zoé")), 0);  // accents and case aside: zebre, zoe
    EXPECT_EQ(ComparePourTri(U("chat"), U("chat")), 0);
    EXPECT_NE(ComparePourTri(U("Chat"), U("chat")), 0);  // the whole text breaks the tie
    EXPECT_LT(ComparePourTri(U("cœur"), U("coeurs")), 0);
}

}  // namespace
