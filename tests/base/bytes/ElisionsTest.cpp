/*
 * Checks how French words are recognised from their bytes: elided prefixes, pronouns, proper
 * names, initials and a set of special forms. Words with accents or curly apostrophes are
 * converted to Mac Roman first, so lengths count bytes.
 */
#include "base/bytes/Elisions.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/base/bytes/VersMacRoman.h"

using test_mac_roman::MR;

TEST(Elisions, LongueurElision)
{
    // The length covers the letters before the apostrophe, not the apostrophe itself: 1 for "l'",
    // 2 for "qu'". A capital is accepted in "D'abord" but not in "Qu'il".
    struct Cas {
        std::string mot;
        bool attendu;
        int32_t longueur;
    } cas[] = {
        {"l'arbre", true, 1}, {"qu'il", true, 2},    {"Qu'il", false, 0}, {"arbre", false, 0},
        {"D'abord", true, 1}, {MR("t’as"), true, 1}, {"q", false, 0},     {"", false, 0},
    };
    for (const Cas& c : cas) {
        int32_t longueur = 0;
        EXPECT_EQ(LongueurElision(c.mot.c_str(), 0, longueur), c.attendu) << c.mot;
        // The length is compared only on success; its value after a refusal is left open.
        if (c.attendu) {
            EXPECT_EQ(longueur, c.longueur) << c.mot;
            EXPECT_TRUE(EstElisionDeLongueur(c.mot.c_str(), c.longueur)) << c.mot;
        }
    }
    // The apostrophe must stand exactly at the given index. Index 1 of "qu'il" is u, and indexes 2
    // and 3 of "l'arbre" are a and r.
    EXPECT_FALSE(EstElisionDeLongueur("qu'il", 1));
    EXPECT_FALSE(EstElisionDeLongueur("l'arbre", 2));
    EXPECT_FALSE(EstElisionDeLongueur("l'arbre", 3));
    int32_t longueur = 0;
    EXPECT_FALSE(LongueurElision(nullptr, 0, longueur));
}

TEST(Elisions, TypePronom)
{
    // The value 1 also goes to words that are not pronouns, such as "a" and "moins", so it does
    // not identify a pronoun.
    struct Cas {
        const char* mot;
        int32_t attendu;
    } cas[] = {
        {"moi", 2}, {"toi", 2}, {"y", 0}, {"a", 1}, {"lui", 1}, {"moins", 1}, {"soi", 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DonneTypePronom(c.mot, static_cast<int32_t>(std::string(c.mot).size())), c.attendu) << c.mot;
    EXPECT_EQ(DonneTypePronom("moins", 3), 2);  // only the given length counts
}

TEST(Elisions, CommenceCommeNomPropre)
{
    // A capital further on can be enough: the second letter of "eBay", or the one after the hyphen
    // in "al-Qaida". "eB" is still refused, while "al-Q" passes.
    struct Cas {
        std::string mot;
        bool attendu;
    } cas[] = {
        {"Paris", true},     {"eBay", true}, {"O'Neil", true}, {"paris", false},      {"al-Qaida", true},
        {"al-qaida", false}, {"iPod", true}, {"eB", false},    {MR("o’Brien"), true}, {MR("Élise"), true},
        {"AL-Qaida", true},  {"al-Q", true}, {"", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CommenceCommeNomPropre(c.mot.data(), static_cast<int32_t>(c.mot.size())), c.attendu) << c.mot;
}

TEST(Elisions, LongueurInitiales)
{
    // The result is the length of the leading part, 0 if there is none. A lone initial as in "J.
    // Dupont" gives 0, a doubled period stops the count at 4, and a final hyphen voids "U.S.-"
    // entirely.
    struct Cas {
        std::string texte;
        int32_t longueur;
    } cas[] = {
        {"U.S.A.", 6},    {"J.-P.", 5},        {"CNRS", 0},      {"U.S..", 4},    {"J. Dupont", 0},
        {"U.S.A. et", 6}, {"J.-P. Sartre", 5}, {"O'Neil", 6},    {"al-Qaida", 8}, {"paris", 0},
        {"A.B", 3},       {"A.B. ", 4},        {MR("J.–P."), 4}, {"R2-D2 !", 5},  {"U.S.-", 0},
    };
    for (const Cas& c : cas) {
        // Both pointers must come from the same string; the end is one past the last byte.
        const char* d = c.texte.data();
        EXPECT_EQ(LongueurInitiales(d, d + c.texte.size()), c.longueur) << c.texte;
    }
    const std::string usa = "U.S.A.";
    // The range ends before the last period: no period is added past it.
    EXPECT_EQ(LongueurInitiales(usa.data(), usa.data() + 5), 5);
}

TEST(Elisions, FormesSpeciales)
{
    // Near spellings separate the forms: "aus" passes and "auss" does not, "envient" passes and
    // "envies" does not. Accents count, since "grace" is refused where "grâce" is accepted.
    struct Cas {
        std::string mot;
        bool attendu;
    } cas[] = {
        {"aux", true},        {MR("ça"), true}, {MR("Ça"), true},   {"auto", false},     {"de", true},
        {MR("plutôt"), true}, {"ab", false},    {"y", true},        {"a", false},        {"", false},
        {"au", true},         {"aus", true},    {"auss", false},    {"auxdites", true},  {"audit", true},
        {"attrait", true},    {"avenir", true}, {"envient", true},  {"envies", false},   {MR("grâce"), true},
        {"grace", false},     {"parce", true},  {"pourquoi", true}, {"pourtant", false}, {"qu", false},
        {"quoi", true},       {"qui", true},    {"quy", true},      {"qwerty", false},   {"th", true},
        {"tr", false},        {MR("lé"), true}, {"LA", true},       {"xa", false},
    };
    for (const Cas& c : cas) {
        // Starts at -1 so that the 0 checked below proves a write, for refused words as well.
        int32_t coupure = -1;
        EXPECT_EQ(EstFormeSpeciale(c.mot.c_str(), static_cast<int32_t>(c.mot.size()), "", 0, coupure), c.attendu)
            << c.mot;
        EXPECT_EQ(coupure, 0) << c.mot;
    }
}
