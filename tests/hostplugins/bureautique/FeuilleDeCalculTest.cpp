// The text cells of a spreadsheet's ranges as one text.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "hostplugins/bureautique/FeuilleDeCalcul.h"
#include "hostplugins/bureautique/Texte.h"
#include "tests/hostplugins/bureautique/ClasseurEssai.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using essai::EnUtf8;

namespace {

// The bounds go to DonneTexte as they are; the default pair of -1 asks for the whole text. The
// result is UTF-8, so its length in bytes can differ from the model's positions.
std::string TexteDe(const FeuilleDeCalcul& feuille, std::int32_t a = -1, std::int32_t b = -1)
{
    std::u16string s;
    feuille.DonneTexte(s, a, b);
    return EnUtf8(s);
}

// Gives each test a workbook of its own, so cells filled by one test are not seen by the next.
class FeuilleDeCalculTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Checked before the workbook is made. A fatal failure in SetUp makes gtest skip the
        // test's body, so the tests can use monClasseur without testing it.
        ASSERT_SUITE_PRETE();
        monClasseur = std::make_unique<essai::Classeur>();
        ASSERT_TRUE(monClasseur->Pret());
    }
    // Runs after the body's local models are destroyed and before the suite is stopped, so the
    // workbook outlives the sheets read from it and not the suite.
    void TearDown() override { monClasseur.reset(); }

    std::unique_ptr<essai::Classeur> monClasseur;
};

TEST_F(FeuilleDeCalculTest, SeulesLesCellulesDeTexteComptent)
{
    monClasseur->Texte("A1", "Bonjour").Nombre("B1", 42);
    // Of the four cells in A1:B2, B1 holds a number and A2 and B2 are empty, so A1 alone is kept
    // and covers positions 0 to 7.
    FeuilleDeCalcul feuille(monClasseur->Plages("A1:B2"), 0);
    ASSERT_EQ(feuille.Cellules().size(), 1u);
    EXPECT_EQ(feuille.Debut(), 0);
    EXPECT_EQ(feuille.Fin(), 7);
    EXPECT_EQ(TexteDe(feuille), "Bonjour");
    EXPECT_EQ(feuille.Cellules()[0]->Numero(), 0);
}

TEST_F(FeuilleDeCalculTest, LesCellulesSeSuiventSansSeparateur)
{
    // The cells cover 0 to 3 and 3 to 5, so position 3 is both the end of one and the start of the
    // other.
    monClasseur->Texte("A1", "abc").Texte("B1", "de");
    FeuilleDeCalcul feuille(monClasseur->Plages("A1:B1"), 0);
    ASSERT_EQ(feuille.Cellules().size(), 2u);
    EXPECT_EQ(TexteDe(feuille), "abcde");
    EXPECT_EQ(feuille.Cellules()[0]->Fin(), 3);
    EXPECT_EQ(feuille.Cellules()[1]->Debut(), 3);
    // The flag settles the shared position: true takes the cell starting there, false the one
    // ending there.
    EXPECT_EQ(feuille.Trouve(3, true), feuille.Cellules()[1].get());
    EXPECT_EQ(feuille.Trouve(3, false), feuille.Cellules()[0].get());
    // The end is excluded: 1 to 4 takes "bc" from the first cell and "d" from the second.
    EXPECT_EQ(TexteDe(feuille, 1, 4), "bcd");
    // The host cell of a position, found by address as well.
    EXPECT_EQ(
        EnUtf8(uno::Reference<com::sun::star::text::XText>(feuille.DonneCelluleA(3), uno::UNO_QUERY)->getString()),
        "de");
    // Built with start 50 and number 0, neither of which is B1's in the sheet's model, so a match
    // can only come from the host cell.
    Cellule autre(monClasseur->Cellule("B1"), 50, 0);
    EXPECT_EQ(feuille.TrouveCellule(autre), feuille.Cellules()[1].get());
    Cellule absente(monClasseur->Cellule("C9"), 0, 0);
    EXPECT_EQ(feuille.TrouveCellule(absente), nullptr);
    // A range within a cell, none across two.
    ASSERT_TRUE(feuille.DonnePlage(3, 5).is());
    EXPECT_EQ(EnUtf8(feuille.DonnePlage(3, 5)->getString()), "de");
    // Crosses the border at 3. The next range starts inside the second cell but runs past the end
    // of the text, at 5.
    EXPECT_FALSE(feuille.DonnePlage(1, 4).is());
    EXPECT_FALSE(feuille.DonnePlage(4, 9).is());
    EXPECT_TRUE(feuille.DonneCurseurDebutA(4, true).is());
}

TEST_F(FeuilleDeCalculTest, UneCorrectionDecaleLesCellulesSuivantes)
{
    monClasseur->Texte("A1", "chat").Texte("A2", "dort");
    // The text starts at 10 and not at 0: "chat" covers 10 to 14 and "dort" 14 to 18.
    FeuilleDeCalcul feuille(monClasseur->Plages("A1:A2"), 10);
    EXPECT_EQ(feuille.Debut(), 10);
    EXPECT_EQ(feuille.Fin(), 18);
    // The third argument is the new length less the old, here 5 - 4 = 1. It is what moves the
    // second cell from 14 to 15 and the end from 18 to 19.
    EXPECT_TRUE(feuille.Corrige(10, 14, 1, u"chats"));
    EXPECT_EQ(monClasseur->Lis("A1"), "chats");
    EXPECT_EQ(feuille.Cellules()[1]->Debut(), 15);
    EXPECT_EQ(feuille.Fin(), 19);
    EXPECT_EQ(TexteDe(feuille), "chatsdort");
    // A wrong delta is told; a range across two cells changes nothing.
    EXPECT_FALSE(feuille.Corrige(15, 19, 0, u"dorment"));
    // The first cell now covers 10 to 15, so 12 to 17 crosses into the second. The five new
    // characters do fit the delta of 0, so it is the crossing that is refused.
    EXPECT_FALSE(feuille.Corrige(12, 17, 0, u"xxxxx"));
    EXPECT_EQ(monClasseur->Lis("A1"), "chats");
}

TEST_F(FeuilleDeCalculTest, SansCelluleDeTexteLeModeleEstVide)
{
    monClasseur->Nombre("A1", 3);
    // Nine cells and none of text: the model's end is its start, and every lookup answers empty.
    FeuilleDeCalcul feuille(monClasseur->Plages("A1:C3"), 0);
    EXPECT_TRUE(feuille.Cellules().empty());
    EXPECT_EQ(feuille.Fin(), 0);
    EXPECT_FALSE(feuille.DonneCelluleA(0).is());
    EXPECT_FALSE(feuille.DonnePlage(0, 0).is());
    // Even a plain insertion at the start is refused, as there is no cell to receive it.
    EXPECT_FALSE(feuille.Corrige(0, 0, 1, u"x"));
    EXPECT_EQ(TexteDe(feuille), "");
    // Null ranges are accepted and give an empty model that still keeps the start it was given.
    FeuilleDeCalcul rien(nullptr, 4);
    EXPECT_EQ(rien.Debut(), 4);
    EXPECT_EQ(rien.Fin(), 4);
}

// A cell of one paragraph is read by its string and makes its ranges when
// first asked; a cell of two paragraphs is modelled at once, its separator
// read as a line end; a field makes the cell's ranges by its characters.
TEST_F(FeuilleDeCalculTest, UneCelluleSeLitParSaChaineEtSesPlagesViennentEnSuite)
{
    // The line end takes one position, so the second cell has five characters and covers 3 to 8.
    monClasseur->Texte("A1", "abc").Texte("A2", "de\nfg");
    FeuilleDeCalcul feuille(monClasseur->Plages("A1:A2"), 0);
    ASSERT_EQ(feuille.Cellules().size(), 2u);
    EXPECT_EQ(TexteDe(feuille), "abcde\nfg");
    EXPECT_EQ(feuille.Fin(), 8);
    EXPECT_EQ(TexteDe(feuille, 1, 2), "b");
    ASSERT_NE(feuille.Cellules()[1]->TexteCellule(), nullptr);
    EXPECT_EQ(feuille.Cellules()[1]->TexteCellule()->Elements().size(), 2u);
    // For a cell the box is the cell itself: position 1 lies in the first one, which ends at 3.
    EXPECT_EQ(feuille.Cellules()[0]->DonnePosFinBoite(1), 3);
    // Asking for this range is what makes the first cell's model, so the check of its
    // TexteCellule() has to come after it.
    ASSERT_TRUE(feuille.DonnePlage(1, 3).is());
    EXPECT_EQ(EnUtf8(feuille.DonnePlage(1, 3)->getString()), "bc");
    ASSERT_NE(feuille.Cellules()[0]->TexteCellule(), nullptr);
    EXPECT_EQ(feuille.Cellules()[0]->TexteCellule()->Fin(), 3);
    // The second paragraph of A2 starts at 3 + 2 + 1 = 6, after "de" and the line end.
    ASSERT_TRUE(feuille.DonnePlage(6, 8).is());
    EXPECT_EQ(EnUtf8(feuille.DonnePlage(6, 8)->getString()), "fg");
    // Replaces "b" by two characters, once the cell's ranges exist. The cell grows from 3 to 4
    // characters, so the next one starts at 4.
    EXPECT_TRUE(feuille.Corrige(1, 2, 1, u"BB"));
    EXPECT_EQ(monClasseur->Lis("A1"), "aBBc");
    EXPECT_EQ(TexteDe(feuille), "aBBcde\nfg");
    EXPECT_EQ(feuille.Cellules()[1]->Debut(), 4);

    // «voir » and a link shown as «ici»: the text is the cell's string.
    uno::Reference<com::sun::star::lang::XMultiServiceFactory> fabrique(monClasseur->Modele(), uno::UNO_QUERY);
    // A field comes from the document's own factory, not from the global service manager, and has
    // to be inserted before it belongs to a text.
    uno::Reference<com::sun::star::text::XTextContent> lien(fabrique->createInstance("com.sun.star.text.TextField.URL"),
                                                            uno::UNO_QUERY);
    ASSERT_TRUE(lien.is());
    uno::Reference<com::sun::star::beans::XPropertySet>(lien, uno::UNO_QUERY)
        ->setPropertyValue("Representation", uno::Any(rtl::OUString("ici")));
    uno::Reference<com::sun::star::text::XText> b1(monClasseur->Cellule("B1"), uno::UNO_QUERY);
    b1->setString("voir ");
    uno::Reference<com::sun::star::text::XTextCursor> fin = b1->createTextCursor();
    // Moves without selecting, so the cursor is an empty range after "voir " and the field is
    // added there.
    fin->gotoEnd(false);
    b1->insertTextContent(uno::Reference<com::sun::star::text::XTextRange>(fin, uno::UNO_QUERY), lien, false);
    FeuilleDeCalcul avecLien(monClasseur->Plages("B1"), 0);
    ASSERT_EQ(avecLien.Cellules().size(), 1u);
    // Compared with what the host returns rather than with a literal, so the check holds however
    // the host renders the field.
    EXPECT_EQ(TexteDe(avecLien), EnUtf8(b1->getString()));
    // Ends at 4, before the space and the field, so the range lies wholly in the plain text.
    ASSERT_TRUE(avecLien.DonnePlage(0, 4).is());
    EXPECT_EQ(EnUtf8(avecLien.DonnePlage(0, 4)->getString()), "voir");
}

}  // namespace
