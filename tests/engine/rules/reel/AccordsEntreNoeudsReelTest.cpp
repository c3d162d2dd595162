// The gender of two nodes of real readings settled by the rules' services:
// a variable adjective takes the noun's gender silently (its form follows),
// two nouns of fixed genders are told incompatible. Skipped without the
// compiled files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/accord/InstallationPredicats.h"
#include "engine/rules/ServicesRegles.h"
#include "engine/words/Mot.h"
#include "tests/engine/diagnostics/reel/DiagnosticsReelEssai.h"

namespace {

class AccordsEntreNoeudsReel : public DiagnosticsReelEssai {
protected:
    static void SetUpTestSuite()
    {
        InstallePredicats();
        DiagnosticsReelEssai::SetUpTestSuite();
    }
    void SetUp() override
    {
        DiagnosticsReelEssai::SetUp();
        InstalleServicesRegles();
    }
};

// «blanc» against «table»: made feminine with the flag and no message of
// its own.
TEST_F(AccordsEntreNoeudsReel, AnAdjectiveTakesTheNounsGender)
{
    Analyse("une table blanc");
    SArbre* table = Feuille("table", 45);
    SArbre* blanc = Feuille("blanc", 51);
    ASSERT_TRUE(table != nullptr && blanc != nullptr);
    bool change = false;
    DonneServicesReglesPhrase().AccordeGenreDesNoeuds(blanc, table, true, change);
    EXPECT_TRUE(change);
    EXPECT_EQ(blanc->DonneGenre(), 2);
    EXPECT_TRUE(Numeros(blanc).empty());
    // The word is shown in its settled gender, the feminine («blanche»).
    EXPECT_EQ(blanc->DonneNoyau()->DonneGenreCourant(), 2);
    EXPECT_EQ(blanc->DonneNoyau()->DonneGenreFige(), 1);
}

// «table» and «arbre», both of fixed gender: 16 on the first, its gender
// named.
TEST_F(AccordsEntreNoeudsReel, TwoNounsOfFixedGenders)
{
    Analyse("la table arbre");
    SArbre* table = Feuille("table", 45);
    SArbre* arbre = Feuille("arbre", 45);
    ASSERT_TRUE(table != nullptr && arbre != nullptr);
    bool change = false;
    DonneServicesReglesPhrase().AccordeGenreDesNoeuds(table, arbre, true, change);
    EXPECT_FALSE(change);
    ASSERT_EQ(Numeros(table), std::vector<int>{16});
    const auto m = Messages(table);
    ASSERT_EQ(m.size(), 1u) << Liste_(m);
    EXPECT_NE(m[0].texte.find(", toujours féminin, et "_mr), std::string::npos) << m[0].texte;
    EXPECT_NE(m[0].texte.find(" sont incompatibles en genre."), std::string::npos) << m[0].texte;
}

}  // namespace
