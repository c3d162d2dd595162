// The mail peer: the message read once per synchronisation into a local
// copy, blocks cut from it, corrections and replacements applied to it.

#include "connectors/peers/ImplTexteurThunderbird.h"

#include <gtest/gtest.h>

#include "tests/connectors/peers/PairsEssai.h"

using namespace essaipairs;

namespace {

// Drives the mail texteur against a fake peer in the same process and compares its local copy, the
// peer's text and the journal of messages the peer received. SetUp gives the peer a 23-character
// message; a test then calls SynchronisePositions to fill the copy that later reads and edits work
// on. Several tests clear the journal after that, so that it speaks for the later calls alone. The
// waits run on the fixture's fake clock, which counts their slices.
class ImplTexteurThunderbirdTest : public EssaiPairs {
protected:
    void SetUp() override
    {
        // The base comes first: it creates horloge, which PairLocal captures to schedule its late
        // answers.
        EssaiPairs::SetUp();
        pair = std::make_unique<PairLocal>(horloge.get());
        pair->pair.texte = u"Bonjour Marc, à demain.";
        impl = std::make_unique<ImplTexteurThunderbird>("msg-é-7", pair->Nom());
    }
    std::unique_ptr<PairLocal> pair;
    // Declared after pair, so it is destroyed before the peer's name is withdrawn.
    std::unique_ptr<ImplTexteurThunderbird> impl;
};

TEST_F(ImplTexteurThunderbirdTest, LeMessageEstLuUneFoisParSynchronisation)
{
    impl->SynchronisePositions();
    EXPECT_EQ(S(impl->DonneCopie()), u"Bonjour Marc, à demain.");
    EXPECT_EQ(pair->Compte("synchronisePositions"), 1);
    EXPECT_EQ(pair->Compte("donneFinDoc"), 1);
    ASSERT_EQ(pair->Compte("donneBloc:to:"), 1);
    // The whole message is asked for in one block, up to the 23 that donneFinDoc answered.
    EXPECT_EQ(pair->pair.journal.back(), "donneBloc:to: 0 23");

    // A second one without a suspension sends nothing and keeps the copy.
    pair->pair.journal.clear();
    pair->pair.texte = u"Autre chose";
    impl->SynchronisePositions();
    EXPECT_TRUE(pair->pair.journal.empty());
    EXPECT_EQ(S(impl->DonneCopie()), u"Bonjour Marc, à demain.");

    // After a suspension the message is read again.
    impl->Suspends();
    impl->SynchronisePositions();
    EXPECT_EQ(S(impl->DonneCopie()), u"Autre chose");
    EXPECT_EQ(pair->Compte("synchronisePositions"), 1);
}

TEST_F(ImplTexteurThunderbirdTest, LesBlocsSontCoupesDansLaCopie)
{
    impl->SynchronisePositions();
    pair->pair.journal.clear();
    EXPECT_EQ(S(impl->DonneBloc(0, 7)), u"Bonjour");
    EXPECT_EQ(S(impl->DonneBloc(8, 23)), u"Marc, à demain.");
    // An end one past the 23 characters gives an empty block, not a shortened one.
    EXPECT_TRUE(impl->DonneBloc(8, 24).EstVide());
    EXPECT_TRUE(impl->DonneBloc(30, 40).EstVide());
    EXPECT_TRUE(impl->DonneBloc(-1, 3).EstVide());
    EXPECT_TRUE(pair->pair.journal.empty());
    // In tools mode the peer's selection comes first.
    pair->pair.selDebut = 8;
    pair->pair.selFin = 12;
    impl->InitPour(InterfaceAgentTexteur::kModeOutils);
    // The range asked for holds "Bonjour", but the selection from 8 to 12 wins over it.
    EXPECT_EQ(S(impl->DonneBloc(0, 7)), u"Marc");
}

TEST_F(ImplTexteurThunderbirdTest, UneCorrectionChangeLaCopieAvantDePartir)
{
    impl->SynchronisePositions();
    impl->CorrigeDansTexteur(2, 5, U(u"123456"), false);
    EXPECT_EQ(impl->DonneCopie().Longueur(), 26);
    EXPECT_EQ(S(impl->DonneCopie()), u"Bo123456ur Marc, à demain.");
    // The third number is the change of length: 6 new characters for the 3 between 2 and 5, so 23
    // becomes 26.
    EXPECT_EQ(pair->pair.journal.back(), "corrigeDansTexteur:to:delta:with: 2 5 3 123456");
    EXPECT_EQ(pair->pair.texte, u"Bo123456ur Marc, à demain.");

    // With the peer gone the copy is still corrected.
    pair->Retire();
    impl->CorrigeDansTexteur(2, 5, U(u"123456"), false);
    // Positions 2 to 5 now hold "123", so the copy gains 3 more characters: 26 + 3 = 29.
    EXPECT_EQ(impl->DonneCopie().Longueur(), 29);
    // A range beyond the copy changes nothing.
    impl->CorrigeDansTexteur(20, 40, U(u"x"), false);
    EXPECT_EQ(impl->DonneCopie().Longueur(), 29);
}

TEST_F(ImplTexteurThunderbirdTest, RemplaceMotSuitLaDerniereSelectionMemeSautee)
{
    impl->SynchronisePositions();
    impl->InitPour(InterfaceAgentTexteur::kModeOutils);
    impl->SelectionneIntervalle(8, 12);
    // The selection is not sent in this mode, yet its range is kept: RemplaceMot below still
    // replaces 8 to 12, "Marc".
    EXPECT_EQ(pair->Compte("selectionneIntervalle:to:"), 0);
    impl->RemplaceMot(U(u"Luc"));
    EXPECT_EQ(S(impl->DonneCopie()), u"Bonjour Luc, à demain.");
    EXPECT_EQ(pair->Compte("remplaceMot:"), 1);
    // A synchronisation puts the positions back to 0.
    impl->Suspends();
    impl->SynchronisePositions();
    // With the positions at 0 the word is inserted at the head; the old range 8 to 12 would have
    // left "Bonjo" there.
    impl->RemplaceMot(U(u"Oh ! "));
    EXPECT_EQ(S(impl->DonneCopie()).substr(0, 5), u"Oh ! ");
}

TEST_F(ImplTexteurThunderbirdTest, LaFinDeBoiteNEstJamaisConnue)
{
    impl->SynchronisePositions();
    pair->pair.journal.clear();
    for (int32_t pos : {-3, 0, 5, 23, 1000}) EXPECT_EQ(impl->DonnePosFinBoite(pos), -1) << pos;
    EXPECT_TRUE(pair->pair.journal.empty());
    EXPECT_EQ(horloge->tranches, 1);  // the synchronisation's
}

TEST_F(ImplTexteurThunderbirdTest, LIdentifiantEtLeTexteDuMessage)
{
    impl->SynchronisePositions();
    impl->CorrigeDansTexteur(8, 12, U(u"Luc"), false);
    EXPECT_EQ(S(impl->DonneIdDocument()), u"msg-é-7");
    EXPECT_EQ(S(impl->DonneTexteDuCourriel()), u"Bonjour Luc, à demain.");
    EXPECT_EQ(impl->DonneAgentCourrielleur(), impl.get());
    EXPECT_EQ(static_cast<InterfaceTexteur*>(impl.get())->DonneAgentCourrielleur(), impl.get());
    EXPECT_EQ(impl->TailleBlocDeTexte(), 32768);
    EXPECT_FALSE(impl->GereInsertions());
}

TEST_F(ImplTexteurThunderbirdTest, UneSynchronisationSansReponseLaisseUneCopieVide)
{
    impl->SynchronisePositions();
    // Without this suspension the next synchronisation would keep the copy and send nothing, so no
    // answer could go missing.
    impl->Suspends();
    pair->pair.delaiMs = -1;
    impl->SynchronisePositions();
    // One unanswered synchronisation breaks the link: the copy is emptied, and even the identifier
    // given at construction is no longer returned.
    EXPECT_FALSE(impl->EstValide());
    EXPECT_TRUE(impl->DonneCopie().EstVide());
    EXPECT_TRUE(impl->DonneBloc(0, 3).EstVide());
    EXPECT_TRUE(impl->DonneTexteDuCourriel().EstVide());
    EXPECT_TRUE(impl->DonneIdDocument().EstVide());
    EXPECT_TRUE(impl->DocEstMort());
    // Later synchronisations send nothing.
    pair->pair.journal.clear();
    impl->Suspends();
    impl->SynchronisePositions();
    EXPECT_TRUE(pair->pair.journal.empty());
}

}  // namespace
