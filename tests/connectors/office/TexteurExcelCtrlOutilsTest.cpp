// The spreadsheet's agent for the tools: the first cell of the program's
// selection as the current item (none for a blank cell or no selection),
// its text and a word replaced in it, and the corrector's and the tools'
// positions kept apart across the switches.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "connectors/office/LienExcel.h"
#include "connectors/office/TexteurExcelCtrl.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::Tableur;

// Drives the agent against a fake spreadsheet twice, once per version string, so both ways of
// talking to the program must give the same positions and texts. Etat fills A1 with «un», B2 with
// «le 19ème» and C3 with spaces, and sets the selection; Agent then ties a new agent to that
// program. Each case calls Etat first, then one of the InitPour calls, since these read the
// selection just set. The ReprendsPour calls come after and switch an agent already started
// between its two sets of positions.
class OutilsExcel : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { tableur = std::make_unique<Tableur>(GetParam()); }
    // The generation is a static member that outlives the fixture, so it is put back to the macros
    // value or the next test would start with this one's.
    void TearDown() override { LienExcel::sGeneration = LienExcel::kGenerationMacros; }
    void Etat(const std::vector<std::string>& selection)
    {
        tableur->Etat({{1, 1, std::string("un")}, {2, 2, std::string("le 19ème")}, {3, 3, std::string("  ")}}, false,
                      "Classeur1", "Feuil1", selection);
    }
    std::unique_ptr<TexteurExcelCtrl> Agent()
    {
        auto agent = std::make_unique<TexteurExcelCtrl>();
        agent->Initialise(tableur->Psn(), "Classeur1!Feuil1", LienExcel::GenerationDe(tableur->Psn()));
        return agent;
    }
    static std::string Texte(TexteurExcelCtrl& agent, std::int32_t debut, std::int32_t fin)
    {
        UniChaine t;
        agent.DonneTexteSelectionnay(debut, fin, t);
        return t.PreteCString(UniChaine::kCodageUTF8);
    }
    std::unique_ptr<Tableur> tableur;
};

TEST_P(OutilsExcel, TheSelectionsFirstCellIsTheCurrentItem)
{
    Etat({"B2:C3"});
    auto agent = Agent();
    agent->InitPourOutils();
    EXPECT_FALSE(agent->EstModeCorrecteur());
    ASSERT_NE(agent->DonneObjetCourant(), nullptr);
    EXPECT_EQ(agent->DonneObjetCourant()->maRangee, 2u);
    // Positions count characters, not bytes: «le 19ème» is 8 characters, though its è takes two
    // bytes in UTF-8.
    EXPECT_EQ(agent->maFinDocument, 8);
    EXPECT_EQ(agent->monDebutSelection, 0);
    EXPECT_EQ(agent->maFinSelection, 8);
    EXPECT_EQ(Texte(*agent, 0, 8), "le 19ème");
    EXPECT_EQ(Texte(*agent, 0, 2), "le");
    // A word replaced in it.
    agent->SelectionneIntervalle(3, 8, -1);
    agent->RemplaceMot(UniChaine("19e", UniChaine::kCodageUTF8));
    // Only the selected 3 to 8, «19ème», is replaced, yet the whole cell text is written back.
    // Five characters become three, so the end goes from 8 to 6.
    EXPECT_NE(tableur->Journal().find("setd $B$2 le 19e\n"), std::string::npos);
    EXPECT_EQ(agent->maFinDocument, 6);
}

TEST_P(OutilsExcel, ABlankCellOrNoSelectionGivesNoCurrentItem)
{
    // Three ways to have no item: a cell holding only spaces, a cell that was never filled, and an
    // empty selection.
    for (const std::vector<std::string>& selection :
         {std::vector<std::string>{"C3"}, std::vector<std::string>{"E5"}, std::vector<std::string>{}}) {
        Etat(selection);
        auto agent = Agent();
        agent->InitPourOutils();
        EXPECT_EQ(agent->DonneObjetCourant(), nullptr) << selection.size();
        EXPECT_EQ(agent->maFinDocument, 0);
        EXPECT_EQ(Texte(*agent, 0, 5), "");
    }
}

TEST_P(OutilsExcel, ThePositionsOfEachModeAreKept)
{
    // The corrector on the selection A1:B2: «un» then «le 19ème».
    Etat({"A1:B2"});
    auto agent = Agent();
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // In corrector mode the items follow one another with no separator: «un» is 0 to 2 and «le
    // 19ème» 2 to 10.
    EXPECT_EQ(agent->maFinDocument, 2 + 8);
    agent->SelectionneIntervalle(5, 7, -1);
    ASSERT_NE(agent->DonneObjetCourant(), nullptr) << "the tools work on a copy of the item selected";
    agent->ReprendsPourOutils();
    // Tools' positions are relative to the item. B2 starts at 2 in the flat text, so 5 to 7
    // becomes 3 to 5.
    EXPECT_EQ(agent->monDebutSelection, 3);
    EXPECT_EQ(agent->maFinSelection, 5);
    EXPECT_EQ(agent->maFinDocument, 5);
    agent->ReprendsPourCorrecteur();
    // Switching back gives the flat positions again, 5 to 7 out of 10.
    EXPECT_EQ(agent->monDebutSelection, 5);
    EXPECT_EQ(agent->maFinSelection, 7);
    EXPECT_EQ(agent->maFinDocument, 10);
    // Already in that mode: nothing moves.
    agent->ReprendsPourCorrecteur();
    EXPECT_EQ(agent->monDebutSelection, 5);
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, OutilsExcel, ::testing::Values("14.2", "11.5"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             // A parameter's test name may not contain a dot, so the version
                             // string can't serve as the name itself.
                             return std::string(i.param) == "14.2" ? "ModeleObjets" : "Macros";
                         });

}  // namespace
