// The browser's and mail composer's agent and its mirror against fake
// text servers of this process: positions read once a suspension and
// clamped, box ends, tools mode, blocks, corrections, the name buffer and
// the mail message's identifier and text.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "connectors/textservers/InterfaceElvorinMozilla.h"
#include "connectors/textservers/TexteurMozillaCtrl.h"
#include "tests/connectors/textservers/ServeursTexteEssai.h"

using namespace essaiserveurs;

namespace {

// Each test builds a fake server, attaches an agent to it by the server's name, and compares what
// the agent holds with what the server logged or was asked. DocumentLocal plays a whole document
// with a text and a selection. RepondeurLocal returns canned replies, so a test can feed numbers
// that do not agree with each other.
class MozillaCtrl : public EssaiServeurs {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does to the process hooks can undo the one
        // installed below.
        EssaiServeurs::SetUp();
        ProcessusHote::sAmeneDevant = [this](const plat::ProcessSerialNumber& psn) {
            devant.push_back(psn.lowLongOfPSN);
        };
    }
    // In these tests kind 30 is the browser and kind 29 the mail composer. The link is made from
    // the name alone, so a name that nobody serves also yields an agent, one whose document is
    // gone.
    std::unique_ptr<TexteurMozillaCtrl> Agent(int sorte, const std::string& nom)
    {
        return std::make_unique<TexteurMozillaCtrl>(sorte, UniChaine(nom, UniChaine::kCodageUTF8));
    }
    // Low halves of the process numbers brought forward, in call order; empty when no process was.
    std::vector<std::uint32_t> devant;
};

TEST_F(MozillaCtrl, PositionsAreReadOnceASuspension)
{
    DocumentLocal doc(u"Un texte de vingt-six unités.");
    doc.document.selDebut = 3;
    doc.document.selFin = 8;
    auto a = Agent(30, doc.Nom());
    a->SynchronisePositions();
    EXPECT_TRUE(a->DonneSynchronise());
    // The end is counted in UTF-16 units: 29 here, with é counting as one.
    EXPECT_EQ(a->maFinDocument, 29);
    EXPECT_EQ(a->monDebutSelection, 3);
    EXPECT_EQ(a->maFinSelection, 8);
    // The number of donneFinDoc requests in the log stands for the number of full readings.
    EXPECT_EQ(doc.Lignes("donneFinDoc").size(), 1u);
    // Again without a suspension: a ping only.
    doc.document.selDebut = 0;
    a->SynchronisePositions();
    EXPECT_EQ(doc.Lignes("donneFinDoc").size(), 1u);
    // The server's selection now starts at 0, so the old 3 proves that the agent kept its copy.
    EXPECT_EQ(a->monDebutSelection, 3);
    // After a suspension: read again.
    a->Suspends();
    // Suspending only clears the mark; the new reading waits for the next SynchronisePositions.
    EXPECT_FALSE(a->DonneSynchronise());
    a->SynchronisePositions();
    EXPECT_EQ(doc.Lignes("donneFinDoc").size(), 2u);
    EXPECT_EQ(a->monDebutSelection, 0);
}

TEST_F(MozillaCtrl, ThePositionsAreClamped)
{
    // The first three numbers are replied, the last three expected. An end below 0 becomes 0. A
    // selection start outside the document falls back to 0 (30 of 20 gives 0), while a selection
    // end beyond it stops at the document's end (25 of 20 gives 20). A reversed selection, 12 to
    // 4, is kept as it is.
    const struct {
        std::int32_t fin, debut, finSel;
        std::int32_t finLue, debutLu, finSelLue;
    } cas[] = {{-5, 0, 0, 0, 0, 0},
               {20, 30, 10, 20, 0, 10},
               {20, 5, 25, 20, 5, 20},
               {20, 12, 4, 20, 12, 4},
               {20, -2, 3, 20, 0, 3}};
    for (const auto& c : cas) {
        RepondeurLocal r;
        r.Repond("docEstMort", ValeurIPC::Entier32(0));
        r.Repond("synchronisePositions", ValeurIPC::Entier32(0));
        r.Repond("donneFinDoc", ValeurIPC::Entier32(c.fin));
        r.Repond("donneDebutSelDsTexte", ValeurIPC::Entier32(c.debut));
        r.Repond("donneFinSelDsTexte", ValeurIPC::Entier32(c.finSel));
        auto a = Agent(30, r.Nom());
        a->SynchronisePositions();
        EXPECT_EQ(a->maFinDocument, c.finLue) << c.fin << " " << c.debut << " " << c.finSel;
        EXPECT_EQ(a->monDebutSelection, c.debutLu) << c.fin << " " << c.debut << " " << c.finSel;
        EXPECT_EQ(a->maFinSelection, c.finSelLue) << c.fin << " " << c.debut << " " << c.finSel;
    }
}

TEST_F(MozillaCtrl, ADeadDocumentDropsTheMirror)
{
    DocumentLocal doc(u"texte");
    auto a = Agent(30, doc.Nom());
    EXPECT_FALSE(a->DocEstMort());
    doc.document.mort = true;
    // The synchronisation is what notices the death and lets go of the mirror; the calls below
    // then answer without one.
    a->SynchronisePositions();
    EXPECT_EQ(a->DonneInterface(), nullptr);
    EXPECT_FALSE(a->DonneLienValide());
    EXPECT_TRUE(a->DocEstMort());
    // With no mirror to ask, the box end falls back to the last known document end, whatever the
    // position.
    EXPECT_EQ(a->DonnePosFinBoite(2), a->maFinDocument);
    EXPECT_FALSE(a->PeutCorriger(0, 1, U(u"t")));
    // A server nobody registered: gone from the start.
    auto b = Agent(29, "ElvorinThunderbird-0-0");
    EXPECT_TRUE(b->DocEstMort());
    // Either answer is accepted for a server that was never reached.
    EXPECT_TRUE(b->DonneIdTexteur().empty() || b->DonneIdTexteur() == "ElvorinThunderbird-0-0");
}

TEST_F(MozillaCtrl, ABoxEndOfMinusOneIsTheDocumentEnd)
{
    RepondeurLocal r;
    r.Repond("docEstMort", ValeurIPC::Entier32(0));
    r.Repond("donneFinDoc", ValeurIPC::Entier32(40));
    r.Repond("donnePosFinBoite:", ValeurIPC::Entier32(-1));
    auto a = Agent(30, r.Nom());
    // Must come before the box end is asked: the 40 used in place of -1 is the document end read
    // here.
    a->SynchronisePositions();
    EXPECT_EQ(a->DonnePosFinBoite(5), 40);
    r.Repond("donnePosFinBoite:", ValeurIPC::Entier32(17));
    // The new reply shows at once, so a box end is asked for at each call and not remembered.
    EXPECT_EQ(a->DonnePosFinBoite(5), 17);
    EXPECT_EQ(r.derniers["donnePosFinBoite:"].at(0).EnEntier32(), 5);
}

TEST_F(MozillaCtrl, InToolsModeTheBrowserLeavesTheSelectionAlone)
{
    DocumentLocal nav(u"Un mot choisi ici.");
    nav.document.selDebut = 3;
    nav.document.selFin = 6;
    auto a = Agent(30, nav.Nom());
    // The selection 3 to 6 is read here and becomes a text of its own, so positions then run from
    // 0 to 3.
    a->InitPourOutils();
    EXPECT_FALSE(a->DonneModeCorrecteur());
    // The selected text is the working text.
    EXPECT_EQ(a->monDebutSelection, 0);
    EXPECT_EQ(a->maFinSelection, 3);
    UniChaine t;
    // The range counts from the start of the selected text: 0 to 3 here is 3 to 6 in the document.
    a->DonneTexteSelectionnay(0, 3, t);
    EXPECT_EQ(V(t), u"mot");
    a->SelectionneIntervalle(7, 13, -1);
    // Neither the server nor the agent's own positions move.
    EXPECT_TRUE(nav.Lignes("selectionneIntervalle:to:").empty());
    EXPECT_EQ(a->monDebutSelection, 0);
    EXPECT_EQ(a->maFinSelection, 3);
    // In corrector mode it selects.
    a->InitPourCorrecteur();
    a->SelectionneIntervalle(7, 13, -1);
    EXPECT_EQ(nav.Lignes("selectionneIntervalle:to:"), (std::vector<std::string>{"selectionneIntervalle:to: 7 13"}));
    EXPECT_EQ(a->monDebutSelection, 7);
    // The mail composer always selects.
    DocumentLocal courriel(u"Un message.");
    auto m = Agent(29, courriel.Nom());
    // Tools mode again, yet the request goes out and the agent's selection follows it to 3 and 10.
    m->InitPourOutils();
    m->SelectionneIntervalle(3, 10, -1);
    EXPECT_EQ(courriel.Lignes("selectionneIntervalle:to:"),
              (std::vector<std::string>{"selectionneIntervalle:to: 3 10"}));
    EXPECT_EQ(m->monDebutSelection, 3);
    EXPECT_EQ(m->maFinSelection, 10);
}

TEST_F(MozillaCtrl, TheMirrorKeepsOneUnitMoreThanTheRange)
{
    DocumentLocal doc(u"0123456789abcdefghij");
    InterfaceElvorinMozilla miroir(UniChaine(doc.Nom(), UniChaine::kCodageUTF8));
    // The fake answers the range; a server answering more is cut to 5.
    EXPECT_EQ(V(miroir.DonneBloc(10, 14)), u"abcd");
    RepondeurLocal r;
    r.Repond("donneBloc:to:", ValeurIPC::Utf16(u"abcdefgh"));
    InterfaceElvorinMozilla long_(UniChaine(r.Nom(), UniChaine::kCodageUTF8));
    // 14 - 10 = 4 units, plus one, so the eight units replied are cut to five.
    EXPECT_EQ(V(long_.DonneBloc(10, 14)), u"abcde");
    // The agent's block is the mirror's.
    auto a = Agent(30, r.Nom());
    UniChaine t;
    a->DonneBloc(10, 14, t);
    EXPECT_EQ(V(t), u"abcde");
    // Answered without asking.
    EXPECT_EQ(miroir.DonneIdDocument(), 0);
    EXPECT_EQ(miroir.TailleBlocDeTexte(), 0);
    EXPECT_TRUE(miroir.EstValide());
    EXPECT_TRUE(doc.Lignes("donneIdDocument").empty());
    EXPECT_TRUE(doc.Lignes("tailleBlocDeTexte").empty());
    // The agent gives a block size of its own, not the mirror's 0.
    EXPECT_EQ(a->TailleBlocDeTexte(), 32700);
    // The agent's block reader keeps only the range's 4.
    a->maCopieTexte.assign(20, AgentTexteur::kNonLu);
    std::int32_t fin = 0;
    EXPECT_EQ(a->LisBloc(10, 14, fin), 4);
    EXPECT_EQ(fin, 14);
    // The fifth unit, e, was received but not copied: position 14 still holds the unread mark.
    // Writing it would pass off as read a unit outside the range.
    EXPECT_EQ(a->maCopieTexte.substr(10, 5), std::u16string(u"abcd") + AgentTexteur::kNonLu);
}

TEST_F(MozillaCtrl, ACorrectionSendsItsDeltaAndTheWholeText)
{
    DocumentLocal doc(u"0123456789abcdefghij");
    auto a = Agent(30, doc.Nom());
    // The 99 passed here does not reach the server. The delta sent is the new length less the
    // range's, 6 - (14 - 10) = 2.
    EXPECT_TRUE(a->CorrigeDansTexteur(10, 14, 14, 99, U(u"ABCDEF"), false));
    EXPECT_EQ(doc.Lignes("corrigeDansTexteur:to:delta:with:"),
              (std::vector<std::string>{"corrigeDansTexteur:to:delta:with: 10 14 2 ABCDEF"}));
    EXPECT_EQ(doc.document.texte, u"0123456789ABCDEFefghij");
}

TEST_F(MozillaCtrl, TheNameBufferHoldsTheTitleThenTheRequestsName)
{
    DocumentLocal doc(u"texte");
    // Longer than the 256-byte buffer, so that the cut shows: 255 letters and the closing zero.
    doc.document.titre = std::u16string(300, u'T');
    auto a = Agent(30, doc.Nom());
    char nom[256];
    a->CopieNomDocument(nom);
    EXPECT_EQ(std::string(nom), std::string(255, 'T'));
    // A title in accented letters: one byte each in Mac Roman.
    doc.document.titre = u"Résumé";
    auto b = Agent(30, doc.Nom());
    b->CopieNomDocument(nom);
    EXPECT_EQ(UniChaine(nom, UniChaine::kCodageMacRoman), U(u"Résumé"));
    // From here on the name given to Initialise takes precedence over the document's title, and 99
    // is the process to return to.
    b->Initialise(plat::ProcessSerialNumber{0, 99}, "Autre nom");
    b->CopieNomDocument(nom);
    EXPECT_STREQ(nom, "Autre nom");
    b->RetourneAuTexteur();
    // One return does two things: it brings the host process forward and tells the document
    // server.
    EXPECT_EQ(devant, (std::vector<std::uint32_t>{99}));
    EXPECT_EQ(doc.Lignes("retourneAuTexteur").size(), 1u);
}

TEST_F(MozillaCtrl, TheMailComposersIdentifierAndText)
{
    DocumentLocal doc(u"Bonjour,\nvoici le texte.");
    auto m = Agent(29, doc.Nom());
    EXPECT_TRUE(m->monEstCourriel);
    // The composer's identifier is the server's name, and it is also the argument sent when its
    // text is asked for.
    EXPECT_EQ(m->DonneIdTexteur(), doc.Nom());
    EXPECT_EQ(V(m->DonneTexteDuCourriel()), u"Bonjour,\nvoici le texte.");
    auto n = Agent(30, doc.Nom());
    EXPECT_FALSE(n->monEstCourriel);
    EXPECT_EQ(m->DonneRetourDeCharriot(), "\n");
}

TEST_F(MozillaCtrl, AMailTextBeyondTheReplyBoundIsRefused)
{
    RepondeurLocal r;
    r.Repond("docEstMort", ValeurIPC::Entier32(0));
    auto m = Agent(29, r.Nom());
    // The bound is inclusive: 524,288 units pass and one more gives an empty text, not a shortened
    // one. The last case shows that a refusal does not carry over to the next request on the same
    // agent.
    const struct {
        std::size_t unites;
        bool garde;
    } cas[] = {{512 * 1024, true}, {512 * 1024 + 1, false}, {3, true}};
    for (const auto& c : cas) {
        r.Repond("donneTexteDuCourriel:", ValeurIPC::Utf16(std::u16string(c.unites, u'm')));
        EXPECT_EQ(static_cast<std::size_t>(m->DonneTexteDuCourriel().Longueur()), c.garde ? c.unites : 0u) << c.unites;
    }
    // The identifier asked is the server's name.
    EXPECT_EQ(r.derniers["donneTexteDuCourriel:"].at(0).EnUtf8(), r.Nom());
}

TEST_F(MozillaCtrl, TheDestructorCutsTheLink)
{
    DocumentLocal doc(u"texte");
    {
        // The agent dies at the end of this block while the document outlives it, so the log can
        // still be read afterwards.
        auto a = Agent(30, doc.Nom());
    }
    EXPECT_EQ(doc.Lignes("rompsLienTexteur").size(), 1u);
}

}  // namespace
