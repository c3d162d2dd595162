// Paragraphs, their portions and the pseudo-paragraphs over real
// documents of the suite.
#include <gtest/gtest.h>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XTextContent.hpp>

#include "hostplugins/bureautique/ExceptionInterface.h"
#include "hostplugins/bureautique/NoteDeBasDePage.h"
#include "hostplugins/bureautique/Paragraphe.h"
#include "hostplugins/bureautique/Portion.h"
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

// Works on the body of the document the base class supplies. The host's paragraphs are fetched
// anew after each edit, since a paragraph's model does not follow the host until Relis() is
// called.
class ParagrapheTest : public essai::AvecDocument {
protected:
    // The host's paragraphs of the body, in order.
    std::vector<uno::Any> ParagraphesHote()
    {
        std::vector<uno::Any> paragraphes;
        Reference<com::sun::star::container::XEnumerationAccess> acces(monDocument->getText(), UNO_QUERY);
        Reference<com::sun::star::container::XEnumeration> enumeration = acces->createEnumeration();
        while (enumeration->hasMoreElements()) paragraphes.push_back(enumeration->nextElement());
        return paragraphes;
    }
    std::string TexteDe(Paragraphe& paragraphe, std::int32_t a = -1, std::int32_t b = -1)
    {
        std::u16string s;
        paragraphe.DonneTexte(s, a, b);
        return EnUtf8(s);
    }
    // The number of host characters from the text's start to the range.
    std::int32_t Decalage(const Reference<text::XTextRange>& r)
    {
        // Collapses a cursor at the start, then stretches it to the range and measures the
        // selected string. The length is in UTF-16 units, and the range must belong to the body,
        // since a cursor cannot reach into another text.
        Reference<text::XTextCursor> curseur = monDocument->getText()->createTextCursor();
        curseur->gotoStart(false);
        curseur->gotoRange(r, true);
        return curseur->getString().getLength();
    }
};

TEST_F(ParagrapheTest, UnChampEntreDeuxTextesNePrendAucunePosition)
{
    Redacteur(monDocument).Paragraphe("Le ").Champ().Texte("chat");
    Paragraphe paragraphe(ParagraphesHote()[0], 0, 0);
    // The constructor takes the host's paragraph, the start position and a number; the portions
    // are read here.
    paragraphe.Lis();
    ASSERT_EQ(paragraphe.Portions().size(), 3u);
    struct Attendu {
        int debut, fin, type;
    };
    // The field is an empty interval at 3, so the text after it also starts at 3 and the paragraph
    // ends at 3 + 4 = 7.
    const Attendu attendus[] = {{0, 3, Portion::kTypeTexte}, {3, 3, Portion::kTypeChamp}, {3, 7, Portion::kTypeTexte}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(paragraphe.Portions()[i]->Debut(), attendus[i].debut) << i;
        EXPECT_EQ(paragraphe.Portions()[i]->Fin(), attendus[i].fin) << i;
        EXPECT_EQ(paragraphe.Portions()[i]->Type(), attendus[i].type) << i;
    }
    EXPECT_EQ(paragraphe.Debut(), 0);
    EXPECT_EQ(paragraphe.Fin(), 7);
    EXPECT_EQ(TexteDe(paragraphe), "Le chat");
    EXPECT_EQ(TexteDe(paragraphe, 3, 7), "chat");
    // Crosses the field without a trace of it: "e " from the first portion, "ch" from the third.
    EXPECT_EQ(TexteDe(paragraphe, 1, 5), "e ch");
    // Position 3 as a start lands after the field, as an end before it.
    EXPECT_EQ(Decalage(paragraphe.DonnePlageA(3, false)), 3);
    // Both insertions use positions read before either was made. That works because X goes in
    // after the field and so leaves the place before it unmoved.
    monDocument->getText()->insertString(paragraphe.DonnePlageA(3, true), U8("X"), false);
    monDocument->getText()->insertString(paragraphe.DonnePlageA(3, false), U8("Y"), false);
    // The edits were made directly in the host, so the model is read again from a fresh paragraph.
    // The first text now covers 0 to 4, the field sits at 4, and "Xchat" covers 4 to 9.
    paragraphe.Relis(ParagraphesHote()[0]);
    ASSERT_EQ(paragraphe.Portions().size(), 3u);
    EXPECT_EQ(TexteDe(paragraphe, 0, 4), "Le Y");
    EXPECT_EQ(paragraphe.Portions()[1]->Type(), Portion::kTypeChamp);
    EXPECT_EQ(TexteDe(paragraphe, 4, 9), "Xchat");
    // A position turned into a host range and back must give the same number.
    EXPECT_EQ(paragraphe.DonnePosition(paragraphe.DonnePlageA(6, true)), 6);
    // An ordinary body paragraph has no box to end, hence -1; a footnote answers its own end
    // instead.
    EXPECT_EQ(paragraphe.DonnePosFinBoite(2), -1);
}

TEST_F(ParagrapheTest, UnParagrapheDeSeulSignetNeDonneRien)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("un").Paragraphe().Paragraphe("deux");
    Reference<text::XTextContent> marque(redacteur.Cree("com.sun.star.text.Bookmark"), UNO_QUERY);
    Reference<text::XTextRange> vide(ParagraphesHote()[1], UNO_QUERY);
    // The bookmark goes into the empty middle paragraph, which then has a portion but no
    // character.
    monDocument->getText()->insertTextContent(vide->getStart(), marque, false);
    Texte texte(monDocument->getText(), 0);
    ASSERT_EQ(texte.Elements().size(), 3u);
    const Paragraphe& signet = *texte.Elements()[1];
    // "un" takes 0 to 2 and the paragraph separator one position, so the empty paragraph starts
    // and ends at 3.
    EXPECT_EQ(signet.Debut(), 3);
    EXPECT_EQ(signet.Fin(), 3);
    int signets = 0;
    for (auto& portion : signet.Portions()) {
        signets += portion->Type() == Portion::kTypeSignet;
        EXPECT_EQ(portion->Debut(), portion->Fin());
    }
    // A lower bound: how many portions the host lists for a bookmark at a single point is left
    // open.
    EXPECT_GE(signets, 1);
    EXPECT_EQ(essai::TexteDe(texte), "un\n\ndeux");
}

TEST_F(ParagrapheTest, RelireApresUnAjoutAgranditLaFin)
{
    Redacteur(monDocument).Paragraphe("abc");
    // Starts at 5, as if other text came before it: three characters give an end of 8.
    Paragraphe paragraphe(ParagraphesHote()[0], 5, 0);
    paragraphe.Lis();
    EXPECT_EQ(paragraphe.Debut(), 5);
    EXPECT_EQ(paragraphe.Fin(), 8);
    monDocument->getText()->insertString(monDocument->getText()->getEnd(), U8("de"), false);
    // Reading again keeps the start and recomputes the end: 5 + 5 = 10.
    paragraphe.Relis(ParagraphesHote()[0]);
    EXPECT_EQ(paragraphe.Debut(), 5);
    EXPECT_EQ(paragraphe.Fin(), 10);
    EXPECT_EQ(TexteDe(paragraphe), "abcde");
    // Shifts the paragraph and its portions together without reading the host: 5 becomes 8 and 10
    // becomes 13.
    paragraphe.Decale(3);
    EXPECT_EQ(paragraphe.Debut(), 8);
    EXPECT_EQ(paragraphe.Portions().front()->Debut(), 8);
    EXPECT_EQ(paragraphe.Fin(), 13);
}

TEST_F(ParagrapheTest, UneNoteRepondSaFinCommeFinDeBoite)
{
    Redacteur redacteur(monDocument);
    redacteur.Paragraphe("corps");
    Reference<text::XFootnote> hote = redacteur.Note("dans la note\nsur deux lignes");
    // Position 6 is where the note falls after the body: five characters of "corps" and one
    // separator.
    NoteDeBasDePage note(hote, 6, 1);
    note.Lis();
    EXPECT_EQ(note.Sorte(), Paragraphe::kSorteNote);
    EXPECT_EQ(note.Debut(), 6);
    // 28 is 12 characters, one line end and 15 characters.
    EXPECT_EQ(note.Fin(), 6 + 28);
    // The whole note is one box, so its start, its end and a position in its second line (20, that
    // line starting at 19) give the same answer.
    for (std::int32_t p : {6, 10, 20, 34}) EXPECT_EQ(note.DonnePosFinBoite(p), note.Fin()) << p;
    EXPECT_EQ(TexteDe(note), "dans la note\nsur deux lignes");
    Reference<text::XTextCursor> debut = note.DonneCurseurDebut();
    ASSERT_TRUE(debut.is());
    // Its ranges are made in the note's own text.
    Reference<text::XTextRange> plage = note.DonnePlageA(11, true);
    ASSERT_TRUE(plage.is());
    EXPECT_EQ(note.DonnePosition(plage), 11);
    // A range of the body is not in the note's text, so it has no position there.
    EXPECT_EQ(note.DonnePosition(monDocument->getText()->getStart()), -1);
    // The shift must reach the text held inside the note as well as the note's own bounds.
    note.Decale(-6);
    EXPECT_EQ(note.Contenu()->Debut(), 0);
    EXPECT_EQ(note.Fin(), 28);
}

TEST_F(ParagrapheTest, UnePortionDeQuaranteMilleCaracteresSeParcourtEntiere)
{
    // Longer than 32,767, the most a signed 16-bit count can hold.
    std::string long_(40000, 'a');
    // The one character that differs, so a range off by a single position would read "a".
    long_[35000] = 'B';
    Redacteur(monDocument).Paragraphe(long_);
    Texte texte(monDocument->getText(), 0);
    EXPECT_EQ(texte.Fin(), 40000);
    // The host's moves take 16-bit counts: 35,000 is made in two steps.
    Reference<text::XTextCursor> plage = texte.DonnePlage(35000, 35001);
    ASSERT_TRUE(plage.is());
    EXPECT_EQ(EnUtf8(plage->getString()), "B");
    EXPECT_EQ(texte.DonnePosition(texte.DonnePlageA(39999, true)), 39999);
    // One character becomes two, hence a delta of 1. Reading 34999 to 35003 then shows both new
    // characters with one untouched neighbour on each side.
    texte.Corrige(35000, 35001, 1, u"CD");
    EXPECT_EQ(texte.Fin(), 40001);
    EXPECT_EQ(essai::TexteDe(texte, 34999, 35003), "aCDa");
}

TEST_F(ParagrapheTest, DeuxMillePortionsDansUnParagraphe)
{
    Redacteur redacteur(monDocument);
    // Opened once, before the loop, so that the thousand rounds all add to the same paragraph.
    redacteur.Paragraphe();
    // Each round adds a text portion of two characters and a field of none: 2,000 portions and
    // 2,000 positions.
    for (int i = 0; i < 1000; ++i) redacteur.Texte("ab").Champ();
    Texte texte(monDocument->getText(), 0);
    ASSERT_EQ(texte.Elements().size(), 1u);
    EXPECT_EQ(texte.Elements()[0]->Portions().size(), 2000u);
    EXPECT_EQ(texte.Fin(), 2000);
    // Odd positions hold "b", so 1997 is the end of the last but one pair and the last pair
    // follows.
    EXPECT_EQ(essai::TexteDe(texte, 1997, 2000), "bab");
    // The last portions, found past the first 1,998.
    Reference<text::XTextCursor> plage = texte.DonnePlage(1998, 2000);
    ASSERT_TRUE(plage.is());
    EXPECT_EQ(EnUtf8(plage->getString()), "ab");
}

TEST_F(ParagrapheTest, UnTexteSansEnumerationEchoueAvecLeCodeUn)
{
    // A text of the suite that cannot be enumerated does not exist; a
    // missing text stands for it.
    try {
        // The constructor reads the text at once, so the failure comes out of it, as a plain int
        // and not as an exception object.
        Texte texte(Reference<text::XText>(), 0);
        FAIL() << "no failure";
    } catch (int code) {
        EXPECT_EQ(code, kEchecTexteur);
    }
    // Unlike Texte, a paragraph can be built on a void Any; the failure waits for Lis().
    Paragraphe vide(uno::Any(), 0, 0);
    try {
        vide.Lis();
        FAIL() << "no failure";
    } catch (const ExceptionInterface& e) {
        // The exception names the interface that could not be had; its text and its number stay
        // empty.
        EXPECT_EQ(e.NomInterface(), "XEnumerationAccess");
        EXPECT_EQ(e.Message(), "");
        EXPECT_EQ(e.Entier(), 0);
    }
}

}  // namespace
