// Tests of the small views of the guides window: the results table and the
// favourites' undo manager.

#include "guides/window/RechercheTableView.h"
#include "guides/window/UndoManagerFavoris.h"

#include <gtest/gtest.h>

#include "platform/ui/Vue.h"

namespace {

TEST(UndoManagerFavoris, AnnulerSeulementSurLaDerniereLigne)
{
    plat::ui::VueTable table(plat::ui::Rect{0, 0, 200, 200});
    // Three rows, numbered 0 to 2, so row 2 is the last line, the only one where undoing is
    // allowed.
    table.MetsSource([] { return 3L; }, [](long l, int) { return "favori " + std::to_string(l); });
    table.Recharge();
    UndoManagerFavoris annulations(&table);
    EXPECT_FALSE(annulations.canUndo());
    // The recorded action is empty: undoing needs both an action on the stack and the last row
    // selected.
    annulations.EnregistreAction(&table, [](plat::GestionnaireAnnulations&) {});
    table.SelectionneLigne(2);
    EXPECT_TRUE(annulations.canUndo());
    EXPECT_FALSE(annulations.canRedo());
    table.SelectionneLigne(1);
    EXPECT_FALSE(annulations.canUndo());
    table.DeselectionneTout();
    EXPECT_FALSE(annulations.canUndo());
    table.SelectionneLigne(2);
    ASSERT_TRUE(annulations.Annule());
    // The last row is still selected, but the only action has been used up.
    EXPECT_FALSE(annulations.canUndo());
    // Without a table there is no selection to look at, and the answer is simply no.
    UndoManagerFavoris sansTable(nullptr);
    EXPECT_FALSE(sansTable.canUndo());
}

TEST(RechercheTableView, MainSurLesLignesEtFondClair)
{
    RechercheTableView table(plat::ui::Rect{0, 0, 200, 100});
    // The table is 200 wide and has no source here: a point inside it gets the hand, one at x =
    // 250 does not.
    EXPECT_EQ(table.Curseur({10, 10}), plat::ui::Vue::kCurseurMain);
    EXPECT_NE(table.Curseur({250, 10}), plat::ui::Vue::kCurseurMain);
    CelluleTable cellule;
    cellule.styleFond = CelluleTable::StyleFond::Abaisse;
    // The call changes the cell it receives: the lowered style is reset to normal and the flag
    // set, and no highlight colour is returned.
    EXPECT_FALSE(table._highlightColorForCell(cellule).has_value());
    EXPECT_TRUE(cellule.aUnStyleDeFond);
    EXPECT_EQ(cellule.styleFond, CelluleTable::StyleFond::Normal);
}

}  // namespace
