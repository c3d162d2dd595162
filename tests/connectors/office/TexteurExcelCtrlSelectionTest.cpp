// The spreadsheet's agent reading the program's selection: a selection of
// text reads that range only, one of several areas shows its alert and
// reads nothing, one outside the used range narrows to one cell and, that
// cell blank, the whole sheet is read; a range that gave text is read
// again at the next reading.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/text/ServiceAlertes.h"
#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/AlertesVues.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::AlertesVues;
using tableur_essai::CelluleEssai;
using tableur_essai::Tableur;

class SelectionExcel : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { tableur = std::make_unique<Tableur>(GetParam()); }
    void TearDown() override { LienExcel::sGeneration = LienExcel::kGenerationMacros; }
    void Etat(const std::vector<std::string>& selection)
    {
        tableur->Etat({{1, 1, std::string("un")}, {2, 2, std::string("deux")}, {3, 3, std::string("trois")}}, false,
                      "Classeur1", "Feuil1", selection);
    }
    std::unique_ptr<TexteurExcelCtrl> Agent()
    {
        auto agent = std::make_unique<TexteurExcelCtrl>();
        agent->Initialise(tableur->Psn(), "Classeur1!Feuil1", LienExcel::GenerationDe(tableur->Psn()));
        return agent;
    }
    static std::string Textes(const TexteurExcelCtrl& agent)
    {
        std::string t;
        for (const ObjetExcel& o : agent.Objets()) t += o.monTexte + ";";
        return t;
    }
    std::unique_ptr<Tableur> tableur;
    AlertesVues alertes;
};

TEST_P(SelectionExcel, ASelectionOfTextReadsThatRangeOnly)
{
    Etat({"B2:C3"});
    auto agent = Agent();
    agent->SynchronisePositions();
    EXPECT_EQ(Textes(*agent), "deux;trois;");
    EXPECT_EQ(agent->DonneMode(), TexteurExcelCtrl::kModeSelection);
    EXPECT_EQ(agent->maFinDocument, 9);
}

TEST_P(SelectionExcel, SeveralAreasShowTheAlertAndReadNothing)
{
    Etat({"A1", "C3"});
    auto agent = Agent();
    agent->SynchronisePositions();
    EXPECT_TRUE(agent->Objets().empty());
    EXPECT_EQ(alertes.vues, std::vector<std::string>{"Impossible de corriger des sections disjointes. / Veuillez "
                                                     "sélectionner une section rectangulaire."});
}

TEST_P(SelectionExcel, ASelectionOutsideTheUsedRangeNarrowsToOneBlankCellThenTheWholeSheet)
{
    Etat({"E5:F6"});
    auto agent = Agent();
    agent->SynchronisePositions();
    EXPECT_EQ(Textes(*agent), "un;deux;trois;");
    EXPECT_EQ(agent->DonneMode(), TexteurExcelCtrl::kModeFeuille);
    if (LienExcel::sGeneration == LienExcel::kGenerationMacros) {
        const std::string journal = tableur->Journal();
        EXPECT_NE(journal.find("macro DonneValeurs $E$5\n"), std::string::npos) << journal;
    }
}

TEST_P(SelectionExcel, ARangeThatGaveTextIsReadAgain)
{
    Etat({"B2"});
    auto agent = Agent();
    agent->SynchronisePositions();
    EXPECT_EQ(Textes(*agent), "deux;");
    // Another selection: the agent stays on the cells it started with.
    Etat({"A1:C3"});
    agent->LisFeuille();
    EXPECT_EQ(Textes(*agent), "deux;");
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, SelectionExcel, ::testing::Values("14.2", "11.5"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param) == "14.2" ? "ModeleObjets" : "Macros";
                         });

}  // namespace
