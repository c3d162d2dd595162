/*
 * Checks the grammatical category tables and the query clean-up through fixed examples. Category
 * numbers are looked up in zero-ended lists, whose pointers are compared directly, so two
 * categories that share a list must return the same array. The query cases go through a small
 * wrapper, because the function under test rewrites its buffer in place.
 */
#include "engine/words/ListesCategories.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"

namespace {

TEST(ListesCategories, CompatibleLists)
{
    EXPECT_EQ(DonneListeCompatibles(45), DonneListeCompatibles(68));
    EXPECT_EQ(DonneListeCompatibles(45), ListeNoms);
    const int16_t* verbes = DonneListeCompatibles(151);
    ASSERT_NE(verbes, nullptr);
    EXPECT_EQ(verbes[0], 151);
    EXPECT_EQ(verbes[1], 51);
    // The zero closes the list: 151 accepts 51 and nothing more.
    EXPECT_EQ(verbes[2], 0);
    EXPECT_EQ(DonneListeCompatibles(4), ListePrepositions);
    EXPECT_EQ(DonneListeCompatibles(51), ListeAdjectifs);
    EXPECT_EQ(DonneListeCompatibles(37), ListeAdverbes);
    EXPECT_EQ(DonneListeCompatibles(153), ListeConjonctions);
    EXPECT_EQ(DonneListeCompatibles(200), nullptr);
    EXPECT_EQ(DonneListeCompatibles(0), nullptr);
}

TEST(ListesCategories, MembershipAndCompatibility)
{
    EXPECT_TRUE(EstPreposition(15));
    EXPECT_FALSE(EstPreposition(35));
    EXPECT_TRUE(EstConjonction(10));
    EXPECT_TRUE(EstAdverbe(30));
    EXPECT_FALSE(EstDansListe(0, ListeNoms));
    EXPECT_FALSE(EstDansListe(45, nullptr));
    EXPECT_TRUE(SontCategoriesCompatibles(205, 151));
    EXPECT_TRUE(SontCategoriesCompatibles(151, 205));
    EXPECT_TRUE(SontCategoriesCompatibles(205, 51));
    EXPECT_TRUE(SontCategoriesCompatibles(45, 67));
    // Compatibility has a direction: 45 accepts 67, but 67 does not accept 45.
    EXPECT_FALSE(SontCategoriesCompatibles(67, 45));
    // Category 200 has no list, so equality alone must be enough here.
    EXPECT_TRUE(SontCategoriesCompatibles(200, 200));
    EXPECT_FALSE(SontCategoriesCompatibles(200, 201));
}

TEST(ListesCategories, Blocks)
{
    struct Cas {
        int32_t valeur, debut, longueur, taille;
        bool dedans;
    };
    // With size 100, start 130 drops to 100 and length 50 gives 100 to 149; size 0 leaves the
    // start at 5.
    const Cas cas[] = {
        {100, 130, 50, 100, true},  {99, 130, 50, 100, false}, {149, 130, 50, 100, true},
        {150, 130, 50, 100, false}, {5, 5, 1, 0, true},        {6, 5, 1, 0, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(EstDansBloc(c.valeur, c.debut, c.longueur, c.taille), c.dedans) << c.valeur;
}

std::string Normalise(std::string s)
{
    s.resize(s.size() + 1);
    NormaliseRequete(s.data());
    // Building from c_str() stops at the first null, dropping leftover bytes after a shortened
    // text.
    return std::string(s.c_str());
}

TEST(ListesCategories, QueryNormalisation)
{
    EXPECT_EQ(Normalise("type d’exemples de chat"_mr), "chat");
    EXPECT_EQ(Normalise("  Type   de  maison"), "maison");
    EXPECT_EQ(Normalise("l’arbre"_mr), "arbre");
    EXPECT_EQ(Normalise("chat\xA8 noir"), "chat noir");
    EXPECT_EQ(Normalise("exemples de type de chat"), "type de chat");  // the list is read once, in order
    EXPECT_EQ(Normalise(""), "");
    EXPECT_EQ(Normalise(std::string(400, 'a')).size(), 255u);
    NormaliseRequete(nullptr);
}

}  // namespace
