// The guides' entry table of the rules, as the engine reaches it.

#include <gtest/gtest.h>

#include "engine/lexicon/ServicesArticles.h"
#include "guides/GuidesRegles.h"

namespace {

TEST(GuidesRegles, IndexOfARuleEntry)
{
    const uint16_t regles[] = {40, 12, 300, 12};
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 40), 0);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 12), 1);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 300), 2);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 41), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, -1), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 4, 0x10000 + 40), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(nullptr, 4, 40), kAucuneEntreeGuide);
    EXPECT_EQ(DonneIndexGuidePourRegle(regles, 0, 40), kAucuneEntreeGuide);
}

TEST(GuidesRegles, InstalledForTheEngine)
{
    GuidesRegles guides({5, 6, 7});
    InstalleGuidesRegles(&guides);
    ASSERT_EQ(DonneServicesGuides(), &guides);
    EXPECT_EQ(DonneServicesGuides()->DonneIndexGuidePourRegle(7), 2);
    EXPECT_EQ(DonneServicesGuides()->DonneIndexGuidePourRegle(8), 0xFFFF);
    InstalleGuidesRegles(nullptr);
    EXPECT_EQ(DonneServicesGuides(), nullptr);
}

TEST(GuidesRegles, PrismesOfAnEntry)
{
    // A detection's category is a rule number: the index of an entry, not
    // its identifier.
    GuidesRegles guides({5, 6, 7}, {{74, 150}, {0, 0}});
    std::uint16_t erreur = 1;
    std::uint16_t alerte = 1;
    EXPECT_TRUE(guides.DonnePrismesPourRegle(0, erreur, alerte));
    EXPECT_EQ(erreur, 74);
    EXPECT_EQ(alerte, 150);
    EXPECT_FALSE(guides.DonnePrismesPourRegle(1, erreur, alerte));  // neither
    EXPECT_EQ(erreur, 0);
    EXPECT_FALSE(guides.DonnePrismesPourRegle(2, erreur, alerte));  // past the prisms
    EXPECT_FALSE(guides.DonnePrismesPourRegle(5, erreur, alerte));  // an identifier is no rule number
    EXPECT_FALSE(guides.DonnePrismesPourRegle(-1, erreur, alerte));
    GuidesRegles sansPrismes({5});
    erreur = alerte = 9;
    EXPECT_FALSE(sansPrismes.DonnePrismesPourRegle(0, erreur, alerte));
    EXPECT_EQ(erreur, 0);
    EXPECT_EQ(alerte, 0);
    EXPECT_EQ(sansPrismes.DonneTitreArticlePourRegle(0), "");
}

TEST(GuidesRegles, TitlesFromTheirSource)
{
    GuidesRegles guides({5}, {}, [](int n) { return n == 3 ? std::string("Trois") : std::string(); });
    EXPECT_EQ(guides.DonneTitreArticlePourRegle(3), "Trois");
    EXPECT_EQ(guides.DonneTitreArticlePourRegle(4), "");
}

// The guides of the built table, as the programs install them: the prisms of
// a category are the filter codes of its entry's article.
TEST(GuidesRegles, TheBuiltTable)
{
    GuidesRegles& guides = DonneGuidesTable();
    struct Cas {
        int categorie;
        std::uint16_t erreur, alerte;
        bool classee;
    } cas[] = {
        {716, 118, 0, true},    // Nombres_Heure
        {733, 116, 0, true},    // Abrev_Ordinaux
        {123, 89, 139, true},   // Elvorin_AjoutDico: the unknown words (a row outside the outline)
        {422, 93, 144, true},   // AccVSuj_RegleDeBase
        {590, 112, 154, true},  // Virg_Interdite
        {116, 0, 0, false},     // the default entry
        {940, 0, 0, false},     // beyond the entries: the default
        {-1, 0, 0, false},     {5000, 0, 0, false},
    };
    for (const Cas& c : cas) {
        std::uint16_t erreur = 7;
        std::uint16_t alerte = 7;
        const int article = DonneEntreeGuide(c.categorie).noArticle;
        const std::uint16_t e = c.classee ? TableArticlesGuides[article].maCategorieFiltre : 0;
        const std::uint16_t a = c.classee ? TableArticlesGuides[article].maCategorieFiltreAutre : 0;
        EXPECT_EQ(guides.DonnePrismesPourRegle(c.categorie, erreur, alerte), c.classee) << c.categorie;
        EXPECT_EQ(erreur, e) << c.categorie;
        EXPECT_EQ(alerte, a) << c.categorie;
        EXPECT_EQ(erreur, c.erreur) << c.categorie;
        EXPECT_EQ(alerte, c.alerte) << c.categorie;
    }
    EXPECT_EQ(guides.DonneIndexGuidePourRegle(1111), 769);
    EXPECT_EQ(guides.DonneIndexGuidePourRegle(0), 116);
    EXPECT_EQ(guides.DonneIndexGuidePourRegle(3), 0xFFFF);
    InstalleGuidesTable();
    EXPECT_EQ(DonneServicesGuides(), &guides);
    InstalleGuidesRegles(nullptr);
}

}  // namespace
