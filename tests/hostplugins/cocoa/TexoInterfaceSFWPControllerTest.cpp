// The flowing-text box adapter over a fake storage: locked fields counted
// as one position each, the host's characters read as the corrector's, the
// replacement's control characters, the selection in box positions, and
// the shutdown when the storage refuses a change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hostplugins/cocoa/TexoInterfaceSFWPController.h"
#include "tests/hostplugins/cocoa/FauxMiseEnPage.h"

namespace {

using Plages = std::vector<PlageMiseEnPage>;

// «ab», a locked field of five characters, «cd».
struct BoiteAvecChamp : ::testing::Test {
    // Storage positions: «a» 0, «b» 1, the field 2 to 6, «c» 7, «d» 8. The box folds the field
    // into one position, so it reads a 0, b 1, field 2, c 3, d 4. Past the field, a storage
    // position is the box position plus four.
    faux::Stockage stockage{u"ab\u00ab12\u00bbxcd"};
    // The controller is given the address of the storage, so the storage has to be declared before
    // it and outlive it.
    std::shared_ptr<faux::ControleurTexte> controleur = std::make_shared<faux::ControleurTexte>(&stockage);
    BoiteAvecChamp() { stockage.AjouteChamp({2, 5}, false); }
};

TEST_F(BoiteAvecChamp, UnChampVerrouilleCompteUnePositionLueCommeSautDePage)
{
    TexoInterfaceSFWPController a(controleur);
    EXPECT_EQ(a.LongueurBoite(), 5);
    // The adapter can count its box, yet the length message still answers its failure value; a
    // caller has to bound its ranges without it.
    EXPECT_EQ(a.textLength(), -1);
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 5, t));
    EXPECT_EQ(t, u"ab\fcd");
    ASSERT_TRUE(a.textRangeFrom(3, 5, t));
    EXPECT_EQ(t, u"cd");
}

// A box range is cut around the fields it meets, leaving a piece of real text on each side even
// when that piece is empty. Box {1, 3} holds b, the field and c, hence {1, 1} and {7, 1}. The
// field alone gives two empty pieces, at 2 where it starts and at 7 where it ends.
TEST_F(BoiteAvecChamp, PlagesDeBoiteEnPlagesDuStockage)
{
    const Plages exclues = TexoInterfaceSFWPController::sortedExcludedRangesForStorage(stockage);
    ASSERT_EQ(exclues, (Plages{{2, 5}}));
    struct Cas {
        PlageMiseEnPage boite;
        Plages attendu;
    };
    const Cas cas[] = {
        {{1, 3}, {{1, 1}, {7, 1}}},  // across the field
        {{1, 2}, {{1, 1}, {7, 0}}},  // ending on the field
        {{0, 2}, {{0, 2}}},          // before it
        {{3, 2}, {{7, 2}}},          // after it
        {{2, 1}, {{2, 0}, {7, 0}}},  // the field alone
        {{4, 0}, {{8, 0}}},          // a caret after it
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexoInterfaceSFWPController::rangesForElvorinRange(c.boite, exclues), c.attendu)
            << c.boite.location << "," << c.boite.length;
}

// The way back folds a covered field into one position. Storage {1, 7} holds b, five field
// characters and c, so its box length is 7 - 4 = 3. A caret at 8 loses the same four positions and
// lands on 4.
TEST_F(BoiteAvecChamp, PlagesDuStockageEnPlagesDeBoite)
{
    const Plages exclues = TexoInterfaceSFWPController::sortedExcludedRangesForStorage(stockage);
    struct Cas {
        PlageMiseEnPage stockage;
        PlageMiseEnPage attendu;
    };
    const Cas cas[] = {
        {{1, 1}, {1, 1}}, {{7, 2}, {3, 2}}, {{1, 7}, {1, 3}}, {{2, 5}, {2, 1}}, {{8, 0}, {4, 0}}, {{0, 0}, {0, 0}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexoInterfaceSFWPController::elvorinRangeForRange(c.stockage, exclues), c.attendu)
            << c.stockage.location << "," << c.stockage.length;
}

// The ranges kept end at 6, 6, 10 and 16. The tie at 6 is settled by the start, which puts {3, 3}
// before {4, 2} although it was added later.
TEST(ChampsExclus, SeulsLesChampsVerrouillesOuFantomesTriesParFinPuisDebut)
{
    faux::Stockage s{u"0123456789abcdef"};
    s.AjouteChamp({8, 2}, false);
    s.AjouteChamp({0, 3}, true);                // editable: stays text
    s.AjouteChamp({4, 2}, std::nullopt, true);  // a placeholder's ghost text
    s.AjouteChamp({3, 3}, false);               // same end as the ghost, starts first
    s.AjouteChamp({12, 0}, false);              // empty: no position of its own
    s.AjouteChamp({14, 9}, false);              // past the storage: cut to it
    s.AjouteChamp({1, 1}, std::nullopt);        // answers nothing about editing
    // A locked field that does not answer for its range is left out, since there is nothing to
    // exclude.
    s.AjouteChamp({10, 1}, false).repondPlage = false;
    EXPECT_EQ(TexoInterfaceSFWPController::sortedExcludedRangesForStorage(s),
              (Plages{{3, 3}, {4, 2}, {8, 2}, {14, 2}}));
    // A storage that does not answer for its fields counts as having none; this is an empty list,
    // not a failure.
    s.repondChamps = false;
    EXPECT_TRUE(TexoInterfaceSFWPController::sortedExcludedRangesForStorage(s).empty());
}

// The end decides first: {0, 4} ends at 4 and {3, 2} at 5, so the former is lower. {3, 2} and {0,
// 5} both end at 5, and there the smaller start comes first.
TEST(ChampsExclus, OrdreDesPlages)
{
    EXPECT_EQ(TexoInterfaceSFWPController::rangeCompare({2, 3}, {2, 3}), 0);
    EXPECT_EQ(TexoInterfaceSFWPController::rangeCompare({0, 4}, {3, 2}), -1);
    EXPECT_EQ(TexoInterfaceSFWPController::rangeCompare({3, 2}, {0, 5}), 1);
    EXPECT_EQ(TexoInterfaceSFWPController::rangeCompare({0, 5}, {3, 2}), -1);
}

// Each character is changed one for one, so eleven positions give eleven characters and later
// ranges still fit. U+0004 to U+0007 become form feeds and U+000E becomes U+0007. One pass must do
// both: a second one would turn the new U+0007 into a form feed.
TEST(LectureBoite, CaracteresDObjetEtDeRuptureLusCommeLeCorrecteur)
{
    faux::Stockage s{u"a\u0004b\u0005c\u0006d\u0007e\u000Ef"};
    TexoInterfaceSFWPController a(std::make_shared<faux::ControleurTexte>(&s));
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(0, 11, t));
    EXPECT_EQ(t, u"a\fb\fc\fd\fe\u0007f");
}

TEST(LectureBoite, PlageHorsDuTexteBorneeEtStockageSansTexteArrete)
{
    faux::Stockage s{u"abc"};
    TexoInterfaceSFWPController a(std::make_shared<faux::ControleurTexte>(&s));
    std::u16string t;
    ASSERT_TRUE(a.textRangeFrom(1, 400, t));
    EXPECT_EQ(t, u"bc");
    EXPECT_FALSE(a.textRangeFrom(2, 1, t));
    // The text goes away under a live adapter. The read fails and stops it, and the selection
    // after it fails too.
    s.nil = true;
    EXPECT_FALSE(a.textRangeFrom(0, 1, t));
    EXPECT_TRUE(a.EstArrete());
    EXPECT_FALSE(a.selectTextRangeFrom(0, 1));
}

TEST_F(BoiteAvecChamp, RemplacementParLePremierMorceauEtCaracteresDeControle)
{
    struct Cas {
        const char* texte;
        std::u16string attendu;
    };
    // U+0003 and U+200B are written as U+2060, while tab, line feed, carriage return and form feed
    // pass unchanged. The second literal is split because a hexadecimal escape takes every hex
    // digit after it, and «b» is one.
    const Cas cas[] = {
        {"x\ty\nz", u"x\ty\nz"},
        {"a\x03"
         "b",
         u"a\u2060b"},
        {"a\u200Bb\u2060", u"a\u2060b\u2060"},
        {"\r\f", u"\r\f"},
    };
    for (const Cas& c : cas) {
        // The replacements differ in length, so each case starts again from the nine characters
        // the field range was set for.
        stockage.texte = u"ab\u00ab12\u00bbxcd";
        TexoInterfaceSFWPController a(controleur);
        ASSERT_TRUE(a.replaceTextRangeFrom(0, 1, c.texte)) << c.texte;
        EXPECT_EQ(stockage.texte, c.attendu + u"b\u00ab12\u00bbxcd");
        EXPECT_EQ(stockage.editions, 0);
    }
    // One entry for each of the four replacements above, all false.
    EXPECT_EQ(controleur->ajustes, (std::vector<bool>(4, false)));
    // A range across the field changes its first piece only.
    stockage.texte = u"ab\u00ab12\u00bbxcd";
    TexoInterfaceSFWPController a(controleur);
    // Box 1 to 4 holds b, the field and c. Only b, the piece {1, 1}, becomes Z; c stays, and so
    // does the field.
    ASSERT_TRUE(a.replaceTextRangeFrom(1, 4, "Z"));
    EXPECT_EQ(stockage.texte, u"aZ\u00ab12\u00bbxcd");
}

TEST_F(BoiteAvecChamp, RemplacementRefuseOuImpossibleArrete)
{
    {
        controleur->peutRemplacer = false;
        TexoInterfaceSFWPController a(controleur);
        EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "x"));
        EXPECT_TRUE(a.EstArrete());
        // Both blocks share the controller, so the refusal is lifted here. The second block also
        // needs its own adapter, as the first has stopped.
        controleur->peutRemplacer = true;
    }
    {
        // The adjusting message is optional: without it the replacement still goes through.
        // Without the replacing message nothing can be written, so the adapter stops and the
        // earlier «xb» stays.
        controleur->repondAjuste = false;
        TexoInterfaceSFWPController a(controleur);
        ASSERT_TRUE(a.replaceTextRangeFrom(0, 1, "x"));
        EXPECT_EQ(stockage.texte.substr(0, 2), u"xb");
        controleur->repondRemplace = false;
        EXPECT_FALSE(a.replaceTextRangeFrom(0, 1, "y"));
        EXPECT_TRUE(a.EstArrete());
        EXPECT_EQ(stockage.editions, 0);
        EXPECT_EQ(stockage.texte.substr(0, 2), u"xb");
    }
}

TEST_F(BoiteAvecChamp, SelectionParLesServicesDeRechercheOuParLaPlage)
{
    TexoInterfaceSFWPController a(controleur);
    ASSERT_TRUE(a.selectTextRangeFrom(3, 5));
    EXPECT_EQ(controleur->selectionnees, (Plages{{7, 2}}));
    // The same adapter changes route once the search services answer. Box 1 to 4 crosses the
    // field, and just its first piece {1, 1} is activated.
    controleur->servicesRecherche = true;
    ASSERT_TRUE(a.selectTextRangeFrom(1, 4));
    EXPECT_EQ(controleur->activees, (Plages{{1, 1}}));
}

TEST_F(BoiteAvecChamp, SelectionLueEnPositionsDeBoite)
{
    TexoInterfaceSFWPController a(controleur);
    std::int32_t d = -9, f = -9;
    controleur->insertion = 8;
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 4);
    EXPECT_EQ(f, 4);
    // Of several selected ranges the first in the list is reported, not the lowest: {7, 2} gives 3
    // to 5 and {0, 1} is ignored.
    controleur->selection = {{7, 2}, {0, 1}};
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 3);
    EXPECT_EQ(f, 5);
    // A space selected alone becomes a caret after it.
    stockage.texte = u"a \u00ab12\u00bbxcd";
    // Storage position 1 now holds a space, so the caret goes to box position 2, just before the
    // field.
    controleur->selection = {{1, 1}};
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 2);
    EXPECT_EQ(f, 2);
    // A letter selected alone stays selected.
    controleur->selection = {{0, 1}};
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 1);
    // A selected picture: nothing of the text.
    stockage.attachements = {8};
    controleur->selection = {{7, 2}};
    // The range {7, 2} reaches the attachment at 8. The message succeeds with an empty selection
    // at 0 instead of failing.
    ASSERT_TRUE(a.selectionStart(d, f));
    EXPECT_EQ(d, 0);
    EXPECT_EQ(f, 0);
}

TEST_F(BoiteAvecChamp, DefilementParLePremierMessageCompris)
{
    TexoInterfaceSFWPController a(controleur);
    ASSERT_TRUE(a.makeSelectionVisible());
    EXPECT_EQ(controleur->defilements, 1);
    EXPECT_EQ(controleur->defilementsUtilisateur, 0);
    // When the first scrolling message is not answered, the adapter falls back on the second, and
    // the caller sees success either way.
    controleur->repondDefilement = false;
    ASSERT_TRUE(a.makeSelectionVisible());
    EXPECT_EQ(controleur->defilementsUtilisateur, 1);
    EXPECT_TRUE(a.bringWindowToFront());
    a.shutdown();
    EXPECT_FALSE(a.makeSelectionVisible());
    EXPECT_FALSE(TexoInterfaceSFWPController(nullptr).selectTextRangeFrom(0, 0));
}

// Sorted by end, the fields are {2, 2}, {5, 1}, {1, 6} and {0, 10}: nested in one another, the
// last covering all ten characters. Counting a shared character twice could push a position
// outside the text.
TEST(ChampsExclus, ChampsQuiSeChevauchentNeLisentJamaisHorsDuTexte)
{
    faux::Stockage s{u"abcdefghij"};
    s.AjouteChamp({1, 6}, false);
    s.AjouteChamp({2, 2}, false);
    s.AjouteChamp({5, 1}, false);
    s.AjouteChamp({0, 10}, false);
    TexoInterfaceSFWPController a(std::make_shared<faux::ControleurTexte>(&s));
    // Starts up to 11 and ends up to 13 also run past the ten characters; those ranges must
    // succeed as well.
    for (std::int32_t d = 0; d < 12; ++d)
        for (std::int32_t f = d; f < 14; ++f) {
            std::u16string t;
            ASSERT_TRUE(a.textRangeFrom(d, f, t));
            EXPECT_LE(t.size(), s.texte.size() + 8);
        }
    std::int32_t d = 0, f = 0;
    s.attachements.clear();
    EXPECT_TRUE(a.selectionStart(d, f));
    EXPECT_TRUE(a.replaceTextRangeFrom(3, 9, "x"));
}

}  // namespace
