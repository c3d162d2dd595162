// The spreadsheet's agent reading a sheet of the fake program, in both
// generations: the cells' texts in one flat text and its positions mapped
// back to their items, the used range read in bands of 260 rows starting
// at its first column, blank cells left out, and a busy program not read.

#include "connectors/office/TexteurExcelCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/office/LienExcel.h"
#include "tests/connectors/office/TableurEssai.h"

namespace {

using tableur_essai::CelluleEssai;
using tableur_essai::Tableur;

// Pairs the version the fake program announces with the generation handed to the agent, and runs
// every case of the fixture below on both pairs. A case sets the sheet with Etat, builds the
// agent, and calls SynchronisePositions, which fills Objets and maFinDocument; the position checks
// that follow rely on that reading. Where the two generations differ, in number cells, in the
// macro journal or when the program is busy, the case branches on the generation.
struct Generation {
    const char* version;
    int generation;
};

class TexteurExcelCtrlTest : public ::testing::TestWithParam<Generation> {
protected:
    void SetUp() override { tableur = std::make_unique<Tableur>(GetParam().version); }
    // The static generation is reset here because it would otherwise carry over into the next
    // test.
    void TearDown() override { LienExcel::sGeneration = LienExcel::kGenerationMacros; }
    std::unique_ptr<TexteurExcelCtrl> Agent()
    {
        auto agent = std::make_unique<TexteurExcelCtrl>();
        // The generation comes straight from the parameter, so the agent is told which one to use
        // instead of asking LienExcel.
        agent->Initialise(tableur->Psn(), "Classeur1!Feuil1", GetParam().generation);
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

TEST_P(TexteurExcelCtrlTest, TheCellsTextsMakeOneFlatText)
{
    tableur->Etat({{1, 1, std::string("Le 19ème")}, {2, 2, 42L}, {3, 3, std::string("carnet")}});
    auto agent = Agent();
    EXPECT_EQ(agent->monCodeTexteur, TexteurExcelCtrl::kCodeTexteur);
    agent->SynchronisePositions();
    // Decides the expected items: with macros the number 42 comes back as text and makes a third
    // item, otherwise B2 is left out.
    const bool macros = GetParam().generation == LienExcel::kGenerationMacros;
    // The number is a value only as the add-in's text.
    ASSERT_EQ(agent->Objets().size(), macros ? 3u : 2u);
    const std::int32_t a1 = agent->Objets()[0].maLongueur;
    EXPECT_EQ(a1, 8);
    // With macros 8 + 2 + 6 = 16, otherwise 8 + 6 = 14.
    EXPECT_EQ(agent->maFinDocument, a1 + (macros ? 2 : 0) + 6);
    EXPECT_EQ(Texte(*agent, 0, agent->maFinDocument), macros ? "Le 19ème42carnet" : "Le 19èmecarnet");
    // The last six characters are «carnet», so this is the first position of C3: 10 with macros, 8
    // without.
    const ObjetExcel* c3 = agent->TrouveObjet(agent->maFinDocument - 6);
    ASSERT_NE(c3, nullptr);
    EXPECT_EQ(c3->maRangee, 3u);
    EXPECT_EQ(c3->maColonne, 3);
    EXPECT_EQ(c3->monDebut, agent->maFinDocument - 6);
    if (!macros) {
        // A1's length is C3 at 0.
        EXPECT_EQ(agent->TrouveObjet(a1), c3);
    }
    // An item covers its start up to but not including its end: 7 is still A1, while 8 belongs to
    // the next item.
    EXPECT_EQ(agent->TrouveObjet(a1 - 1), &agent->Objets()[0]);
    // The end of the document and negative positions belong to no item, and the result is null, so
    // callers must test it.
    EXPECT_EQ(agent->TrouveObjet(agent->maFinDocument), nullptr);
    EXPECT_EQ(agent->TrouveObjet(-1), nullptr);
    // Position 2 falls inside A1, whose end is 8.
    EXPECT_EQ(agent->DonnePosFinBoite(2), a1);
    // The end of the document is its own box end, even though TrouveObjet finds no item there.
    EXPECT_EQ(agent->DonnePosFinBoite(agent->maFinDocument), agent->maFinDocument);
    // Across two items.
    EXPECT_EQ(Texte(*agent, a1 - 3, a1 + 2), macros ? "ème42" : "èmeca");
}

TEST_P(TexteurExcelCtrlTest, BlankCellsAreNoItems)
{
    tableur->Etat({{1, 1, std::string("  \t ")}, {1, 2, std::string("  a")}, {2, 1, std::string("")}});
    auto agent = Agent();
    agent->SynchronisePositions();
    ASSERT_EQ(agent->Objets().size(), 1u);
    // Blanks are only tested for, not trimmed: «  a» keeps its two leading spaces and counts 3
    // characters.
    EXPECT_EQ(agent->Objets()[0].maLongueur, 3);
    EXPECT_EQ(agent->Objets()[0].maColonne, 2);
}

TEST_P(TexteurExcelCtrlTest, TheUsedRangeIsReadInBandsOf260Rows)
{
    std::vector<CelluleEssai> cellules;
    // One row more than a band of 260, so a second reading is needed. With the extra cell in E5
    // this makes 262 items.
    for (long r = 1; r <= 261; ++r) cellules.push_back({r, 3, std::string("r") + std::to_string(r)});
    cellules.push_back({5, 5, std::string("e5")});
    tableur->Etat(cellules);
    auto agent = Agent();
    agent->SynchronisePositions();
    ASSERT_EQ(agent->Objets().size(), 262u);
    // Row order within the first band, then the last row.
    EXPECT_EQ(agent->Objets()[0].monTexte, "r1");
    // Items go row by row across the columns: r1 to r5 take indexes 0 to 4, then E5 comes right
    // after C5 and before r6.
    EXPECT_EQ(agent->Objets()[5].monTexte, "e5");
    EXPECT_EQ(agent->Objets()[261].monTexte, "r261");
    EXPECT_EQ(agent->Objets()[261].maRangee, 261u);
    if (GetParam().generation == LienExcel::kGenerationMacros) {
        // Both bands keep the full width C to E, although the last row has text in C only. The
        // columns start at C, the first one used, not at A.
        EXPECT_EQ(tableur->Journal(), "macro DonneValeurs $C$1:$E$260\nmacro DonneValeurs $C$261:$E$261\n");
    }
}

TEST_P(TexteurExcelCtrlTest, ABusyProgramIsNotRead)
{
    // The last argument makes the fake program busy.
    tableur->Etat({{1, 1, std::string("texte")}}, true);
    auto agent = Agent();
    if (GetParam().generation == LienExcel::kGenerationObjets) {
        EXPECT_FALSE(agent->Connecte());
        // A busy program is reported by an exception, not by an empty reading, and no item is left
        // behind.
        EXPECT_THROW(agent->SynchronisePositions(), std::runtime_error);
        EXPECT_TRUE(agent->Objets().empty());
    }
    // Free again: read.
    tableur->Etat({{1, 1, std::string("texte")}}, false);
    // The same agent recovers without a new Initialise: the connection is tried again once the
    // program is free.
    EXPECT_TRUE(agent->Connecte());
    agent->SynchronisePositions();
    EXPECT_EQ(agent->maFinDocument, 5);
}

INSTANTIATE_TEST_SUITE_P(DeuxGenerations, TexteurExcelCtrlTest,
                         ::testing::Values(Generation{"14.2", LienExcel::kGenerationObjets},
                                           Generation{"11.5", LienExcel::kGenerationMacros}),
                         [](const ::testing::TestParamInfo<Generation>& i) {
                             return i.param.generation == LienExcel::kGenerationObjets ? "ModeleObjets" : "Macros";
                         });

}  // namespace
