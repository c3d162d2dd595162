/*
 * Checks the fixed texts used in definitions at the first and last codes of their ranges and just
 * outside them, then the action text chosen by category.
 */
#include "engine/lexicon/TablesDefinitions.h"

#include <gtest/gtest.h>

#include <string>

#include "base/bytes/LitteralMacRoman.h"

namespace {

TEST(TablesDefinitions, HeadingsAndAbbreviations)
{
    EXPECT_STREQ(DonneEnTeteConstruction(0x15), "TRANSITIF DIRECT");
    EXPECT_STREQ(DonneEnTeteConstruction(0x19), "PARTICIPE PASSÉ"_mr);
    // 0x1B is a valid code whose heading is empty, unlike 0x14 and 0x1C, which are outside the
    // range and give null.
    EXPECT_STREQ(DonneEnTeteConstruction(0x1B), "");
    EXPECT_EQ(DonneEnTeteConstruction(0x1C), nullptr);
    EXPECT_EQ(DonneEnTeteConstruction(0x14), nullptr);
    EXPECT_STREQ(DonneAbreviationDefinition(255), " d’un"_mr);
    EXPECT_STREQ(DonneAbreviationDefinition(241), "action d");
    EXPECT_STREQ(DonneAbreviationDefinition(240), "caractère de ce qui est "_mr);
    EXPECT_STREQ(DonneAbreviationDefinition(228), "asse");
    EXPECT_STREQ(DonneAbreviationDefinition(215), "chef-lieu d");
    EXPECT_EQ(DonneAbreviationDefinition(214), nullptr);
    EXPECT_EQ(DonneAbreviationDefinition(256), nullptr);
}

TEST(TablesDefinitions, ActionTextByCategory)
{
    const std::pair<uint16_t, std::string> cas[] = {
        {58, "nombre "},           {54, "nombre "},   {60, "action d"}, {151, "rendre "},
        {35, "d’une manière "_mr}, {69, "ce nombre"}, {45, "action d"},
    };
    for (const auto& [categorie, attendu] : cas) {
        const char* t = nullptr;
        int n = -1;
        DonneTexteAction(categorie, &t, &n);
        EXPECT_EQ(std::string(t), attendu) << categorie;
        // The length counts Mac Roman bytes without the final zero: "d’une manière " gives 14,
        // where UTF-8 would give 17.
        EXPECT_EQ(n, static_cast<int>(attendu.size()));
    }
}

}  // namespace
