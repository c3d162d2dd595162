// The spreadsheet's requests against its fake, in both generations (by the
// bundle version): the active sheet's name, the used range and its
// address, the values of a range (a number is no value of the object
// model), the add-in's macros, and the busy test of each generation.

#include <gtest/gtest.h>

#include <string>

#include "connectors/office/LienExcel.h"
#include "connectors/office/RefExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "connectors/office/UtilSystemEvents.h"
#include "connectors/office/ValeursExcel.h"
#include "tests/connectors/office/EvenementsSystemeEssai.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::Tableur;

struct Generation {
    const char* version;
    int generation;
};

// Every test of this fixture runs once per generation, against a freshly started fake. The three
// cells lie on a diagonal, so the used range is 3 by 3 while six of its nine cells stay empty.
class RequetesExcel : public ::testing::TestWithParam<Generation> {
protected:
    void SetUp() override
    {
        tableur = std::make_unique<Tableur>(GetParam().version);
        tableur->Etat({{1, 1, std::string("texte 19ème")}, {2, 2, 42L}, {3, 3, std::string("autre")}});
        // The generation is a static that the whole process shares. It is derived here from the
        // running program rather than copied from the parameter, which is what lets the first test
        // check the classification itself.
        LienExcel::sGeneration = LienExcel::GenerationDe(tableur->Psn());
    }
    // Puts back the value that the tests outside this fixture also leave behind, so no test
    // inherits a generation from the one before.
    void TearDown() override { LienExcel::sGeneration = LienExcel::kGenerationMacros; }
    // Reaches the sheet in two steps, the active workbook and then its active sheet. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value.
    RefExcel Feuille()
    {
        RefExcel classeur, feuille;
        EXPECT_TRUE(LienExcel::DesigneClasseurActif(tableur->Cible(), classeur));
        classeur.DesigneFeuilleActive(feuille);
        return feuille;
    }
    std::unique_ptr<Tableur> tableur;
};

TEST_P(RequetesExcel, TheGenerationIsTheBundleVersions)
{
    EXPECT_EQ(LienExcel::sGeneration, GetParam().generation);
    EXPECT_EQ(LienExcel::DonneNomFeuilleActive(tableur->Psn()), "Classeur1!Feuil1");
}

TEST_P(RequetesExcel, TheUsedRangeAndItsValues)
{
    const RefExcel feuille = Feuille();
    RefExcel zone;
    ASSERT_TRUE(feuille.DesigneZoneUtilisee(zone));
    const std::string adresse = zone.DonneAdresse();
    EXPECT_EQ(adresse, "$A$1:$C$3");
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    // Decodes the address into numbers: "$C$3" must give row 3 and column 3.
    ASSERT_TRUE(TexteurExcelCtrl::DecodePlage(adresse.c_str(), false, r1, c1, r2, c2));
    EXPECT_EQ(r2, 3);
    EXPECT_EQ(c2, 3);

    ValeursExcel valeurs;
    ASSERT_EQ(valeurs.Lis(zone), 3);
    EXPECT_EQ(valeurs.Colonnes(), 3);
    std::string v;
    ASSERT_TRUE(valeurs.DonneValeur(1, 1, v));
    // The cell was set in UTF-8, where "è" takes two bytes; the value comes back with the single
    // byte 0x8F, its Mac Roman code. The escape ends before "m", which is no hexadecimal digit.
    EXPECT_EQ(v, "texte 19\x8Fme");
    EXPECT_FALSE(valeurs.DonneValeur(1, 2, v)) << "an empty cell";
    // The object model answers the number as a number; the add-in, as the
    // cell's text.
    EXPECT_EQ(valeurs.DonneValeur(2, 2, v), GetParam().generation == LienExcel::kGenerationMacros);
    ASSERT_TRUE(valeurs.DonneValeur(3, 3, v));
    EXPECT_EQ(v, "autre");
    // The add-in was given the range's address.
    EXPECT_EQ(tableur->Journal(),
              GetParam().generation == LienExcel::kGenerationMacros ? "macro DonneValeurs $A$1:$C$3\n" : "");
}

TEST_P(RequetesExcel, ARangeDesignatedByItsAddress)
{
    RefExcel plage;
    Feuille().DesignePlage("A1:B2", plage);
    // The name stays as it was given, while the address below comes back in absolute form with its
    // dollar signs.
    EXPECT_EQ(plage.DonneNomPlage(), "A1:B2");
    EXPECT_EQ(plage.DonneAdresse(), "$A$1:$B$2");
    ValeursExcel valeurs;
    ASSERT_EQ(valeurs.Lis(plage), 2);
    EXPECT_EQ(valeurs.Colonnes(), 2);
    if (GetParam().generation == LienExcel::kGenerationMacros) {
        // Its name itself, not the address asked of the program.
        EXPECT_EQ(tableur->Journal(), "macro DonneValeurs $A$1:$B$2\n");
    }
    // A range the program does not have: no values.
    Feuille().DesignePlage("pas une plage", plage);
    // The same object held two columns from the successful read above, so the zeros also show that
    // a failed read drops the earlier values.
    EXPECT_EQ(valeurs.Lis(plage), 0);
    EXPECT_EQ(valeurs.Colonnes(), 0);
    EXPECT_EQ(plage.DonneAdresse(), "");
}

TEST_P(RequetesExcel, AnEmptySheetHasNoUsedRange)
{
    // Replaces the three cells that SetUp placed; it must come before the sheet is asked for its
    // used range.
    tableur->Etat({});
    RefExcel zone;
    EXPECT_FALSE(Feuille().DesigneZoneUtilisee(zone));
    EXPECT_EQ(zone.DonneAdresse(), "");
}

TEST_P(RequetesExcel, TheAddInsMacrosRunWithTheirNumber)
{
    // SetUp's state emptied the journal, so it must hold exactly these two lines, in call order.
    Feuille().ExecuteMacro("AfficheCommentaire", 2);
    Feuille().ExecuteMacro("CacheCommentaire", 3);
    EXPECT_EQ(tableur->Journal(), "macro AfficheCommentaire 2\nmacro CacheCommentaire 3\n");
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, RequetesExcel,
                         ::testing::Values(Generation{"14.2", LienExcel::kGenerationObjets},
                                           Generation{"11.5", LienExcel::kGenerationMacros}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             // Test names accept only letters, digits and underscores, so the
                             // dotted version cannot serve as the suffix.
                             return i.param.generation == LienExcel::kGenerationObjets ? "ModeleObjets" : "Macros";
                         });

TEST(RequetesExcelOccupe, TheObjectModelsFirstControl)
{
    Tableur tableur("12.3");
    LienExcel::sGeneration = LienExcel::kGenerationObjets;
    tableur.Etat({}, true);
    // No UI-scripting client is passed: in this generation the answer must come without one.
    EXPECT_TRUE(LienExcel::EstOccupe(tableur.Cible(), nullptr));
    tableur.Etat({}, false);
    EXPECT_FALSE(LienExcel::EstOccupe(tableur.Cible(), nullptr));
    LienExcel::sGeneration = LienExcel::kGenerationMacros;
}

TEST(RequetesExcelOccupe, TheFirstApplicationMenuItemThroughUIScripting)
{
    Tableur tableur("11.5");
    LienExcel::sGeneration = LienExcel::kGenerationMacros;
    const std::string item = "prcs:Microsoft Excel/mbar:1/mbri:Excel/menE:Excel/menI:1";
    struct Cas {
        std::string elements;
        bool occupe;
    };
    // Only an item that answers false means busy. An item answering true, an item the service does
    // not know and a refused access all count as not busy, even though the last case lists the
    // item as false.
    for (const Cas& c : {Cas{item + "=false\n", true}, Cas{item + "=true\n", false}, Cas{"", false},
                         Cas{"acces=non\n" + item + "=false\n", false}}) {
        // Each case gets its own service, started before the query and declared before the client,
        // so it outlives it.
        evenements_essai::Service service(c.elements);
        service.Demarre();
        UtilSystemEvents util;
        EXPECT_EQ(LienExcel::EstOccupe(tableur.Cible(), &util), c.occupe) << c.elements;
    }
    // Without the client: not busy.
    EXPECT_FALSE(LienExcel::EstOccupe(tableur.Cible(), nullptr));
}

}  // namespace
