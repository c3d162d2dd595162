// The spreadsheet texteur over a sheet of the suite in a (headless)
// window: what the selection names, the positions of the selection, the
// corrections and replacements written into the cells.
#include <gtest/gtest.h>

#include <fstream>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "hostplugins/bureautique/TexteurOpenOffice2_Calc.h"
#include "tests/hostplugins/bureautique/ClasseurEssai.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
using essai::EnUtf8;
using essai::U8;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

// Fixture that gives each test its own workbook, open in the suite. The tests fill and select
// cells first, then build a texteur, call InitPourCorrecteur and check the text it reads. That
// text is the chosen text cells joined with no separator, so each position checked below is the
// sum of the lengths of the cells before it, plus an offset inside the cell.
class TexteurCalcTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_SUITE_PRETE();
        monClasseur = std::make_unique<essai::Classeur>();
        // A fatal failure here keeps the test's body from running, so the tests use monClasseur
        // without checking it.
        ASSERT_TRUE(monClasseur->Pret());
    }
    // A test's texteurs are its local variables, already destroyed when the workbook is released
    // here.
    void TearDown() override { monClasseur.reset(); }

    std::unique_ptr<TexteurOpenOffice2_Calc> Nouveau(std::int32_t classe = 9)
    {
        return std::make_unique<TexteurOpenOffice2_Calc>(essai::SuiteEssai::Instance().Contexte(), classe);
    }
    // Reads a block as UTF-8. The tests rely on the default bounds -1, -1 to get the whole text. A
    // null block becomes "(mort)", which keeps a dead texteur distinct from an empty text, "".
    std::string Bloc(TexteurOpenOffice2_Calc& texteur, std::int32_t a = -1, std::int32_t b = -1)
    {
        UniChar* bloc = texteur.DonneBloc(a, b);
        if (bloc == nullptr) return "(mort)";
        // The copy stops at the block's terminating zero and must come before LibereTampon, which
        // takes the buffer back.
        std::u16string s(reinterpret_cast<const char16_t*>(bloc));
        texteur.LibereTampon(bloc);
        return EnUtf8(s);
    }
    // The address of the selection's first cell, as "C1R0".
    std::string CelluleSelectionnee()
    {
        Reference<com::sun::star::view::XSelectionSupplier> fournisseur(monClasseur->Modele()->getCurrentController(),
                                                                        UNO_QUERY);
        Reference<com::sun::star::sheet::XCellAddressable> cellule(fournisseur->getSelection(), UNO_QUERY);
        // A selection that isn't a single cell has no cell address and gives "". Columns and rows
        // count from 0, so B1 reads "C1R0".
        if (!cellule.is()) return "";
        const auto a = cellule->getCellAddress();
        return "C" + std::to_string(a.Column) + "R" + std::to_string(a.Row);
    }

    std::unique_ptr<essai::Classeur> monClasseur;
};

TEST_F(TexteurCalcTest, LesCellulesDeTexteDeLaFeuilleSeSuivent)
{
    // Two text cells of 7 and 8 units, a number and a formula.
    monClasseur->Texte("B2", "Bonjour").Texte("C4", "le monde").Nombre("A1", 42);
    // The formula's result is a number, so D1 must stay out of the text like A1.
    monClasseur->Cellule("D1")->setFormula(U8("=1+2"));
    monClasseur->Selectionne("E9");
    auto texteur = Nouveau();
    EXPECT_FALSE(texteur->EstMort());
    EXPECT_EQ(texteur->monErreur, 0);
    // The box spans B2 to C4 only, columns 1 to 2 and rows 1 to 3 counted from 0. Counting A1 or
    // D1 would stretch it to row 0 and to column 0 or 3.
    const auto& englobante = texteur->PlageEnglobante();
    EXPECT_EQ(englobante.StartColumn, 1);
    EXPECT_EQ(englobante.StartRow, 1);
    EXPECT_EQ(englobante.EndColumn, 2);
    EXPECT_EQ(englobante.EndRow, 3);
    texteur->InitPourCorrecteur();
    ASSERT_NE(texteur->Modele(), nullptr);
    EXPECT_EQ(texteur->maFinDoc, 15);
    EXPECT_EQ(Bloc(*texteur, 0, 15), "Bonjourle monde");
    EXPECT_EQ(texteur->DonnePosFinBoite(0), 7);
    // Position 7 is both the end of "Bonjour" and the start of "le monde". It answers the next
    // end, 15, so a caller going from end to end moves forward.
    EXPECT_EQ(texteur->DonnePosFinBoite(7), 15);
    EXPECT_EQ(texteur->DonnePosFinBoite(9), 15);
    EXPECT_FALSE(texteur->PermetsRetourDeCharriot());
    EXPECT_EQ(texteur->TailleBlocDeTexte(), 16384);
    EXPECT_FALSE(texteur->DocEstMort());
}

TEST_F(TexteurCalcTest, UneFeuilleSansTexteDonneUnTexteVide)
{
    monClasseur->Nombre("A1", 1).Nombre("B2", 2);
    monClasseur->Selectionne("A1:C3");
    auto texteur = Nouveau();
    EXPECT_FALSE(texteur->EstMort());
    texteur->InitPourCorrecteur();
    EXPECT_EQ(texteur->maFinDoc, 0);
    EXPECT_EQ(Bloc(*texteur), "");
    // With no text cell there is no box end to give, hence -1.
    EXPECT_EQ(texteur->DonnePosFinBoite(0), -1);
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 0);
}

TEST_F(TexteurCalcTest, LaSelectionDecideCeQuiEstLu)
{
    // The expected order goes down column A, then down column B: A1, A2, B1, B2.
    monClasseur->Texte("A1", "un").Texte("A2", "deux").Texte("B1", "trois").Texte("B2", "quatre");
    const struct {
        const char* selection;
        const char* texte;
    } cas[] = {
        {"C5", "undeuxtroisquatre"},  // one empty cell: every text cell of the sheet, in the suite's order
        {"A2", "deux"},               // one cell with text: that cell
        {"A1:A2", "undeux"},          // one range
        {"B1:D9", "troisquatre"},     // a range beyond the text cells
    };
    for (auto& c : cas) {
        monClasseur->Selectionne(c.selection);
        // A new texteur for each case, so that no model read for the previous selection is reused.
        auto texteur = Nouveau();
        texteur->InitPourCorrecteur();
        EXPECT_EQ(Bloc(*texteur), c.texte) << c.selection;
        EXPECT_FALSE(texteur->EstMort()) << c.selection;
    }
    // Several ranges.
    monClasseur->SelectionnePlusieurs("A1", "B2");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    // A2 and B1 lie between the two selected cells but aren't read: 2 units of "un" and 6 of
    // "quatre" make the end at 8.
    EXPECT_EQ(Bloc(*texteur), "unquatre");
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 8);
}

TEST_F(TexteurCalcTest, LesPositionsDeLaSelection)
{
    // The cells cover 0 to 2, 2 to 6 and 6 to 11. The selected D4 is empty, so the whole sheet is
    // read and later selections are placed in that text.
    monClasseur->Texte("A1", "un").Texte("B1", "deux").Texte("C1", "trois");
    monClasseur->Selectionne("D4");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    ASSERT_EQ(Bloc(*texteur), "undeuxtrois");
    // One range read like several: its first cell's start, its last
    // cell's end.
    monClasseur->Selectionne("B1:C1");
    ASSERT_TRUE(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->monDebutSelection, 2);
    EXPECT_EQ(texteur->maFinSelection, 11);
    monClasseur->Selectionne("B1");
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->monDebutSelection, 2);
    EXPECT_EQ(texteur->maFinSelection, 6);
    // Outside the text cells: nothing.
    monClasseur->Selectionne("F9");
    texteur->SynchronisePositions();
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 0);
    // A range inside the second cell selects that whole cell.
    texteur->SelectionneIntervalle(3, 4);
    EXPECT_EQ(CelluleSelectionnee(), "C1R0");
}

TEST_F(TexteurCalcTest, CorrectionsEtRemplacementsVontDansLesCellules)
{
    monClasseur->Texte("A1", "Le chat").Texte("A2", "dort");
    monClasseur->Selectionne("A1:A2");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    ASSERT_EQ(Bloc(*texteur), "Le chatdort");
    EXPECT_TRUE(texteur->PeutCorriger(3, 7, u"chat"));
    EXPECT_FALSE(texteur->PeutCorriger(3, 7, u"chien"));
    // The text does hold "atdo" from 5 to 9, but the range crosses the end of A1 at 7, and a
    // correction must fit in one cell.
    EXPECT_FALSE(texteur->PeutCorriger(5, 9, u"atdo"));
    const FeuilleDeCalcul* modele = texteur->Modele();
    // The third argument is the change in length: "chaton" has 6 units and "chat" 4, so 2. The
    // text's end goes from 11 to 13.
    texteur->CorrigeDansTexteur(3, 7, 2, u"chaton", 0);
    EXPECT_EQ(monClasseur->Lis("A1"), "Le chaton");
    texteur->SynchronisePositions();
    // Its own correction is not read again; the user's change is.
    EXPECT_EQ(texteur->Modele(), modele);
    EXPECT_EQ(texteur->maFinDoc, 13);
    EXPECT_EQ(Bloc(*texteur), "Le chatondort");
    monClasseur->Texte("A2", "dort bien");
    texteur->SynchronisePositions();
    // " bien" adds 5 units to the 13.
    EXPECT_EQ(texteur->maFinDoc, 18);
    EXPECT_EQ(Bloc(*texteur), "Le chatondort bien");
    // A dictionary replacement overwrites the selection's first cell.
    monClasseur->Selectionne("A2:A3");
    texteur->RemplaceMot(u"sommeille");
    // The whole content of A2 is replaced, not a word inside it.
    EXPECT_EQ(monClasseur->Lis("A2"), "sommeille");
    texteur->SelectionneApresRemplace(4);
    EXPECT_EQ(CelluleSelectionnee(), "C0R1");
}

TEST_F(TexteurCalcTest, DixNeuviemeDevient19eDansLaFeuilleEnregistree)
{
    std::ifstream exemple(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
    std::string phrase;
    ASSERT_TRUE(std::getline(exemple, phrase));
    monClasseur->Texte("A1", phrase).Nombre("B1", 42);
    monClasseur->Selectionne("C3");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    // A1 is the only text cell, so positions in the text are positions in the sample's first line.
    // "19ème" must stand there from 57 to 62, its è counting as one unit.
    ASSERT_TRUE(texteur->PeutCorriger(57, 62, u"19ème"));
    texteur->CorrigeDansTexteur(57, 62, -2, u"19e", 0);
    EXPECT_NE(monClasseur->Lis("A1").find("son 19e carnet"), std::string::npos);
    const std::string fichier = essai::SuiteEssai::Instance().Dossier() + "/calc-19e.ods";
    uno::Sequence<com::sun::star::beans::PropertyValue> filtre(1);
    filtre[0].Name = U8("FilterName");
    filtre[0].Value <<= U8("calc8");
    Reference<com::sun::star::frame::XStorable>(monClasseur->Modele(), UNO_QUERY)
        ->storeToURL(U8("file://" + fichier), filtre);
    // The suite's text dump reads writer files only: the saved sheet is
    // read back by the suite as CSV.
    const std::string dossier = essai::SuiteEssai::Instance().Dossier();
    // The second suite process gets its own user profile: with the profile of a running instance,
    // it would hand its request over to that instance. Its output is discarded, so a failed
    // conversion shows only in the search below.
    essai::Sortie(std::string(ELVORIN_PROGRAMME_BUREAUTIQUE) +
                  "/soffice --headless --norestore -env:UserInstallation=file://" + dossier +
                  "/lecture --convert-to csv --outdir " + dossier + " " + fichier + " >/dev/null 2>&1");
    const std::string lu = essai::Sortie("cat " + dossier + "/calc-19e.csv");
    EXPECT_NE(lu.find("son 19e carnet"), std::string::npos) << lu.substr(0, 300);
    // An empty reading would pass this check too; the one before it proves that the sheet was
    // really read back.
    EXPECT_EQ(lu.find("19ème"), std::string::npos);
}

TEST_F(TexteurCalcTest, SansClasseurLeTexteurEstMort)
{
    // A writer document in front: no spreadsheet.
    Reference<com::sun::star::text::XTextDocument> texte = essai::SuiteEssai::Instance().NouveauDocument(false);
    // The fixture's workbook is still open, so the writer document's frame is made the active one
    // before the texteur looks for its document.
    Reference<com::sun::star::frame::XModel>(texte, UNO_QUERY)->getCurrentController()->getFrame()->activate();
    auto texteur = Nouveau();
    EXPECT_TRUE(texteur->EstMort());
    EXPECT_EQ(texteur->monErreur, 3);
    EXPECT_TRUE(texteur->DocEstMort());
    EXPECT_EQ(Bloc(*texteur), "(mort)");
    EXPECT_FALSE(texteur->SynchronisePositions());
    EXPECT_EQ(texteur->maFinDoc, 0);
    // On a dead texteur the calls raise nothing: no model is made and corrections are refused.
    texteur->InitPourCorrecteur();
    EXPECT_EQ(texteur->Modele(), nullptr);
    EXPECT_FALSE(texteur->PeutCorriger(0, 1, u"x"));
    essai::Ferme(texte);
    // An empty context.
    TexteurOpenOffice2_Calc vide(Reference<uno::XComponentContext>(), 9);
    EXPECT_TRUE(vide.EstMort());
    EXPECT_EQ(vide.monErreur, 3);
}

TEST_F(TexteurCalcTest, TroisPlagesSepareesSeLisentALaSuite)
{
    // B2 lies among the selected cells without being selected, so "non" must not be read.
    monClasseur->Texte("A1", "un").Texte("C3", "deux").Texte("E5", "trois").Texte("B2", "non");
    Reference<com::sun::star::sheet::XSheetCellRangeContainer> plages(monClasseur->Plages("A1", "C3"), UNO_QUERY);
    // The third range is added to the container by hand, and false keeps it from being merged with
    // the others.
    plages->addRangeAddress(Reference<com::sun::star::sheet::XCellRangeAddressable>(
                                monClasseur->Feuille()->getCellRangeByName(U8("E5")), UNO_QUERY)
                                ->getRangeAddress(),
                            false);
    Reference<com::sun::star::view::XSelectionSupplier>(monClasseur->Modele()->getCurrentController(), UNO_QUERY)
        ->select(uno::Any(plages));
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    EXPECT_FALSE(texteur->EstMort());
    EXPECT_EQ(Bloc(*texteur), "undeuxtrois");
    EXPECT_EQ(texteur->monDebutSelection, 0);
    EXPECT_EQ(texteur->maFinSelection, 11);
    // Position 3 is inside "deux", which starts at 2 and ends at 6.
    EXPECT_EQ(texteur->DonnePosFinBoite(3), 6);
}

TEST_F(TexteurCalcTest, UnLienRompuNeTientPlusRien)
{
    monClasseur->Texte("A1", "un");
    auto texteur = Nouveau();
    texteur->InitPourCorrecteur();
    // The workbook is still open: breaking the link is enough to drop the model and make the
    // document count as dead.
    texteur->RompsLienTexteur();
    EXPECT_TRUE(texteur->DocEstMort());
    EXPECT_EQ(texteur->Modele(), nullptr);
    EXPECT_FALSE(texteur->SynchronisePositions());
}

}  // namespace
