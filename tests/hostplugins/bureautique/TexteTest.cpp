// The text model of a writer text over real documents of the suite.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "hostplugins/bureautique/CadreTexte.h"
#include "hostplugins/bureautique/NoteDeBasDePage.h"
#include "hostplugins/bureautique/Tableau.h"
#include "tests/hostplugins/bureautique/DocumentsEssai.h"
#include "tests/hostplugins/bureautique/SuiteEssai.h"

namespace uno = com::sun::star::uno;
namespace text = com::sun::star::text;
using essai::EnU16;
using essai::EnUtf8;
using essai::Redacteur;
using essai::TexteDe;
using uno::Reference;
using uno::UNO_QUERY;

namespace {

class TexteTest : public essai::AvecDocument {
protected:
    // Start and end of each top-level element; a note inside a table cell, for example, does not
    // appear here.
    std::vector<std::pair<int, int>> BornesDe(const Texte& texte)
    {
        std::vector<std::pair<int, int>> bornes;
        for (auto& element : texte.Elements()) bornes.emplace_back(element->Debut(), element->Fin());
        return bornes;
    }
    // The kinds as numbers: in these tests 0 is a paragraph, 1 a table, 2 a note and 3 a frame.
    std::vector<int> Sortes(const Texte& texte)
    {
        std::vector<int> sortes;
        for (auto& element : texte.Elements()) sortes.push_back(element->Sorte());
        return sortes;
    }
};

using ListeBornes = std::vector<std::pair<int, int>>;

// Unlike cells, elements of a text are one unit apart: "Bonjour" ends at 7, the separator takes
// that place, and "le monde" runs from 8 to 16.
TEST_F(TexteTest, DeuxParagraphesSeSuiventApresUnSeparateur)
{
    Redacteur(monDocument).Paragraphe("Bonjour").Paragraphe("le monde");
    Texte texte(monDocument->getText(), 0);
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{0, 7}, {8, 16}}));
    EXPECT_EQ(texte.Debut(), 0);
    EXPECT_EQ(texte.Fin(), 16);
    std::u16string tout;
    texte.DonneTexte(tout, -1, -1);
    EXPECT_EQ(tout, u"Bonjour\nle monde");
    // 7 + 1 + 8 units: for a text starting at 0, the length of its string is its end position.
    EXPECT_EQ(tout.size(), 16u);
    EXPECT_EQ(TexteDe(texte, 3, 10), "jour\nle");
    // A boundary belongs to the later element as a start, to the earlier
    // as an end.
    EXPECT_EQ(texte.Trouve(7, true), texte.Elements()[1].get());
    // With false, 7 is still the end of "Bonjour"; the next paragraph only starts at 8.
    EXPECT_EQ(texte.Trouve(7, false), texte.Elements()[0].get());
    // Beyond the end: the last element, and no range.
    EXPECT_EQ(texte.Trouve(40, true), texte.Elements()[1].get());
    // Trouve() falls back on the last element, but DonnePlageA() must refuse: 17 is one past the
    // end.
    EXPECT_FALSE(texte.DonnePlageA(17, true).is());
    EXPECT_FALSE(texte.DonnePlageA(-1, true).is());
    Reference<text::XTextRange> plage = texte.DonnePlageA(11, true);
    ASSERT_TRUE(plage.is());
    // Model to document and back must give the same position; 11 is the third unit after the
    // second paragraph's start.
    EXPECT_EQ(texte.DonnePosition(plage), 11);
    // A span of the model is that span of the document.
    Reference<text::XTextCursor> curseur = texte.DonnePlage(3, 10);
    ASSERT_TRUE(curseur.is());
    EXPECT_EQ(EnUtf8(curseur->getString()), "jour\nle");
    Reference<text::XTextCursor> selection = texte.DonneCurseurPourSelection(8, 10);
    ASSERT_TRUE(selection.is());
    EXPECT_EQ(EnUtf8(selection->getString()), "le");
}

TEST_F(TexteTest, LePlanNeSEcritQueSousLeJournal)
{
    Redacteur(monDocument).Paragraphe("Bonjour").Paragraphe("le monde");
    Texte texte(monDocument->getText(), 0);
    // Removed first, so that a value set by whoever runs the tests cannot change the result.
    unsetenv("ELVORIN_JOURNAL_BUREAUTIQUE");
    testing::internal::CaptureStderr();
    texte.Affiche(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The same model was silent a moment ago: the variable has to be read at each call and not
    // remembered from the first.
    setenv("ELVORIN_JOURNAL_BUREAUTIQUE", "1", 1);
    testing::internal::CaptureStderr();
    texte.Affiche(0);
    const std::string plan = testing::internal::GetCapturedStderr();
    // Removed before the comparison, so the following tests run without the journal even if this
    // one fails.
    unsetenv("ELVORIN_JOURNAL_BUREAUTIQUE");
    EXPECT_EQ(plan,
              "Texte : debut = 0 : fin = 16\n"
              "-Paragraphe (0) : debut = 0 : fin = 7\n"
              "--Portion : debut = 0 : fin = 7 : type = 0 :  [ Bonjour ]\n"
              "-Paragraphe (1) : debut = 8 : fin = 16\n"
              "--Portion : debut = 8 : fin = 16 : type = 0 :  [ le monde ]\n");
}

// The empty paragraph starts and ends at 3. With its separator it pushes "deux" to 4, so it can
// still be told apart from its neighbours.
TEST_F(TexteTest, UnParagrapheVidePrendUnePosition)
{
    Redacteur(monDocument).Paragraphe("un").Paragraphe().Paragraphe("deux");
    Texte texte(monDocument->getText(), 0);
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{0, 2}, {3, 3}, {4, 8}}));
    EXPECT_EQ(TexteDe(texte), "un\n\ndeux");
}

// The start position is added to each bound: "abc" from 100 to 103, then "de" from 104 to 106.
TEST_F(TexteTest, UnTexteCommenceALaPositionDonnee)
{
    Redacteur(monDocument).Paragraphe("abc").Paragraphe("de");
    Texte texte(monDocument->getText(), 100);
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{100, 103}, {104, 106}}));
    texte.Decale(-100);
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{0, 3}, {4, 6}}));
    EXPECT_EQ(texte.Fin(), 6);
    // Reading after the shift uses the new positions: 1 to 5 is "bc", the separator and "d".
    EXPECT_EQ(TexteDe(texte, 1, 5), "bc\nd");
}

TEST_F(TexteTest, LaBoiteDUneSuiteDeParagraphesFinitAuTableau)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("avant");
    redacteur.Table(1, 2, {"a", "b"});
    redacteur.Texte("après");
    Texte texte(monDocument->getText(), 0);
    ASSERT_EQ(Sortes(texte), (std::vector<int>{0, 1, 0}));
    // The table's two one-unit cells touch, giving 6 to 8, while separators keep it apart from the
    // paragraphs on both sides.
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{0, 5}, {6, 8}, {9, 14}}));
    EXPECT_EQ(TexteDe(texte), "avant\nab\naprès");
    // The run of paragraphs stops where the table begins, so its box ends with "avant".
    EXPECT_EQ(texte.DonnePosFinBoite(2), 5);
    // 7 is where cell "a" ends and cell "b" starts; the answer is the end of "b".
    EXPECT_EQ(texte.DonnePosFinBoite(7), 8);
    // -1 means that the box runs to the end of the text: nothing interrupts the last paragraphs.
    EXPECT_EQ(texte.DonnePosFinBoite(10), -1);
}

TEST_F(TexteTest, DeuxNotesDUnParagrapheLeSuiventLaDerniereEnPremier)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("Une phrase");
    redacteur.Note("première");
    redacteur.Texte(" annotée");
    redacteur.Note("seconde");
    redacteur.Paragraphe("fin");
    // ModeleCorps() gives a model with the notes placed in it; a Texte built directly on the body,
    // as in the tests above, leaves them out.
    auto texte = essai::ModeleCorps(monDocument);
    ASSERT_EQ(Sortes(*texte), (std::vector<int>{0, 2, 2, 0}));
    // The two notes come after the whole paragraph, not at their anchors, and the anchors leave no
    // unit in its text.
    EXPECT_EQ(TexteDe(*texte), "Une phrase annotée\nseconde\npremière\nfin");
    // Positions count UTF-16 units. In UTF-8 the accented letters take two bytes each, so the byte
    // length would be too large.
    EXPECT_EQ(texte->Fin(), static_cast<int>(EnU16("Une phrase annotée\nseconde\npremière\nfin").size()));
    // A note answers its own end as its box's end.
    const Paragraphe* note = texte->Elements()[1].get();
    EXPECT_EQ(texte->DonnePosFinBoite(note->Debut() + 2), note->Fin());
    // "Une phrase annotée" has 18 units; the note that follows ends the box.
    EXPECT_EQ(texte->DonnePosFinBoite(3), 18);
    EXPECT_EQ(texte->DonnePosFinBoite(texte->Fin() - 1), -1);
}

TEST_F(TexteTest, UneCorrectionDecaleLesElementsSuivants)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("Le chat dort");
    redacteur.Note("une note");
    redacteur.Paragraphe("Un cadre suit");
    redacteur.Cadre("dans le cadre");
    redacteur.Paragraphe("fin");
    auto texte = essai::ModeleCorps(monDocument);
    ASSERT_EQ(Sortes(*texte), (std::vector<int>{0, 2, 0, 3, 0}));
    // Kept as the reference for the comparison below: the model is changed in place by the
    // corrections.
    const ListeBornes avant = BornesDe(*texte);
    const std::int32_t finAvant = texte->Fin();
    // «chat» → «chaton»: two more units.
    texte->Corrige(3, 7, 2, u"chaton");
    ListeBornes attendu = avant;
    // The corrected paragraph keeps its start and only its end moves, from 12 to 14.
    attendu[0].second += 2;
    // Each later element moves as a block, start and end alike: the note goes from 13-21 to 15-23.
    for (std::size_t i = 1; i < attendu.size(); ++i) {
        attendu[i].first += 2;
        attendu[i].second += 2;
    }
    EXPECT_EQ(BornesDe(*texte), attendu);
    EXPECT_EQ(texte->Fin(), finAvant + 2);
    EXPECT_EQ(TexteDe(*texte), "Le chaton dort\nune note\nUn cadre suit\ndans le cadre\nfin");
    // The document itself must carry the correction, not just the model.
    EXPECT_EQ(EnUtf8(monDocument->getText()->getStart()->getText()->getString()).substr(0, 14), "Le chaton dort");
    // A correction inside the note, then inside the frame.
    const std::int32_t note = texte->Elements()[1]->Debut();
    // Offsets 4 to 8 of "une note" are the word "note"; one unit fewer, hence -1.
    texte->Corrige(note + 4, note + 8, -1, u"nte");
    EXPECT_EQ(TexteDe(*texte), "Le chaton dort\nune nte\nUn cadre suit\ndans le cadre\nfin");
    // Read again from the model, since the two corrections before it have moved the frame.
    const std::int32_t cadre = texte->Elements()[3]->Debut();
    // Same length on both sides: the text changes and no bound moves.
    texte->Corrige(cadre, cadre + 4, 0, u"DANS");
    EXPECT_EQ(TexteDe(*texte), "Le chaton dort\nune nte\nUn cadre suit\nDANS le cadre\nfin");
    // The three corrections add up: +2, -1 and 0.
    EXPECT_EQ(texte->Fin(), finAvant + 1);
}

TEST_F(TexteTest, UneSuppressionEtUneCorrectionDuDernierParagraphe)
{
    Redacteur(monDocument).Paragraphe("Un grand chat").Paragraphe("dort ici").Paragraphe("enfin");
    Texte texte(monDocument->getText(), 0);
    // «grand » removed: the range collapses, its paragraph is still read.
    texte.Corrige(3, 9, -6, u"");
    // The first paragraph goes from 13 units to 7, and the other two move back by 6.
    EXPECT_EQ(BornesDe(texte), (ListeBornes{{0, 7}, {8, 16}, {17, 22}}));
    EXPECT_EQ(TexteDe(texte), "Un chat\ndort ici\nenfin");
    // These bounds are those left by the deletion; "enfin" was at 23 to 28 before it.
    texte.Corrige(17, 22, 1, u"enfin!");
    EXPECT_EQ(TexteDe(texte), "Un chat\ndort ici\nenfin!");
    EXPECT_EQ(texte.Fin(), 23);
    // After both corrections the model and the document must read the same.
    EXPECT_EQ(EnUtf8(monDocument->getText()->getString()), "Un chat\ndort ici\nenfin!");
}

TEST_F(TexteTest, UneNoteSansAncreVaApresLeDernierElement)
{
    // A note anchored where the body has no position (a header's) is
    // placed at -1: after the last element.
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("un");
    // The note is really anchored in the first paragraph. The test stands in for a missing anchor
    // by passing -1 below.
    Reference<text::XFootnote> note = redacteur.Note("note");
    redacteur.Paragraphe("deux");
    // Built on the body alone, so the note is not yet in the model and InsereNote() adds it for
    // the first time.
    Texte texte(monDocument->getText(), 0);
    std::int32_t longueur = 0;
    NoteDeBasDePage* creee = nullptr;
    texte.InsereNote(-1, note, longueur, &creee, true);
    // The separator and the four units of "note".
    EXPECT_EQ(longueur, 5);
    ASSERT_NE(creee, nullptr);
    EXPECT_EQ(texte.Elements().back().get(), creee);
    EXPECT_EQ(TexteDe(texte), "un\ndeux\nnote");
    // "un" and "deux" with their separator end at 7; the note adds 5.
    EXPECT_EQ(texte.Fin(), 12);
    // A range of another document is nowhere in this one.
    Reference<text::XTextDocument> autre = essai::SuiteEssai::Instance().NouveauDocument();
    Redacteur(autre).Paragraphe("un");
    EXPECT_EQ(texte.DonnePosition(autre->getText()->getStart()), -1);
    // An empty range must answer -1 as well, without an exception.
    EXPECT_EQ(texte.DonnePosition(Reference<text::XTextRange>()), -1);
    // The fixture knows only its own document, so this second one is closed here.
    essai::Ferme(autre);
}

TEST_F(TexteTest, UneCorrectionDuCorpsVersUneNoteNeChangeRien)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("Le corps");
    redacteur.Note("la note");
    auto texte = essai::ModeleCorps(monDocument);
    ASSERT_EQ(Sortes(*texte), (std::vector<int>{0, 2}));
    // "Le corps" is 0 to 8 and the note 9 to 16, so the range 3 to 12 starts in one text of the
    // document and ends in another.
    const ListeBornes avant = BornesDe(*texte);
    texte->Corrige(3, 12, 0, u"XXXXXXXXX");
    // The correction is refused as a whole: the part inside the body is not written either.
    EXPECT_EQ(BornesDe(*texte), avant);
    EXPECT_EQ(TexteDe(*texte), "Le corps\nla note");
    // Ranges outside the text or reversed change nothing either.
    texte->Corrige(-5, 2, 0, u"zz");
    // The start lies in the note, but the end is past the text: a range with one valid bound is
    // refused too.
    texte->Corrige(14, 40, 0, u"zz");
    texte->Corrige(5, 2, 0, u"zz");
    EXPECT_EQ(TexteDe(*texte), "Le corps\nla note");
    // No single cursor can cover the body and a note, which are separate texts; the second range
    // simply runs past the end.
    EXPECT_FALSE(texte->DonnePlage(3, 12).is());
    EXPECT_FALSE(texte->DonnePlage(0, 400).is());
}

TEST_F(TexteTest, UneCorrectionDansUneCelluleGardeSaNote)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("début");
    Reference<text::XTextTable> table = redacteur.Table(1, 2, {"une cellule", "autre"});
    redacteur.Texte("fin");
    // A footnote anchored at the end of the first cell.
    Reference<text::XText> cellule(table->getCellByName(essai::U8("A1")), UNO_QUERY);
    Reference<text::XFootnote> note(redacteur.Cree("com.sun.star.text.Footnote"), UNO_QUERY);
    cellule->insertTextContent(cellule->getEnd(), Reference<text::XTextContent>(note, UNO_QUERY), false);
    Reference<text::XText>(note, UNO_QUERY)->setString(essai::U8("nb"));
    auto texte = essai::ModeleCorps(monDocument);
    // The note sits in the cell, so it belongs to the table and is not an element of the body.
    ASSERT_EQ(Sortes(*texte), (std::vector<int>{0, 1, 0}));
    // "une cellule" runs from 6 to 17, the note from 18 to 20, and "autre" starts right there,
    // without a separator.
    EXPECT_EQ(TexteDe(*texte), "début\nune cellule\nnbautre\nfin");
    // The cast relies on the kind checked just above: the assertion ends the test if this element
    // is not a table.
    auto* tableau = static_cast<Tableau*>(texte->Elements()[1].get());
    ASSERT_EQ(tableau->Notes().size(), 1u);
    const std::int32_t finAvant = texte->Fin(), tableauAvant = tableau->Fin();
    // «cellule» → «case» in the cell: three fewer units.
    texte->Corrige(10, 17, -3, u"case");
    // Taken again from the model: the test does not assume that the element is the same object
    // after a correction.
    tableau = static_cast<Tableau*>(texte->Elements()[1].get());
    EXPECT_EQ(TexteDe(*texte), "début\nune case\nnbautre\nfin");
    // The cell's text was rewritten, and the note anchored in it must still be known to the table.
    EXPECT_EQ(tableau->Notes().size(), 1u);
    EXPECT_EQ(tableau->Fin(), tableauAvant - 3);
    EXPECT_EQ(texte->Fin(), finAvant - 3);
    // The paragraph after the table has moved with it and stays one separator away.
    EXPECT_EQ(texte->Elements()[2]->Debut(), tableau->Fin() + 1);
}

TEST_F(TexteTest, UneNoteDeFinSuitSonParagrapheCommeUneNote)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("un");
    // The second argument asks for an endnote. Its text "fin" is placed after "un", where it is
    // anchored, and not at the end of the document.
    redacteur.Note("fin", true);
    redacteur.Paragraphe("deux");
    redacteur.Note("bas");
    redacteur.Paragraphe("trois");
    auto texte = essai::ModeleCorps(monDocument);
    ASSERT_EQ(Sortes(*texte), (std::vector<int>{0, 2, 0, 2, 0}));
    EXPECT_EQ(TexteDe(*texte), "un\nfin\ndeux\nbas\ntrois");
    EXPECT_EQ(BornesDe(*texte), (ListeBornes{{0, 2}, {3, 6}, {7, 11}, {12, 15}, {16, 21}}));
    // The endnote answers its own end as box end, as a footnote does.
    EXPECT_EQ(texte->DonnePosFinBoite(4), 6);
    // The footnote "bas", from 12 to 15, answers in the same way.
    EXPECT_EQ(texte->DonnePosFinBoite(13), 15);
    // A correction in the endnote writes into the note's own text.
    EXPECT_TRUE(texte->Corrige(3, 6, 2, u"final"));
    EXPECT_EQ(TexteDe(*texte), "un\nfinal\ndeux\nbas\ntrois");
    // The body ended at 21, and "final" has two units more than "fin".
    EXPECT_EQ(texte->Fin(), 23);
    // The suite keeps endnotes in a collection apart from the footnotes; the single entry here is
    // the one just corrected.
    Reference<com::sun::star::container::XIndexAccess> notes =
        Reference<text::XEndnotesSupplier>(monDocument, UNO_QUERY)->getEndnotes();
    ASSERT_EQ(notes->getCount(), 1);
    EXPECT_EQ(EnUtf8(Reference<text::XText>(notes->getByIndex(0), UNO_QUERY)->getString()), "final");
}

TEST_F(TexteTest, UnCadreAncreDansLEnTeteVaApresLeDernierElement)
{
    // The page's header holds a frame (the suite takes no note there): its
    // anchor has no position in the body, so it comes after the last
    // element.
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("un");
    redacteur.Cadre("dans le corps");
    redacteur.Paragraphe("deux");
    // A header belongs to a page style, not to the document's body, so it is reached through the
    // style families.
    Reference<com::sun::star::container::XNameAccess> pages(
        Reference<com::sun::star::style::XStyleFamiliesSupplier>(monDocument, UNO_QUERY)
            ->getStyleFamilies()
            ->getByName(essai::U8("PageStyles")),
        UNO_QUERY);
    Reference<com::sun::star::beans::XPropertySet> page(pages->getByName(essai::U8("Standard")), UNO_QUERY);
    ASSERT_TRUE(page.is());
    // The header has to be switched on first: its text does not exist while it is off.
    page->setPropertyValue(essai::U8("HeaderIsOn"), uno::Any(true));
    Reference<text::XText> entete(page->getPropertyValue(essai::U8("HeaderText")), UNO_QUERY);
    ASSERT_TRUE(entete.is());
    entete->setString(essai::U8("En-tête"));
    Reference<text::XTextFrame> cadre(redacteur.Cree("com.sun.star.text.TextFrame"), UNO_QUERY);
    entete->insertTextContent(entete->getEnd(), Reference<text::XTextContent>(cadre, UNO_QUERY), false);
    cadre->getText()->setString(essai::U8("cadre d’en-tête"));
    // A note offered to the header is dropped by the suite without an
    // error: no document holds one there, and the model has none to place
    // (a note given at -1 goes after the last element, as above).
    Reference<text::XFootnote> note(redacteur.Cree("com.sun.star.text.Footnote"), UNO_QUERY);
    // Records whether the suite throws; together with the count of footnotes it shows that the
    // note is dropped silently.
    bool refusee = false;
    try {
        entete->insertTextContent(entete->getEnd(), Reference<text::XTextContent>(note, UNO_QUERY), false);
    } catch (const uno::Exception&) {
        refusee = true;
    }
    EXPECT_FALSE(refusee);
    EXPECT_EQ(Reference<text::XFootnotesSupplier>(monDocument, UNO_QUERY)->getFootnotes()->getCount(), 0);
    Texte texte(monDocument->getText(), 0);
    // The header is a text of its own: neither a place in it nor the frame's anchor there can be
    // found in the body.
    EXPECT_EQ(texte.DonnePosition(entete->getStart()), -1);
    EXPECT_EQ(texte.DonnePosition(Reference<text::XTextContent>(cadre, UNO_QUERY)->getAnchor()), -1);
    auto modele = essai::ModeleCorps(monDocument);
    // The frame from the header is in the model, but the header's own text is not.
    EXPECT_EQ(TexteDe(*modele).find("En-tête"), std::string::npos);
    const std::string tout = TexteDe(*modele);
    // The frame anchored in the body follows its paragraph and comes before "deux". These 20
    // characters are all ASCII, so bytes and units agree.
    EXPECT_EQ(tout.substr(0, 20), "un\ndans le corps\ndeu");
    // Both strings are UTF-8 and both sizes are in bytes, so the accent and the apostrophe do not
    // upset the cut.
    EXPECT_EQ(tout.substr(tout.size() - std::string("\ncadre d’en-tête").size()), "\ncadre d’en-tête");
    EXPECT_EQ(modele->Elements().back()->Sorte(), Paragraphe::kSorteCadre);
    // A frame's box runs on with the paragraphs: to the text's end.
    EXPECT_EQ(modele->DonnePosFinBoite(modele->Elements().back()->Debut()), -1);
}

}  // namespace
