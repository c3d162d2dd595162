// The layout program's agent against the fake: the flat text of stories in
// page order with their cells and footnotes, the selection read by class,
// the caret and the cell range placed in the flat text, reading, checking
// and writing within one piece, selecting, and whether the document lives.

#include "connectors/publishing/TexteurInDesign.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "connectors/publishing/CelluleInDesign.h"
#include "tests/connectors/publishing/DocumentsMiseEnPage.h"

namespace {

using namespace documents_mise_en_page;

std::string Utf8(const UniChaine& u)
{
    return u.PreteCString(UniChaine::kCodageUTF8);
}

UniChaine Uni(const std::string& utf8)
{
    return UniChaine(utf8.c_str(), UniChaine::kCodageUTF8);
}

// Each test describes a Publication, has it turned into the fake's object tree and lets a fresh
// agent read it. Changing the Publication afterwards has no effect on the host until the tree is
// loaded again, through Agent or programme.Arbre.
class TexteurInDesignTest : public ::testing::Test {
protected:
    std::unique_ptr<TexteurInDesign> Agent(const Publication& p)
    {
        // The tree must be in place before Initialise, which already reads the host's version from
        // it.
        programme.Arbre(Arbre(p));
        auto agent = std::make_unique<TexteurInDesign>();
        agent->Initialise(programme.Psn(), kNomDocument);
        return agent;
    }
    // Reads up to maFinDocument, so after a write the tests call CalculeFinDocument first; a stale
    // end would cut or overrun the text.
    static std::string TexteEntier(TexteurInDesign& agent)
    {
        UniChaine t;
        agent.DonneBloc(0, agent.maFinDocument, t);
        return Utf8(t);
    }
    // The pieces: kind, index and text.
    static std::vector<std::string> Pieces(const TexteurInDesign& agent)
    {
        std::vector<std::string> r;
        for (const ElementInDesign* e : agent.mesElements)
            r.push_back(std::to_string(e->maSorte) + ":" + std::to_string(e->monIndex) + ":" + Utf8(e->monTexte));
        return r;
    }
    MiseEnPage programme{"InDn"};
};

TEST_F(TexteurInDesignTest, InitialiseReadsTheLeadingIntegerOfTheVersion)
{
    struct Cas {
        const char* version;
        int attendu;
    };
    // Reading stops at the first character that is not a digit, so "7.0.4" gives 7; with no
    // leading digit, as in "" or "CS6", the version is 0.
    for (const Cas& c : {Cas{"7.0.4", 7}, Cas{"5.0", 5}, Cas{"12", 12}, Cas{"", 0}, Cas{"CS6", 0}}) {
        Publication p;
        p.version = c.version;
        auto agent = Agent(p);
        EXPECT_EQ(agent->maVersion, c.attendu) << c.version;
        EXPECT_EQ(agent->monCodeTexteur, 19);
        EXPECT_EQ(agent->DonneNomDocument(), kNomDocument);
    }
    char nom[256];
    TexteurInDesign::DonneNomDocumentActif(programme.Psn(), nom, sizeof nom);
    EXPECT_STREQ(nom, kNomDocument);
    // Four bytes hold three characters and the terminator: the name is cut to "Rev" and stays a
    // valid C string.
    char court[4];
    TexteurInDesign::DonneNomDocumentActif(programme.Psn(), court, sizeof court);
    EXPECT_STREQ(court, "Rev");
}

TEST_F(TexteurInDesignTest, StoriesComeInPageOrderOnceEachAndThePasteboardIsLeftOut)
{
    struct Cas {
        const char* nom;
        std::vector<std::vector<long>> pages;
        std::string texte;
    };
    // Pages go forward, the frames of a page backward, and a story is kept at its first
    // appearance. In "two pages", page 1 gives Bbb; page 2 read from its end gives story 1, then
    // story 2, already taken, then story 1 again: BbbAaa.
    const std::vector<Cas> cas{
        // Nothing on a page: an empty flat text.
        {"pasteboard", {{}, {}}, ""},
        // Within a page, the reverse of the frames' order.
        {"one page", {{1, 2}}, "BbbAaa"},
        // Story 2 runs over two pages, story 1 has two frames on page 2.
        {"two pages", {{2}, {1, 2, 1}}, "BbbAaa"},
        {"story 3 alone", {{3}}, "Ccc"},
    };
    for (const Cas& c : cas) {
        Publication p;
        p.stories = {{"Aaa", 101}, {"Bbb", 102}, {"Ccc", 103}};
        p.pages = c.pages;
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur()) << c.nom;
        EXPECT_EQ(TexteEntier(*agent), c.texte) << c.nom;
        // The sample texts are ASCII, so their size in bytes is also their length in characters.
        EXPECT_EQ(agent->maFinDocument, static_cast<std::int32_t>(c.texte.size())) << c.nom;
        EXPECT_FALSE(agent->jeDoisReconstruire);
    }
}

TEST_F(TexteurInDesignTest, AStoryIndexBeyondTheDocumentsStoriesIsNotRead)
{
    // Story 2 says it is the document's ninth.
    AEDesc deux = Arbre(Story{"Bbb", 102});
    // The frame still finds this story as the second one, but the index it declares, 9, exceeds
    // the two stories present; the agent must skip it rather than look up a ninth.
    deux.MetsParametre(plat::CodeQuatreCar("pidx"), Entier(9));
    const AEDesc cadres = Elements({Objet({{"strp", Article(1)}}), Objet({{"strp", Article(2)}})});
    const AEDesc arbre = Objet({{"vers", Texte("7.0")},
                                {"docu", Elements({Objet({{"pnam", Texte(kNomDocument)},
                                                          {"cflo", Elements({Arbre(Story{"Aaa", 101}), deux})},
                                                          {"page", Elements({Objet({{"txtf", cadres}})})}})})}});
    programme.Arbre(arbre);
    TexteurInDesign agent;
    agent.Initialise(programme.Psn(), kNomDocument);
    ASSERT_TRUE(agent.InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(agent), "Aaa");
    ASSERT_EQ(agent.mesElements.size(), 1u);
    // A table without columns places no cell.
    Story s{"Tab", 101};
    // The two cells have text, yet with 0 columns no row or column can be worked out from their
    // index, so the flat text stays "Tab".
    s.tableaux = {{0, {"x", "y"}, 500}};
    Publication p;
    p.stories = {s};
    p.pages = {{1}};
    auto sansColonnes = Agent(p);
    ASSERT_TRUE(sansColonnes->InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(*sansColonnes), "Tab");
}

TEST_F(TexteurInDesignTest, CellsAreNumberedByColumnCountAndFollowTheirStory)
{
    Publication p;
    Story s{"Titre", 101};
    // Three columns and six cells make two rows. Identifiers count up from 500, so cell k has 499
    // + k, and the fifth has 504.
    s.tableaux = {{3, {"c1", "c2", "c3", "c4", "c5", "c6"}, 500}};
    p.stories = {s, {"Fin", 102}};
    // Frames are read backward, so listing story 2 first puts "Titre" ahead of "Fin", with the
    // cells between them.
    p.pages = {{2, 1}};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_EQ(TexteEntier(*agent), "Titrec1c2c3c4c5c6Fin");
    // Two stories and six cells. The story is piece 0 and its cells are pieces 1 to 6, so piece 5
    // is the fifth cell.
    ASSERT_EQ(agent->mesElements.size(), 8u);
    const auto* cinq = static_cast<const CelluleInDesign*>(agent->mesElements[5]);
    // The cast above holds only for a cell, so the kind is asserted before any cell field is read.
    ASSERT_EQ(cinq->maSorte, ElementInDesign::kCellule);
    EXPECT_EQ(cinq->monIndex, 5);
    // Cells run along the rows: for the fifth of three columns, (5 - 1) % 3 + 1 gives column 2 and
    // (5 - 1) / 3 + 1 gives row 2.
    EXPECT_EQ(cinq->maColonne, 2);
    EXPECT_EQ(cinq->maRangee, 2);
    EXPECT_EQ(cinq->monIndexArticle, 1);
    EXPECT_EQ(cinq->monIndexTableau, 1);
    EXPECT_EQ(cinq->monId, 504);
}

TEST_F(TexteurInDesignTest, FootnotesAndSelectedFramesNeedVersionSix)
{
    for (const char* version : {"5.0", "6.0"}) {
        const bool six = std::string(version) == "6.0";
        Publication p;
        p.version = version;
        Story s{"Corps", 101};
        s.notes = {"Note."};
        p.stories = {s};
        p.pages = {{1}};
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        EXPECT_EQ(TexteEntier(*agent), six ? "CorpsNote." : "Corps") << version;

        // A selected text frame: the whole of its story, from version 6.
        p.selection = ParIndex("txtf", 1, ParIndex("page", 1, Document()));
        auto outils = Agent(p);
        outils->InitPourOutils();
        EXPECT_EQ(outils->monDebutSelection, 0) << version;
        EXPECT_EQ(outils->maFinSelection, six ? 5 : 0) << version;
        // The tools take the story alone, without its footnote: 5 is the length of "Corps", not
        // the 10 of "CorpsNote.". Before version 6 the frame gives nothing and all three positions
        // stay 0.
        EXPECT_EQ(outils->maFinDocument, six ? 5 : 0) << version;
    }
}

TEST_F(TexteurInDesignTest, TheCaretBecomesAFlatPositionThroughItsStoryIdentifier)
{
    struct Cas {
        std::int32_t id;
        long index;
        std::int32_t attendu;
    };
    // Page order: story 2 (4 characters), then story 1 (5).
    for (const Cas& c : {Cas{101, 3, 4 + 2}, Cas{102, 1, 0}, Cas{103, 2, 9 + 1}}) {
        Publication p;
        p.stories = {{"Alpha", 101}, {"Beta", 102}, {"Gamma", 103}};
        p.pages = {{1, 2}};
        // Insertion point n lies before character n, so the caret is the story's start plus n - 1.
        // For story 101, after the 4 characters of "Beta", insertion point 3 gives 4 + 2 = 6.
        p.selection = ParIndex("cins", c.index, ParId("cflo", c.id, Document()));
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        // A story outside the list (103, on no page) starts after the last piece.
        EXPECT_EQ(agent->monDebutSelection, c.attendu) << c.id;
        EXPECT_EQ(agent->maFinSelection, c.attendu) << c.id;
        // A caret selects no text, so the correction covers the whole document and not a
        // selection.
        EXPECT_FALSE(agent->jeCorrigeLaSelection);
    }
}

TEST_F(TexteurInDesignTest, TheToolsWorkOnTheObjectHoldingTheSelection)
{
    struct Cas {
        const char* nom;
        AEDesc selection;
        std::int32_t debut, fin, finDocument;
        std::string texte;
    };
    const AEDesc tableau = ParIndex("ctbl", 1, Article(1));
    // Positions are relative to the object that holds the selection, whose text becomes the whole
    // flat text. Characters 4 to 7 give 3 and 7 in a story of 11. A cell named by identifier is
    // selected whole, 0 to 4, while a range of cells leaves an empty selection at the start of its
    // first cell.
    const std::vector<Cas> cas{
        {"a run of text", Caracteres(4, 7, Article(1)), 3, 7, 11, "Alpha beta."},
        {"a caret", ParIndex("cins", 3, Article(1)), 2, 2, 11, "Alpha beta."},
        {"a cell by its identifier", ParId("ccel", 501, tableau), 0, 4, 4, "Deux"},
        {"a range of cells: the first one",
         Plage("ccel", ParNom("ccel", "2:1", tableau), ParNom("ccel", "1:2", tableau), tableau), 0, 0, 4, "Deux"},
        {"a caret in a footnote", ParIndex("cins", 1, ParIndex("FNcl", 1, Article(1))), 0, 0, 5, "Note."},
        {"a page: nothing", ParIndex("page", 1, Document()), 0, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        Publication p;
        Story s{"Alpha beta.", 101};
        // With two columns and identifiers from 500, "Deux" is both cell 501 and "2:1", column
        // before row.
        s.tableaux = {{2, {"Un", "Deux", "Trois", "Quatre"}, 500}};
        s.notes = {"Note."};
        p.stories = {s};
        p.pages = {{1}};
        p.selection = c.selection;
        auto agent = Agent(p);
        agent->InitPourOutils();
        EXPECT_EQ(agent->monDebutSelection, c.debut) << c.nom;
        EXPECT_EQ(agent->maFinSelection, c.fin) << c.nom;
        EXPECT_EQ(agent->maFinDocument, c.finDocument) << c.nom;
        UniChaine t;
        agent->DonneTexteSelectionnay(0, agent->maFinDocument, t);
        EXPECT_EQ(Utf8(t), c.texte) << c.nom;
    }
}

TEST_F(TexteurInDesignTest, ASelectedRunOfTextIsCorrectedAlone)
{
    Publication p;
    p.stories = {{"Alpha", 101}, {"Beta gamma", 102}};
    p.pages = {{1, 2}};
    p.selection = Caracteres(2, 4, Article(2));
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    EXPECT_TRUE(agent->jeCorrigeLaSelection);
    EXPECT_EQ(agent->monDebutSelection, 1);
    EXPECT_EQ(agent->maFinSelection, 4);
    // The end is that of "Beta gamma" alone; with "Alpha" included it would be 15. The selection,
    // characters 2 to 4, is therefore counted from the start of its own story.
    EXPECT_EQ(agent->maFinDocument, 10);
    UniChaine t;
    agent->DonneTexteSelectionnay(0, 4, t);
    EXPECT_EQ(Utf8(t), "Beta");
}

TEST_F(TexteurInDesignTest, ACellRangeSpansFromItsFirstCellToItsLast)
{
    struct Cas {
        const char* debut;
        const char* fin;
        std::int32_t attenduDebut;
        std::int32_t attenduFin;
    };
    // A 3-column, 4-row table of two-character cells after «Tab» (3).
    std::vector<std::string> cellules;
    // The leading zero keeps each cell at two characters, so cell k starts at 3 + 2 * (k - 1).
    for (int k = 1; k <= 12; ++k) cellules.push_back(k < 10 ? "0" + std::to_string(k) : std::to_string(k));
    // "Tab", twelve cells of two characters, then "Fin": 30.
    const std::int32_t fin = 3 + 24 + 3;
    for (const Cas& c : {Cas{"2:1", "3:4", 3 + 2, 3 + 24},
                         // The stop cell first: the end is the document end.
                         Cas{"3:4", "2:1", 3 + 22, fin}}) {
        Publication p;
        Story s{"Tab", 101};
        s.tableaux = {{3, cellules, 500}};
        p.stories = {s, {"Fin", 102}};
        p.pages = {{2, 1}};
        const AEDesc tableau = ParIndex("ctbl", 1, Article(1));
        // Names are column:row. "2:1" is the second cell and starts at 5; "3:4" is the twelfth,
        // from 25 to 27. In the reversed range the start is 25, and since no stop cell follows it,
        // the end falls to 30.
        p.selection = Plage("ccel", ParNom("ccel", c.debut, tableau), ParNom("ccel", c.fin, tableau), tableau);
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        EXPECT_EQ(agent->monDebutSelection, c.attenduDebut) << c.debut;
        EXPECT_EQ(agent->maFinSelection, c.attenduFin) << c.debut;
        EXPECT_EQ(agent->maFinDocument, fin);
    }
    // A cell name without a colon reads nothing.
    Publication p;
    Story s{"Tab", 101};
    s.tableaux = {{3, cellules, 500}};
    p.stories = {s};
    p.pages = {{1}};
    const AEDesc tableau = ParIndex("ctbl", 1, Article(1));
    p.selection = Plage("ccel", ParNom("ccel", "B1", tableau), ParNom("ccel", "3:4", tableau), tableau);
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    // The stop cell "3:4" is well formed, but one unreadable name is enough to leave both
    // positions at 0; the preparation itself still succeeds.
    EXPECT_EQ(agent->monDebutSelection, 0);
    EXPECT_EQ(agent->maFinSelection, 0);
}

TEST_F(TexteurInDesignTest, ACheckAndAWriteStayWithinOnePiece)
{
    Publication p;
    p.stories = {{"Un chat", 101}, {"Deux", 102}};
    p.pages = {{1, 2}};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    ASSERT_EQ(TexteEntier(*agent), "DeuxUn chat");
    // The copy is set by hand to the flat text asserted just above, so the checks start from
    // matching texts.
    agent->maCopieTexte = u"DeuxUn chat";
    EXPECT_TRUE(agent->PeutCorriger(4, 6, Uni("Un")));
    EXPECT_TRUE(agent->PeutCorriger(0, 4, Uni("Deux")));
    // Crossing from story 2 into story 1.
    EXPECT_FALSE(agent->PeutCorriger(2, 6, Uni("uxUn")));

    // A write crossing the end of «Deux» is cut there.
    EXPECT_TRUE(agent->CorrigeDansTexteur(2, 6, 6, 0, Uni("ZZZZ"), false));
    // Flat 2 to 6 covers "ux" of "Deux" and "Un" of the next story. Only "ux" is replaced, by the
    // full new text, and story 1 is left intact.
    EXPECT_EQ(programme.Lis(Article(2), "pcnt"), "DeZZZZ");
    EXPECT_EQ(programme.Lis(Article(1), "pcnt"), "Un chat");
    // The piece's length and text must follow the host, 4 becoming 6, because the flat positions
    // of later pieces are computed from them.
    EXPECT_EQ(agent->mesElements[0]->maLongueur, 6);
    EXPECT_EQ(Utf8(agent->mesElements[0]->monTexte), "DeZZZZ");
    // Recomputes the end after the change of length; the next write relies on the new positions,
    // where story 1 starts at 6 and "chat" lies from 9 to 13.
    agent->CalculeFinDocument();
    EXPECT_EQ(TexteEntier(*agent), "DeZZZZUn chat");

    // Inside story 1: its copy and the host follow.
    EXPECT_TRUE(agent->CorrigeDansTexteur(9, 13, 13, 0, Uni("chien"), false));
    EXPECT_EQ(programme.Lis(Article(1), "pcnt"), "Un chien");
    agent->CalculeFinDocument();
    EXPECT_EQ(TexteEntier(*agent), "DeZZZZUn chien");
}

TEST_F(TexteurInDesignTest, SelectingAddressesThePieceAndShowsItByVersion)
{
    for (const char* version : {"6.0", "7.0"}) {
        Publication p;
        p.version = version;
        p.stories = {{"Un", 101}, {"Deux", 102}};
        p.pages = {{1, 2}};
        auto agent = Agent(p);
        ASSERT_TRUE(agent->InitPourCorrecteur());
        // "Deux" fills 0 to 4 and "Un" 4 to 6, so 5 to 6 is the second character of story 1.
        agent->SelectionneIntervalle(5, 6, -1);
        // After «Deux»: the empty range at a piece end stays in that piece.
        agent->SelectionneIntervalle(4, 4, 4);
        // Version 7 shows the selection with a shtx event on app.sele, version 6 with eShw.
        const std::string montre = std::string(version) == "7.0" ? "shtx app.sele\n" : "eShw\n";
        EXPECT_EQ(programme.Journal(), "selt app.docu[\"Revue\"].cflo[1].cha[2..2]\n" + montre +
                                           "selt app.docu[\"Revue\"].cflo[2].cha[4..4]\n" + montre)
            << version;
        // Position 4 is also where "Un" starts. The host receives the last character of "Deux",
        // cha[4..4], while the agent keeps the caret at 4.
        EXPECT_EQ(agent->monDebutSelection, 4);
    }
}

TEST_F(TexteurInDesignTest, AClosedDocumentIsDeadAnOpenOneBecomesActive)
{
    Publication p;
    p.stories = {{"Un", 101}};
    p.pages = {{1}};
    auto agent = Agent(p);
    agent->DesigneDocument();
    EXPECT_FALSE(agent->DocEstMort());
    // The journal holds the activation alone: asking whether the document is dead adds nothing to
    // it.
    EXPECT_EQ(programme.Journal(), "setd app pacd app.docu[\"Revue\"]\n");
    p.documentOuvert = false;
    // The agent is kept and only the host changes, so DocEstMort has to ask the host again and
    // cannot rely on its earlier answer.
    programme.Arbre(Arbre(p));
    EXPECT_TRUE(agent->DocEstMort());
    // Without a front document the preparation fails.
    EXPECT_FALSE(agent->InitPourCorrecteur());
    // The two preparations fail differently: the corrector's returns false, the tools' lets the
    // OSErr out, so a caller of the latter must catch it.
    EXPECT_THROW(agent->InitPourOutils(), OSErr);
}

TEST_F(TexteurInDesignTest, ASuspensionRebuildsAtTheNextCorrectorSynchronisation)
{
    Publication p;
    p.stories = {{"Un", 101}};
    p.pages = {{1}};
    auto agent = Agent(p);
    ASSERT_TRUE(agent->InitPourCorrecteur());
    p.stories = {{"Un deux", 101}};
    programme.Arbre(Arbre(p));
    agent->SynchronisePositions();
    // The host already holds "Un deux", but without a suspension the synchronisation keeps the
    // pieces read earlier, and the end stays at 2.
    EXPECT_EQ(agent->maFinDocument, 2);
    agent->Suspends();
    // Suspending only raises the flag; the text is read again at the synchronisation that follows.
    EXPECT_TRUE(agent->jeDoisReconstruire);
    agent->SynchronisePositions();
    EXPECT_EQ(TexteEntier(*agent), "Un deux");
}

}  // namespace
