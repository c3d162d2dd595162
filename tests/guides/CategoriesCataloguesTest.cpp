// Every category that the message catalogues give a detection is a rule
// number of the guide-entry table with an article key: its prisms and its
// guide article come from there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "guides/GuidesRegles.h"
#include "guides/TableEntreesGuides.h"

namespace {

namespace fs = std::filesystem;

// The categories (fifth field) of every message of engine/*/donnees/*.messages.
std::set<int> CategoriesDesCatalogues(int& nbCatalogues)
{
    const fs::path racine = fs::path(ELVORIN_SOURCES) / "engine";
    std::set<int> categories;
    nbCatalogues = 0;
    for (const fs::directory_entry& couche : fs::directory_iterator(racine)) {
        const fs::path donnees = couche.path() / "donnees";
        if (!fs::is_directory(donnees)) continue;
        for (const fs::directory_entry& f : fs::directory_iterator(donnees)) {
            if (f.path().extension() != ".messages") continue;
            ++nbCatalogues;
            std::ifstream in(f.path());
            std::string ligne;
            while (std::getline(in, ligne)) {
                if (ligne.empty() || ligne[0] == '#') continue;
                std::size_t p = 0;
                for (int champ = 0; champ < 4 && p != std::string::npos; ++champ) p = ligne.find('|', p + 1);
                if (p == std::string::npos) continue;
                categories.insert(std::stoi(ligne.substr(p + 1)));
            }
        }
    }
    return categories;
}

TEST(CategoriesCatalogues, EachIsARuleNumberWithAnArticle)
{
    int nbCatalogues = 0;
    const std::set<int> categories = CategoriesDesCatalogues(nbCatalogues);
    ASSERT_GT(nbCatalogues, 40);
    EXPECT_EQ(categories.size(), 255u);
    // Rows 116-135 outside the outline: prisms from their article's filter
    // codes, no article opened.
    const std::set<int> horsPlan{120, 122, 124, 126, 127, 129, 130, 131, 132, 133, 134, 135};
    std::set<int> vusHorsPlan;
    std::set<std::string> cles;
    for (const int c : categories) {
        ASSERT_GE(c, 117) << c;
        ASSERT_LE(c, 935) << c;
        const EntreeGuide& e = DonneEntreeGuide(c);
        const std::string cle = DonneCleArticle(e).cle;
        EXPECT_NE(cle, "") << c;
        if (c <= 135) {
            vusHorsPlan.insert(c);
            EXPECT_EQ(e.idUnique, 0) << c;
        } else {
            EXPECT_NE(e.idUnique, 0) << c << " " << cle;
            EXPECT_NE(cle, "NUL_RegleDeDefaut") << c;
            EXPECT_FALSE(DonneCheminPlanRegle(c).empty()) << c;
            cles.insert(cle);
        }
    }
    EXPECT_EQ(vusHorsPlan, horsPlan);
    EXPECT_EQ(cles.size(), 240u);
}

}  // namespace
