// The document adapter over fake page-layout documents: the boxes as one
// text (a separator after each non-empty box), the box of a position, a
// range cut at its box's end, the page, slide or sheet of a box brought to
// the front first, the box list of the three kinds of documents, and the
// selection in document positions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/TexoInterfaceIWork.h"
#include "tests/hostplugins/cocoa/FauxDocumentMiseEnPage.h"

namespace {

using Journal = std::vector<std::string>;

// A word processor's document of the given boxes.
struct Traitement : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so what one test sets on this document never
    // reaches the next.
    std::shared_ptr<faux::Document> doc = std::make_shared<faux::Document>();
    // Each text becomes a box that is both created and listed in the document. The n-th one is
    // then reached as doc->controleurs[n] and its text as doc->stockages[n]. A box made with
    // AjouteBoite alone is not in doc->boites, and some tests rely on that.
    void Boites(std::initializer_list<std::u16string> textes)
    {
        for (const auto& t : textes) doc->boites.push_back(faux::Document::ObjetControleur(doc->AjouteBoite(t)));
    }
    // A failed read is reported with its range but does not stop the test, so the caller's
    // comparison still runs on whatever t holds.
    std::u16string Lu(TexoInterfaceIWork& a, std::int32_t d, std::int32_t f)
    {
        std::u16string t;
        EXPECT_TRUE(a.textRangeFrom(d, f, t)) << d << "," << f;
        return t;
    }
};

TEST_F(Traitement, DeuxBoitesLuesCommeUnTexte)
{
    Boites({u"ab", u"cde"});
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    EXPECT_EQ(a.Boites().size(), 2u);
    // 2 + 1 + 3 + 1: the first box takes positions 0 to 2, its separator at 2, and the second
    // takes 3 to 6, its separator at 6.
    EXPECT_EQ(a.textLength(), 7);
    EXPECT_EQ(Lu(a, 0, 7), u"ab\rcde\r");
    EXPECT_EQ(Lu(a, 1, 5), u"b\rcd");
    EXPECT_EQ(Lu(a, 3, 6), u"cde");
    // An end past the text is brought back to the length: from 40 to 7, which leaves the "e" at 5
    // and the separator at 6.
    EXPECT_EQ(Lu(a, 5, 40), u"e\r");
    // The result is the position after the box's separator, where the next box starts. The last
    // box has no next one and gives -1, as do positions outside the text.
    EXPECT_EQ(a.posFinBoite(1), 3);
    EXPECT_EQ(a.posFinBoite(4), -1);
    EXPECT_EQ(a.posFinBoite(9), -1);
    EXPECT_EQ(a.posFinBoite(-1), -1);
}

TEST_F(Traitement, UneBoiteVideNePrendAucunePosition)
{
    Boites({u"ab", u"", u"cde"});
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    EXPECT_EQ(a.Boites().size(), 3u);
    // The empty box stays in the list but adds neither text nor separator: 3 + 0 + 4. The third
    // box therefore still starts at 3.
    EXPECT_EQ(a.textLength(), 7);
    EXPECT_EQ(Lu(a, 0, 7), u"ab\rcde\r");
    EXPECT_EQ(a.posFinBoite(1), 3);
}

TEST_F(Traitement, UnePlageQuiPasseLaFinDUneBoiteEstCoupee)
{
    Boites({u"ab", u"cde"});
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    // The range starts on the "b" and runs into the second box. Only {1, 1}, a start and a length
    // within the first box, is selected; the separator is left out.
    ASSERT_TRUE(a.selectTextRangeFrom(1, 5));
    EXPECT_EQ(doc->controleurs[0]->selectionnees, (std::vector<PlageMiseEnPage>{{1, 1}}));
    // The 1 agrees with the range's start inside the box, not with the box's index, which is 0
    // here.
    EXPECT_EQ(doc->journal, (Journal{"cible 1"}));
    // The same cut applies to writing: only the "b" is replaced. One character for one keeps the
    // second box's start at 3, so position 4 below is its index 1, the "d".
    ASSERT_TRUE(a.replaceTextRangeFrom(1, 5, "X"));
    EXPECT_EQ(doc->stockages[0]->texte, u"aX");
    EXPECT_EQ(doc->stockages[1]->texte, u"cde");
    // In the second box, relative to it.
    ASSERT_TRUE(a.replaceTextRangeFrom(4, 5, "D"));
    EXPECT_EQ(doc->stockages[1]->texte, u"cDe");
    EXPECT_TRUE(a.makeSelectionVisible());
    // 7 is the length itself, so no box holds that start and the call fails. A range whose end is
    // before its start is refused too.
    EXPECT_FALSE(a.replaceTextRangeFrom(7, 8, "z"));
    EXPECT_FALSE(a.selectTextRangeFrom(3, 2));
}

TEST_F(Traitement, BoitesAttacheesApresLeurBoiteSansDoublon)
{
    auto corps = doc->AjouteBoite(u"corps");
    auto forme = doc->AjouteBoite(u"forme");
    auto dans = doc->AjouteBoite(u"dans");
    // The attachments form a loop, corps to forme and back to corps, and the document also lists
    // forme directly. Each box must still come out once, and the walk must end.
    corps->attachements = {forme};
    forme->attachements = {dans, corps};
    auto fin = doc->AjouteBoite(u"fin");
    doc->boites = {faux::Document::ObjetControleur(corps), faux::Document::ObjetControleur(fin),
                   faux::Document::ObjetControleur(forme)};
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    ASSERT_EQ(a.Boites().size(), 4u);
    // Attached boxes come right after their owner, depth first, so forme and dans precede fin
    // although the document lists fin before forme.
    EXPECT_EQ(a.Boites()[1].texte, forme);
    EXPECT_EQ(a.Boites()[2].texte, dans);
    EXPECT_EQ(a.Boites()[3].texte, fin);
    EXPECT_EQ(Lu(a, 0, 21), u"corps\rforme\rdans\rfin\r");
    // The fake's attachments hold each other: the cycle is broken so that
    // the boxes go with the document.
    corps->attachements.clear();
    forme->attachements.clear();
}

TEST_F(Traitement, LaSelectionAvantLeDocumentEntier)
{
    Boites({u"ab", u"cde"});
    TexoInterfaceIWork a(doc);
    // The edited text view's box alone.
    doc->repondeur = doc->controleurs[1];
    a.makeShadowDocument();
    ASSERT_EQ(a.Boites().size(), 1u);
    EXPECT_EQ(a.Boites()[0].texte, doc->controleurs[1]);
    // A selected position comes first; twice the same box counts once.
    doc->repondSelection = true;
    // The responder set above still names the second box, so this also shows that the document's
    // own selection goes before it.
    doc->selection = {faux::Document::PositionDe(doc->controleurs[0]), faux::Document::PositionDe(doc->controleurs[0])};
    a.makeShadowDocument();
    ASSERT_EQ(a.Boites().size(), 1u);
    EXPECT_EQ(a.Boites()[0].texte, doc->controleurs[0]);
    // Nothing selected: the whole document.
    doc->selection.clear();
    doc->repondeur.reset();
    a.makeShadowDocument();
    EXPECT_EQ(a.Boites().size(), 2u);
    // A host that selects through positions adds those of each controller.
    doc->avecPositions = true;
    a.makeShadowDocument();
    ASSERT_EQ(a.Boites().size(), 2u);
    // The entries gain a position but are not doubled: there are still two boxes and the length is
    // unchanged.
    EXPECT_NE(a.Boites()[0].position, nullptr);
    EXPECT_EQ(a.textLength(), 7);
}

TEST_F(Traitement, DocumentEntierOuSelection)
{
    Boites({u"ab"});
    TexoInterfaceIWork a(doc);
    EXPECT_TRUE(a.useEntireDocument());
    // The answers are added one at a time. A responder with a selection is enough to rule out the
    // entire document, until the document itself answers for its selection: an empty one then
    // brings the result back to true.
    doc->repondeurSelection = true;
    EXPECT_FALSE(a.useEntireDocument());
    doc->repondSelection = true;
    EXPECT_TRUE(a.useEntireDocument());
    doc->selection = {faux::Document::PositionDe(doc->controleurs[0])};
    EXPECT_FALSE(a.useEntireDocument());
    doc->selection.clear();
    // An active position counts as a selection even when the selection list is empty.
    doc->active = faux::Document::PositionDe(doc->controleurs[0]);
    EXPECT_FALSE(a.useEntireDocument());
}

TEST_F(Traitement, PremiereSelectionPourLeCorrecteurSurUnCadreChoisi)
{
    Boites({u"ab", u"cde"});
    doc->controleurs[1]->insertion = 2;
    auto cadre = std::make_shared<faux::Objet>();
    cadre->cadre = true;
    cadre->controleurDuTexte = doc->controleurs[1];
    TexoInterfaceIWork a(doc);
    // This mode is set before the boxes are listed. It makes the first selectionStart on a chosen
    // frame give the start of the frame's box, 3, and not its insertion point.
    a.initPourCorrecteur();
    a.makeShadowDocument();
    doc->aInspecter = {cadre};
    std::int32_t d = -1, f = -1;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 3);
    // From then on, the box's own selection.
    ASSERT_TRUE(a.selectionStart(d, f));
    // The second box starts at 3 and its insertion point is 2, hence 5 for both ends.
    EXPECT_EQ(d, 5);
    EXPECT_EQ(f, 5);
    // The active position's box, its selection shifted by the box's start.
    doc->controleurs[0]->selection = {{1, 1}};
    // The frame is still there to inspect, so the active position is shown to take precedence over
    // it.
    doc->active = faux::Document::PositionDe(doc->controleurs[0]);
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 1);
    EXPECT_EQ(f, 2);
    // Nothing selected nor to inspect: (0, 0).
    doc->active.reset();
    doc->aInspecter.clear();
    // Having no selection is not a failure: the call returns true with both ends at 0.
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 0);
}

TEST_F(Traitement, UneBoiteChoisieHorsDeLaListeYEstAjoutee)
{
    Boites({u"ab"});
    // Created but not listed in doc->boites, so makeShadowDocument does not find it. It is met
    // only through aInspecter, when the selection is asked for.
    auto autre = doc->AjouteBoite(u"xyz");
    autre->selection = {{1, 2}};
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    doc->aInspecter = {faux::Document::ObjetControleur(autre)};
    std::int32_t d = 0, f = 0;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(a.Boites().size(), 2u);
    // The added box goes to the end, at 3 after "ab" and its separator. Its selection {1, 2}
    // becomes 4 to 6, and the length grows from 3 to 3 + 4.
    EXPECT_EQ(d, 4);
    EXPECT_EQ(f, 6);
    EXPECT_EQ(a.textLength(), 7);
}

TEST_F(Traitement, CanevasSansFenetreArrete)
{
    Boites({u"ab"});
    TexoInterfaceIWork a(doc);
    int arrets = 0;
    a.setQuandArrete([&] { ++arrets; });
    a.makeShadowDocument();
    EXPECT_TRUE(a.bringWindowToFront());
    EXPECT_EQ(doc->premierPlan, 1);
    doc->enFenetre = false;
    // The lost window is noticed by the next call, which returns its failure value and stops the
    // adapter. Later calls fail as well.
    EXPECT_EQ(a.textLength(), -1);
    EXPECT_TRUE(a.EstArrete());
    EXPECT_FALSE(a.bringAppToFront());
    std::u16string t;
    EXPECT_FALSE(a.textRangeFrom(0, 1, t));
    // The adapter is already stopped, so this must not run the callback a second time.
    a.shutdown();
    EXPECT_EQ(arrets, 1);
}

TEST_F(Traitement, UneTableCompteSesCellules)
{
    Boites({u"ab"});
    auto table = std::make_shared<faux::ControleurTable>();
    table->Ajoute(0, 0, u"x");
    table->Ajoute(0, 1, u"");
    table->Ajoute(1, 0, u"yz");
    auto o = std::make_shared<faux::Objet>();
    o->table = table;
    doc->boites.push_back(o);
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    // The table adds "x" and "yz", a form feed after each, then the box's separator: 2 + 3 + 1.
    // The empty cell adds nothing, not even a form feed.
    EXPECT_EQ(a.textLength(), 3 + 6);
    EXPECT_EQ(Lu(a, 0, 9), u"ab\rx\fyz\f\r");
    // The table starts at 3, so 5 to 7 is "yz". The empty cell takes no position but keeps its
    // place in lesCellules, hence index 2 below.
    ASSERT_TRUE(a.replaceTextRangeFrom(5, 7, "Y"));
    EXPECT_EQ(table->lesCellules[2]->stock.texte, u"Y");
}

// A presentation of two slides: the second's title is hidden.
TEST(Presentation, TextesVisiblesEtDiapositiveMontreeAvantLaSelection)
{
    auto doc = std::make_shared<faux::Document>();
    doc->sonGenre = GenreDocumentMiseEnPage::Presentation;
    auto d1 = std::make_shared<faux::Page>("1");
    auto d2 = std::make_shared<faux::Page>("2");
    auto p1 = faux::Document::PositionDe(doc->AjouteBoite(u"un"));
    auto titre = faux::Document::PositionDe(doc->AjouteBoite(u"cache"));
    auto p2 = faux::Document::PositionDe(doc->AjouteBoite(u"deux"));
    doc->diapos = {{d1, {p1}}, {d2, {titre, p2}}};
    doc->invisibles = {titre.get()};
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    ASSERT_EQ(a.Boites().size(), 2u);
    // The test sets no page itself: the visible box has its slide once the boxes are listed, while
    // the hidden title has none.
    EXPECT_EQ(p2->saPage, d2);
    EXPECT_EQ(titre->saPage, nullptr);
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 8, t));
    EXPECT_EQ(t, u"un\rdeux\r");
    // No activation for reading.
    EXPECT_EQ(p2->activationsPage, 0);
    doc->repondEspace = false;
    // "un" and its separator take 0 to 2, so 4 to 6 is {1, 2} in "deux". Its controller is at
    // index 2 because the hidden title was created before it.
    ASSERT_TRUE(a.selectTextRangeFrom(4, 6));
    EXPECT_EQ(p2->activationsPage, 1);
    EXPECT_EQ(doc->controleurs[2]->selectionnees, (std::vector<PlageMiseEnPage>{{1, 2}}));
}

TEST(Presentation, UneBoiteSansDiapositiveEstTrouveeEtMontree)
{
    auto doc = std::make_shared<faux::Document>();
    doc->sonGenre = GenreDocumentMiseEnPage::Presentation;
    auto d3 = std::make_shared<faux::Page>("3");
    auto c = doc->AjouteBoite(u"note");
    doc->pagesDesBoites[c.get()] = d3;
    doc->aInspecter = {faux::Document::ObjetControleur(c)};
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    ASSERT_TRUE(a.selectTextRangeFrom(0, 2));
    // No slide lists this box, so its slide comes from pagesDesBoites. The order matters: the
    // slide is shown before the selection is made.
    EXPECT_EQ(doc->journal, (Journal{"diapositive 3", "cible 0"}));
}

TEST(Tableur, LaFeuilleDeLaBoitePasseDevant)
{
    auto doc = std::make_shared<faux::Document>();
    doc->sonGenre = GenreDocumentMiseEnPage::Tableur;
    auto f1 = std::make_shared<faux::Page>("A");
    auto f2 = std::make_shared<faux::Page>("B");
    auto p1 = faux::Document::PositionDe(doc->AjouteBoite(u"titre"));
    auto p2 = faux::Document::PositionDe(doc->AjouteBoite(u"note"));
    p1->saPage = f1;
    p2->saPage = f2;
    doc->lesFeuilles = {{f1, {p1}}, {f2, {p2}}};
    doc->enAvant = f1;
    TexoInterfaceIWork a(doc);
    a.makeShadowDocument();
    EXPECT_EQ(a.textLength(), 11);
    ASSERT_TRUE(a.selectTextRangeFrom(1, 2));
    // Sheet A is already in front, so no sheet change is recorded.
    EXPECT_EQ(doc->journal, (Journal{"cible 1"}));
    // "titre" and its separator take 6 positions, so 7 is index 1 of "note", the "o". Writing
    // there brings sheet B forward, without using the position's own activation.
    ASSERT_TRUE(a.replaceTextRangeFrom(7, 8, "N"));
    EXPECT_EQ(doc->journal, (Journal{"cible 1", "feuille B"}));
    EXPECT_EQ(doc->stockages[1]->texte, u"nNte");
    EXPECT_EQ(p2->activationsPage, 0);
}

}  // namespace
