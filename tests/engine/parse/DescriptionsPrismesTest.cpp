#include "engine/parse/DescriptionsPrismes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/parse/TableInfoPrismes.h"

namespace {

TEST(DescriptionsPrismes, ChaqueIndexEmployeAUnTexte)
{
    for (int n = 0; n < kNbPrismes; ++n) {
        const int index = TableInfoPrismes[n].noAide;
        ASSERT_LT(index, kNbDescriptionsPrismes) << n;
        const bool sansPrisme = n == 0 || (n >= 2 && n <= 68);
        if (sansPrisme) {
            EXPECT_EQ(index, 0) << n;
            continue;
        }
        ASSERT_GT(index, 0) << n;
        const std::string texte = DonneDescriptionPrisme(index);
        EXPECT_FALSE(texte.empty()) << n;
        // One short sentence: a capital first, a full stop last.
        EXPECT_LE(texte.size(), 140u) << n;
        EXPECT_EQ(texte.back(), '.') << n;
        EXPECT_EQ(texte.find("  "), std::string::npos) << n;
    }
}

TEST(DescriptionsPrismes, TextesDonnes)
{
    EXPECT_STREQ(DonneDescriptionPrisme(4),
                 "Affiche ou masque les erreurs mineures, les alertes, les ambigüités ou les analyses partielles.");
    EXPECT_STREQ(DonneDescriptionPrisme(158), "Glissez ici vos filtres favoris pour y accéder encore plus rapidement.");
    EXPECT_STREQ(DonneDescriptionDuPrisme(331), DonneDescriptionPrisme(158));
    EXPECT_STREQ(DonneDescriptionDuPrisme(163), DonneDescriptionPrisme(4));
    EXPECT_EQ(TableInfoPrismes[73].noAide, 5);
}

TEST(DescriptionsPrismes, UnTexteParFamille)
{
    // The correction and revision prisms each have their own text; the
    // members of an inspection group share their group's.
    std::set<int> vus;
    for (int n = 69; n <= 215; ++n) EXPECT_TRUE(vus.insert(TableInfoPrismes[n].noAide).second) << n;
    for (int n : {219, 258, 269}) EXPECT_EQ(TableInfoPrismes[n].noAide, TableInfoPrismes[217].noAide) << n;
    for (int n : {297, 323}) EXPECT_EQ(TableInfoPrismes[n].noAide, TableInfoPrismes[292].noAide) << n;
    EXPECT_NE(TableInfoPrismes[217].noAide, TableInfoPrismes[292].noAide);
}

TEST(DescriptionsPrismes, HorsTable)
{
    for (int index : {-1, 0, kNbDescriptionsPrismes, 60000}) EXPECT_STREQ(DonneDescriptionPrisme(index), "") << index;
    for (int prisme : {-1, 0, 2, 68, 332}) EXPECT_STREQ(DonneDescriptionDuPrisme(prisme), "") << prisme;
}

TEST(TableInfoPrismes, TitresEtArticles)
{
    struct Cas {
        int n;
        const char* titre;
        int article;
    };
    for (const Cas& c :
         {Cas{73, "Erreurs d’orthographe", 136}, Cas{75, "Erreurs d’orthographe : diacritiques", 226},
          Cas{159, "Alertes de typographie", 740}, Cas{162, "Analyses partielles", 579}, Cas{172, "Répétitions", 670},
          Cas{209, "Mots récurrents", 669}, Cas{210, "Étymologie", 756}, Cas{212, "Verbes au présent", 413},
          Cas{70, "Toutes les détections", 116}, Cas{69, "Correction", 116}, Cas{331, "Favoris", 116}}) {
        EXPECT_STREQ(TableInfoPrismes[c.n].titre, c.titre) << c.n;
        EXPECT_EQ(TableInfoPrismes[c.n].noRegleGuide, c.article) << c.n;
    }
    EXPECT_EQ(TableInfoPrismes[75].groupeReglages, 5);
    // Every heading has no article; every prism a long title.
    for (int n : {69, 164, 171, 184, 202, 206, 211, 216, 217, 270, 280, 292, 331})
        EXPECT_EQ(DonneArticleGuidePrisme(n), 0) << n;
    for (int n = 69; n < kNbPrismes; ++n) EXPECT_GT(std::strlen(TableInfoPrismes[n].titre), 0u) << n;
    EXPECT_EQ(DonneArticleGuidePrisme(73), 136);
    EXPECT_EQ(DonneArticleGuidePrisme(-1), 0);
    EXPECT_EQ(DonneArticleGuidePrisme(332), 0);
}

}  // namespace
