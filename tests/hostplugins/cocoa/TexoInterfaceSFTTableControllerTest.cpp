// The table adapter over a fake table: the cells as one text (n + 1
// positions a cell, none for an empty one), masked cells, the live text of
// the cell being edited, selection and replacement through search
// positions, the last selection reused, and tables that end early.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hostplugins/cocoa/TexoInterfaceSFTTableController.h"
#include "tests/hostplugins/cocoa/FauxMiseEnPage.h"

namespace {

// Cells «a», empty, «bc».
struct TroisCellules : ::testing::Test {
    std::shared_ptr<faux::ControleurTable> table = std::make_shared<faux::ControleurTable>();
    TroisCellules()
    {
        table->Ajoute(0, 0, u"a");
        table->Ajoute(0, 1, u"");
        table->Ajoute(1, 0, u"bc");
    }
};

TEST_F(TroisCellules, LesCellulesLuesCommeUnTexte)
{
    TexoInterfaceSFTTableController a(table);
    EXPECT_EQ(a.textLength(), -1);
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 5, t));
    EXPECT_EQ(t, u"a\fbc\f");
    ASSERT_TRUE(a.textRangeFrom(2, 4, t));
    EXPECT_EQ(t, u"bc");
}

TEST_F(TroisCellules, LaPosition2CommenceLaTroisiemeCellule)
{
    TexoInterfaceSFTTableController a(table);
    ASSERT_TRUE(a.selectTextRangeFrom(2, 3));
    ASSERT_NE(table->Active(), nullptr);
    EXPECT_EQ(table->Active()->coord, (CoordonneesCellule{1, 0}));
    EXPECT_EQ(table->Active()->plage, (PlageMiseEnPage{0, 1}));
    EXPECT_TRUE(table->texteActif);
    EXPECT_EQ(table->activations, 1);
    EXPECT_EQ(table->finsEdition, 1);
    // A range running past its cell is cut to it.
    ASSERT_TRUE(a.selectTextRangeFrom(3, 9));
    EXPECT_EQ(table->Active()->plage, (PlageMiseEnPage{1, 1}));
    // Past the last cell: none.
    EXPECT_FALSE(a.selectTextRangeFrom(5, 6));
}

TEST_F(TroisCellules, SelectionDeLaPositionActive)
{
    TexoInterfaceSFTTableController a(table);
    std::int32_t d = -1, f = -1;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 0);
    EXPECT_FALSE(a.ASelectionGardee());
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{1, 0}, PlageMiseEnPage{1, 1},
                                                     &table->lesCellules[2]->stock);
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 4);
    EXPECT_TRUE(a.ASelectionGardee());
    // A position that reaches past its cell is cut to it.
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{0, 0}, PlageMiseEnPage{0, 40}, nullptr);
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 1);
}

TEST_F(TroisCellules, CellulesMasqueesEtCelluleEnEdition)
{
    table->lesCellules[0]->modifiable = false;
    table->Ajoute(2, 0, u"42").texte = false;
    table->lesCellules[3]->classe = true;
    table->Ajoute(3, 0, u"de");
    // The third cell is being edited: its live text is read.
    table->lesCellules[2]->stock.texte = u"b\u0004x";
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{1, 0}, PlageMiseEnPage{0, 0},
                                                     &table->lesCellules[2]->stock);
    TexoInterfaceSFTTableController a(table);
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 11, t));
    EXPECT_EQ(t, u"\f\fb\fx\f\f\f\fde");
    EXPECT_EQ(table->Active()->recherches, 0);
    EXPECT_FALSE(table->Active()->remplace);
    EXPECT_FALSE(table->Active()->valide);
}

TEST_F(TroisCellules, TableQuiFinitTropTotArrete)
{
    table->limite = 1;
    TexoInterfaceSFTTableController a(table);
    std::u16string t;
    EXPECT_FALSE(a.textRangeFrom(0, 5, t));
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(a.EstArrete());
    EXPECT_FALSE(a.selectTextRangeFrom(0, 1));
    EXPECT_FALSE(TexoInterfaceSFTTableController(nullptr).textRangeFrom(0, 0, t));
}

TEST_F(TroisCellules, RemplacementJusteApresLaSelectionReutiliseLaPosition)
{
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{1, 0}, PlageMiseEnPage{1, 1},
                                                     &table->lesCellules[2]->stock);
    TexoInterfaceSFTTableController a(table);
    std::int32_t d = 0, f = 0;
    ASSERT_TRUE(a.selectionStart(d, f));
    ASSERT_TRUE(a.replaceTextRangeFrom(d, f, "é"));
    EXPECT_EQ(table->lesCellules[2]->stock.texte, u"bé");
    EXPECT_EQ(table->Active()->coord, (CoordonneesCellule{1, 0}));
    EXPECT_EQ(table->Active()->plage, (PlageMiseEnPage{1, 1}));
    EXPECT_TRUE(table->Active()->remplace);
    EXPECT_TRUE(table->Active()->valide);
    EXPECT_FALSE(a.ASelectionGardee());
}

TEST_F(TroisCellules, RemplacementAilleursTrouveSaCellule)
{
    TexoInterfaceSFTTableController a(table);
    ASSERT_TRUE(a.replaceTextRangeFrom(0, 1, "xy"));
    EXPECT_EQ(table->lesCellules[0]->stock.texte, u"xy");
    // The same range once the host moved on: the cell is found again.
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{1, 0}, PlageMiseEnPage{0, 1},
                                                     &table->lesCellules[2]->stock);
    std::int32_t d = 0, f = 0;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 3);
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{0, 0}, PlageMiseEnPage{0, 0},
                                                     &table->lesCellules[0]->stock);
    ASSERT_TRUE(a.replaceTextRangeFrom(3, 4, "B"));
    EXPECT_EQ(table->lesCellules[2]->stock.texte, u"Bc");
    // No cell and no active position: nothing.
    table->lesCellules.clear();
    table->active.reset();
    EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "z"));
    // A position without storage replaces nothing.
    table->active = std::make_shared<faux::Position>(CoordonneesCellule{9, 9}, PlageMiseEnPage{0, 1}, nullptr);
    EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "z"));
}

}  // namespace
