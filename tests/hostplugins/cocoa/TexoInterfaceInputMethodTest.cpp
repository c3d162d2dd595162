// The input-method adapter over a fake input client: the user's selection
// kept across the length's measure, the shortest walk of the caret, reading
// through proposed ranges, writing through marked text (deferred while a
// reply is awaited), and the failure values.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "hostplugins/cocoa/TexoInterfaceInputMethod.h"
#include "platform/runloop/Boucle.h"
#include "tests/hostplugins/cocoa/FauxClientSaisie.h"

namespace {

// The alphabet repeats every 26 characters, so the text expected at a position can be worked out:
// "c" at 2, "a" again at 26.
std::shared_ptr<faux::ClientSaisie> Client(std::size_t longueur)
{
    std::u16string t;
    for (std::size_t i = 0; i < longueur; ++i) t.push_back(static_cast<char16_t>(u'a' + i % 26));
    return std::make_shared<faux::ClientSaisie>(t);
}

TEST(InputMethod, LaLongueurLaisseLeCaretALaFinEtGardeLaSelectionDeLUtilisateur)
{
    auto c = Client(40);
    c->ancre = 5;
    c->tete = 9;
    TexoInterfaceInputMethod a(c);
    // Measuring moves the client's caret to the end. The selection from before, 5 to 9, is kept
    // aside and handed out by the next selectionStart, once only.
    EXPECT_EQ(a.textLength(), 40);
    EXPECT_EQ(c->ancre, 40);
    EXPECT_EQ(c->tete, 40);
    std::int32_t d = -1, f = -1;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 5);
    EXPECT_EQ(f, 9);
    // A second one: the selection as it is now.
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 40);
    EXPECT_EQ(f, 40);
}

TEST(InputMethod, SelectionParLeChemindLePlusCourt)
{
    struct Cas {
        // The starting selection, then the range asked for. The jumps to the end and to the start
        // are checked exactly, the total of moves only against a ceiling.
        std::int64_t ancre, tete;
        std::int32_t de, a;
        int versFin, versDebut;
        int mouvementsMax;
    };
    // In the first case 9990 is 9980 steps from the caret but 10 from the end. One jump, 10 steps
    // back and 5 to extend stay well under 30, which walking from the caret could not.
    const Cas cas[] = {
        {10, 10, 9990, 9995, 1, 0, 30},      // near the end of a long document
        {9000, 9000, 5, 8, 0, 1, 30},        // near its start
        {5000, 5003, 5010, 5012, 0, 0, 30},  // near the selection
        {5000, 5003, 4990, 4992, 0, 0, 30},  // before it
        {0, 0, 0, 0, 0, 0, 2},               // a caret at the start
    };
    for (const Cas& k : cas) {
        auto c = Client(10000);
        TexoInterfaceInputMethod a(c);
        // The measure itself moves the caret, so the starting selection is placed and the counters
        // are cleared after it. Only the moves of selectTextRangeFrom are counted.
        ASSERT_EQ(a.textLength(), 10000);
        c->ancre = k.ancre;
        c->tete = k.tete;
        c->versFin = c->versDebut = c->mouvements = 0;
        ASSERT_TRUE(a.selectTextRangeFrom(k.de, k.a));
        const PlageSaisie s = c->selectedRange();
        EXPECT_EQ(s.location, k.de) << k.de;
        EXPECT_EQ(s.location + s.length, k.a) << k.de;
        EXPECT_EQ(c->versFin, k.versFin) << k.de;
        EXPECT_EQ(c->versDebut, k.versDebut) << k.de;
        EXPECT_LE(c->mouvements, k.mouvementsMax) << k.de;
    }
}

TEST(InputMethod, UnClientSansSelectionPartDuDebut)
{
    auto c = Client(100);
    c->sansSelection = true;
    TexoInterfaceInputMethod a(c);
    std::int32_t d = -1, f = -1;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 0);
    // Without a selection the length cannot be measured, yet selecting still works from the start:
    // 3 steps to reach 3 and 2 to extend make 5, within the ceiling of 6.
    EXPECT_EQ(a.textLength(), -1);
    ASSERT_TRUE(a.selectTextRangeFrom(3, 5));
    EXPECT_LE(c->mouvements, 6);
}

TEST(InputMethod, LectureParPlagesProposees)
{
    auto c = Client(30);
    TexoInterfaceInputMethod a(c);
    // The initial "x" shows that an empty range clears the output; it does so without reading from
    // the client.
    std::u16string t = u"x";
    ASSERT_TRUE(a.textRangeFrom(4, 4, t));
    EXPECT_EQ(t, u"");
    EXPECT_EQ(c->lectures, 0);
    ASSERT_TRUE(a.textRangeFrom(2, 5, t));
    EXPECT_EQ(t, u"cde");
    // A client answering more than asked is cut to the range.
    c->enTrop = 4;
    ASSERT_TRUE(a.textRangeFrom(2, 5, t));
    EXPECT_EQ(t, u"cde");
    EXPECT_FALSE(a.textRangeFrom(5, 2, t));
}

TEST(InputMethod, RemplacementParTexteMarque)
{
    auto c = std::make_shared<faux::ClientSaisie>(u"le 19ème siècle");
    TexoInterfaceInputMethod a(c);
    ASSERT_TRUE(a.replaceTextRangeFrom(3, 8, "19e"));
    EXPECT_EQ(c->texte, u"le 19e siècle");
    EXPECT_EQ(c->marque, u"19e");
    // The marked text is selected whole, 0 to 3 being relative to "19e" and not to the document.
    // It is then unmarked once.
    EXPECT_EQ(c->selMarquee.location, 0);
    EXPECT_EQ(c->selMarquee.length, 3);
    EXPECT_EQ(c->demarquages, 1);
}

TEST(InputMethod, RemplacementRemisAuTourSuivantPendantUneAttenteDeReponse)
{
    auto c = std::make_shared<faux::ClientSaisie>(u"un deux");
    {
        TexoInterfaceInputMethod a(c);
        a.setAttendReponse([] { return true; });
        // While the callback returns true the replacement is only queued: the call succeeds with
        // the text unchanged, and the write happens when the loop runs.
        ASSERT_TRUE(a.replaceTextRangeFrom(0, 2, "Un"));
        EXPECT_EQ(c->texte, u"un deux");
        plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(20));
        EXPECT_EQ(c->texte, u"Un deux");
        // An adapter gone before the loop's turn changes nothing.
        ASSERT_TRUE(a.replaceTextRangeFrom(3, 7, "trois"));
    }
    plat::Boucle::Courante().TournePendant(std::chrono::milliseconds(20));
    EXPECT_EQ(c->texte, u"Un deux");
}

TEST(InputMethod, VueDisparueOuQuiJetteValeursDEchec)
{
    auto c = Client(10);
    TexoInterfaceInputMethod a(c);
    int arrets = 0;
    a.setQuandArrete([&] { ++arrets; });
    EXPECT_TRUE(a.makeSelectionVisible());
    EXPECT_TRUE(a.bringAppToFront());
    EXPECT_EQ(c->activations, 1);
    // A client that throws must not let the exception reach the caller: the calls return -1 or
    // false.
    c->jette = true;
    EXPECT_EQ(a.textLength(), -1);
    std::int32_t d = 0, f = 0;
    EXPECT_FALSE(a.selectionStart(d, f));
    EXPECT_FALSE(a.selectTextRangeFrom(0, 1));
    c->jette = false;
    // A vanished view stops the adapter at the next call. The replacement tried afterwards fails
    // without running the callback again, so the count stays at 1.
    c->present = false;
    EXPECT_FALSE(a.makeSelectionVisible());
    EXPECT_TRUE(a.EstArrete());
    EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "x"));
    EXPECT_EQ(arrets, 1);
}

}  // namespace
