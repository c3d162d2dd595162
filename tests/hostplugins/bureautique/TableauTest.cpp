// Tables and their cells over real documents of the suite.
#include <gtest/gtest.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "hostplugins/bureautique/NoteDeBasDePage.h"
#include "hostplugins/bureautique/Tableau.h"
#include "hostplugins/bureautique/Texte.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using essai::EnUtf8;
using essai::Redacteur;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

class TableauTest : public essai::AvecDocument {
protected:
    // The default bounds of -1 ask for the whole text; otherwise `a` and `b` are positions in the
    // model, not offsets in the element.
    std::string TexteDe(Paragraphe& element, std::int32_t a = -1, std::int32_t b = -1)
    {
        std::u16string s;
        element.DonneTexte(s, a, b);
        return EnUtf8(s);
    }
    // Start and end of each cell the model kept, in its order, so that one comparison checks both
    // the positions and which cells are there.
    std::vector<std::pair<int, int>> BornesDe(const Tableau& tableau)
    {
        std::vector<std::pair<int, int>> bornes;
        for (auto& cellule : tableau.Cellules()) bornes.emplace_back(cellule->Debut(), cellule->Fin());
        return bornes;
    }
};

using ListeBornes = std::vector<std::pair<int, int>>;

// Cells touch: the end of one is the start of the next, with no unit between them. From 10, "un"
// takes 10 to 12, "deux" 12 to 16 and "trois" 16 to 21.
TEST_F(TableauTest, LesCellulesDeTexteSeSuiventSansSeparateur)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("avant");
    Reference<text::XTextTable> table = redacteur.Table(2, 2, {"un", "deux", "", "trois"});
    Tableau tableau(uno::Any(table), 10, 0);
    tableau.Lis();
    EXPECT_EQ(tableau.Sorte(), Paragraphe::kSorteTableau);
    // Three pairs for four cells: the empty one has no entry and takes no position.
    EXPECT_EQ(BornesDe(tableau), (ListeBornes{{10, 12}, {12, 16}, {16, 21}}));
    EXPECT_EQ(tableau.Debut(), 10);
    EXPECT_EQ(tableau.Fin(), 21);
    EXPECT_EQ(TexteDe(tableau), "undeuxtrois");
    // The span cuts into two cells: one unit of "un", all of "deux", two of "trois".
    EXPECT_EQ(TexteDe(tableau, 11, 18), "ndeuxtr");
    EXPECT_EQ(TexteDe(tableau, 12, 16), "deux");
    // The run of paragraphs of a cell's text reaches its end: the cell's
    // end is the box's end.
    EXPECT_EQ(tableau.DonnePosFinBoite(13), 16);
    // The first position of a cell already answers with that cell's end.
    EXPECT_EQ(tableau.DonnePosFinBoite(10), 12);
    // Positions are found back in their cells.
    EXPECT_EQ(tableau.DonnePosition(tableau.DonnePlageA(14, true)), 14);
    // 12 is both the end of "un" and the start of "deux"; the trip to the document and back must
    // still give 12.
    EXPECT_EQ(tableau.DonnePosition(tableau.DonnePlageA(12, true)), 12);
    // 16 is shared by "deux" and "trois". With true the later cell is chosen, which the text
    // around the range shows.
    Reference<text::XTextRange> debutTrois = tableau.DonnePlageA(16, true);
    ASSERT_TRUE(debutTrois.is());
    EXPECT_EQ(EnUtf8(debutTrois->getText()->getString()), "trois");
    EXPECT_TRUE(tableau.DonneCurseur(19, true).is());
    tableau.Decale(-10);
    // Each bound moves by the same amount, so the cells still touch.
    EXPECT_EQ(BornesDe(tableau), (ListeBornes{{0, 2}, {2, 6}, {6, 11}}));
}

// A cell holding a number is left out of the model: it takes no position, and its neighbours'
// texts join as if it were not there.
TEST_F(TableauTest, UneCelluleDeValeurEstLaissee)
{
    Redacteur redacteur(monDocument);
    Reference<text::XTextTable> table = redacteur.Table(1, 3, {"un", "", "deux"});
    table->getCellByName(U8("B1"))->setValue(42);
    // Checks that the suite really made B1 a value cell; otherwise the test would prove nothing.
    ASSERT_EQ(table->getCellByName(U8("B1"))->getType(), com::sun::star::table::CellContentType_VALUE);
    Tableau tableau(uno::Any(table), 0, 0);
    tableau.Lis();
    ASSERT_EQ(tableau.Cellules().size(), 2u);
    EXPECT_EQ(TexteDe(tableau), "undeux");
    EXPECT_EQ(tableau.Cellules()[0]->Contenu(), Cellule::kContenuTexte);
}

TEST_F(TableauTest, UneCelluleSeReconnaitParSonAdresse)
{
    Redacteur redacteur(monDocument);
    Reference<text::XTextTable> table = redacteur.Table(1, 2, {"un", "deux"});
    // A writer table's cells give no address: never the same cell.
    Cellule a(table->getCellByName(U8("A1")), 0, 0), autreA(table->getCellByName(U8("A1")), 5, 1),
        b(table->getCellByName(U8("B1")), 2, 2);
    // Both objects wrap A1, yet the comparison is false: without an address, two cells are never
    // taken as equal.
    EXPECT_FALSE(a.MemeCellule(autreA));
    // A cell built on an empty reference must be usable: it compares as different, has empty
    // contents and gives no cursor.
    Cellule sans(Reference<com::sun::star::table::XCell>(), 0, 3);
    EXPECT_FALSE(a.MemeCellule(sans));
    // A spreadsheet's cells do.
    Reference<com::sun::star::frame::XComponentLoader> chargeur(essai::SuiteEssai::Instance().Bureau(), UNO_QUERY);
    uno::Sequence<com::sun::star::beans::PropertyValue> cache(1);
    cache[0].Name = U8("Hidden");
    cache[0].Value <<= true;
    Reference<com::sun::star::sheet::XSpreadsheetDocument> classeur(
        chargeur->loadComponentFromURL(U8("private:factory/scalc"), U8("_blank"), 0, cache), UNO_QUERY);
    // The fixture closes only its own writer document; this spreadsheet is closed further down by
    // the test itself.
    ASSERT_TRUE(classeur.is());
    Reference<com::sun::star::container::XIndexAccess> feuilles(classeur->getSheets(), UNO_QUERY);
    Reference<com::sun::star::table::XCellRange> feuille(feuilles->getByIndex(0), UNO_QUERY);
    // getCellByPosition takes the column, then the row. c1 and c2 come from separate calls for one
    // cell; c3 swaps the two numbers, so mixing up the axes would show.
    Cellule c1(feuille->getCellByPosition(1, 2), 0, 0), c2(feuille->getCellByPosition(1, 2), 0, 0),
        c3(feuille->getCellByPosition(2, 1), 0, 0);
    EXPECT_TRUE(c1.MemeCellule(c2));
    EXPECT_FALSE(c1.MemeCellule(c3));
    // One side with an address and the other without is also a difference.
    EXPECT_FALSE(c1.MemeCellule(a));
    Reference<com::sun::star::util::XCloseable>(classeur, UNO_QUERY)->close(true);
    EXPECT_EQ(sans.Contenu(), Cellule::kContenuVide);
    EXPECT_FALSE(sans.DonneCurseurDebut().is());
    Reference<text::XTextCursor> debut = b.DonneCurseurDebut();
    ASSERT_TRUE(debut.is());
    EXPECT_EQ(EnUtf8(debut->getText()->getString()), "deux");
    // The cell was given start 2 and "deux" has four units, hence 6.
    EXPECT_EQ(b.Fin(), 6);
}

TEST_F(TableauTest, UneNoteDansUneCelluleDecaleLaSuite)
{
    Redacteur redacteur(monDocument);
    Reference<text::XTextTable> table = redacteur.Table(1, 3, {"un", "deux", "trois"});
    // A writer cell is also a text, so the note can be anchored at the end of "deux" through this
    // interface.
    Reference<text::XText> deux(table->getCellByName(U8("B1")), UNO_QUERY);
    Reference<text::XFootnote> note(redacteur.Cree("com.sun.star.text.Footnote"), UNO_QUERY);
    deux->insertTextContent(deux->getEnd(), Reference<text::XTextContent>(note, UNO_QUERY), false);
    Reference<text::XText>(note, UNO_QUERY)->setString(U8("nota"));
    Tableau tableau(uno::Any(table), 10, 0);
    tableau.Lis();
    // Reading the table does not place the note: B1 still has the four units of "deux". The note
    // enters the model with InsereNote().
    ASSERT_EQ(BornesDe(tableau), (ListeBornes{{10, 12}, {12, 16}, {16, 21}}));
    std::int32_t longueur = 0;
    NoteDeBasDePage* creee = nullptr;
    // 16 is the end of "deux" and the start of "trois"; the note must go into the cell that ends
    // there.
    ASSERT_TRUE(tableau.InsereNote(16, note, longueur, &creee));
    // One unit for the separator and four for "nota".
    EXPECT_EQ(longueur, 5);
    ASSERT_NE(creee, nullptr);
    // The separator sits at 16, so the note's own text runs from 17 to 21.
    EXPECT_EQ(creee->Debut(), 17);
    EXPECT_EQ(creee->Fin(), 21);
    ASSERT_EQ(tableau.Notes().size(), 1u);
    EXPECT_EQ(tableau.Notes()[0], creee);
    // The second cell grows by 5 and the third moves by 5; the first, before the note, keeps its
    // bounds.
    EXPECT_EQ(BornesDe(tableau), (ListeBornes{{10, 12}, {12, 21}, {21, 26}}));
    EXPECT_EQ(tableau.Fin(), 26);
    // A separator stands before the note but none after it, since the next cell touches the end of
    // this one.
    EXPECT_EQ(TexteDe(tableau), "undeux\nnotatrois");
    // Inside the cell, the note is a box of its own.
    EXPECT_EQ(tableau.DonnePosFinBoite(18), 21);
    // The cell now ends at 21, but its own paragraph's box still stops at 16, before the note.
    EXPECT_EQ(tableau.DonnePosFinBoite(13), 16);
    // A frame does not go into a table.
    EXPECT_FALSE(tableau.InsereCadre(11, Reference<text::XTextFrame>(), longueur));
}

// A table with only empty cells remains an element, of zero length: "avant" is 0 to 5, the table 6
// to 6, "après" 7 to 12.
TEST_F(TableauTest, UnTableauVideNeDonneRien)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("avant");
    redacteur.Table(2, 2, {});
    redacteur.Texte("après");
    Texte texte(monDocument->getText(), 0);
    ASSERT_EQ(texte.Elements().size(), 3u);
    const Paragraphe& tableau = *texte.Elements()[1];
    EXPECT_EQ(tableau.Debut(), tableau.Fin());
    // The table adds no text but keeps its place between two separators, hence the two line breaks
    // in a row.
    EXPECT_EQ(essai::TexteDe(texte), "avant\n\naprès");
    EXPECT_EQ(texte.DonnePosFinBoite(6), -1);
    // Even an empty table ends the run of paragraphs before it.
    EXPECT_EQ(texte.DonnePosFinBoite(2), 5);
    // No cell was kept, so there is nothing in the document to point at.
    EXPECT_FALSE(texte.Elements()[1]->DonnePlageA(6, true).is());
    // A correction at the empty table changes nothing.
    texte.Corrige(6, 6, 1, u"x");
    EXPECT_EQ(essai::TexteDe(texte), "avant\n\naprès");
}

TEST_F(TableauTest, UnTableauDansUnCadre)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("corps");
    Reference<text::XTextFrame> cadre = redacteur.Cadre("titre");
    Reference<text::XTextTable> table(redacteur.Cree("com.sun.star.text.TextTable"), UNO_QUERY);
    // A text table needs its size before it is inserted; rows come first, then columns.
    table->initialize(1, 2);
    Reference<text::XText> dansCadre = cadre->getText();
    dansCadre->insertTextContent(dansCadre->getEnd(), Reference<text::XTextContent>(table, UNO_QUERY), false);
    Reference<text::XText>(table->getCellByName(U8("A1")), UNO_QUERY)->setString(U8("x"));
    Reference<text::XText>(table->getCellByName(U8("B1")), UNO_QUERY)->setString(U8("yz"));
    auto texte = essai::ModeleCorps(monDocument);
    // The table is inside the frame's text, so the body has two elements only: the paragraph and
    // the frame.
    ASSERT_EQ(texte->Elements().size(), 2u);
    EXPECT_EQ(texte->Elements()[1]->Sorte(), Paragraphe::kSorteCadre);
    const std::string tout = essai::TexteDe(*texte);
    // The cells join without a separator inside the frame too. The search leaves open what else
    // the frame's text holds around them.
    EXPECT_NE(tout.find("xyz"), std::string::npos) << tout;
    EXPECT_EQ(tout.substr(0, 6), "corps\n");
    // The frame's box runs to the end of the text.
    EXPECT_EQ(texte->DonnePosFinBoite(7), -1);
}

}  // namespace
