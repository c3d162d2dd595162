// The count cell of the list of works and the note under the tabs.
#include <gtest/gtest.h>

#include <string>

#include "dictionaries/window/fenetre/FenNote.h"
#include "dictionaries/window/fenetre/ViewCell.h"
#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/IndicateurAttente.h"
#include "platform/web/VueWeb.h"

namespace {

using plat::ui::Rect;

// The spinner is 15 wide at most and no wider than the cell, its height is at most its width and
// no taller than the cell, and it is centred vertically against the right edge. For the cell {100,
// 50, 40, 20}, x is 100 + 40 - 15 = 125 and y is 50 + (20 - 15) / 2 = 52.5. In the last case only
// the height is cut, so the result is 15 by 10.
TEST(ViewCell, TheSpinnerTakesASquareAtTheRightOfTheCell)
{
    const struct {
        Rect cellule;
        Rect attendu;
    } cas[] = {
        {{100, 50, 40, 20}, {125, 52.5, 15, 15}},
        {{100, 50, 10, 20}, {100, 55, 10, 10}},
        {{0, 0, 15, 15}, {0, 0, 15, 15}},
        {{0, 0, 30, 10}, {15, 0, 15, 10}},
    };
    for (const auto& c : cas) EXPECT_EQ(ViewCell::CadreIndicateur(c.cellule), c.attendu);
}

TEST(ViewCell, ASpinnerIsPlacedInsteadOfDrawingAndAnythingElseDraws)
{
    plat::ui::IndicateurAttente spinner;
    ViewCell cellule("12");
    plat::ui::ContexteDessin c;
    // The cell is given the spinner's address, so both drawings below act on this one object and
    // its frame can be read directly.
    cellule.setRepresentedObject(&spinner);
    ASSERT_EQ(cellule.indicateur(), &spinner);
    cellule.drawInteriorWithFrame(c, {10, 0, 40, 20});
    EXPECT_EQ(spinner.Cadre(), (Rect{35, 2.5, 15, 15}));
    // Another object: the base draws the count; the spinner stays.
    cellule.setRepresentedObject(std::string("autre"));
    EXPECT_EQ(cellule.indicateur(), nullptr);
    // This frame lies 40 lower: had the cell still placed the spinner, its y would have become
    // 42.5 instead of staying at 2.5.
    cellule.drawInteriorWithFrame(c, {10, 40, 40, 20});
    EXPECT_EQ(spinner.Cadre(), (Rect{35, 2.5, 15, 15}));
    // A copy is a fresh cell.
    cellule.setRepresentedObject(&spinner);
    EXPECT_FALSE(cellule.copyWithZone().representedObject().has_value());
}

// The window owns the web view and the fixture keeps a plain pointer to it. The note is declared
// after the window, so it is destroyed first, while the view it was given still exists.
class Note : public ::testing::Test {
protected:
    Note()
    {
        auto& v = fenetre.VueContenu().AjouteNouvelle<plat::web::VueWeb>(Rect{0, 0, 400, 0});
        vue = &v;
        // The content's height is set before the note is used, because the note's bound is a fifth
        // of it: 0.2 * 500 = 100.
        fenetre.VueContenu().MetsCadre({0, 0, 600, 500});
        note.awakeFromNib(vue);
        note.metsQuandHauteurChange([this] { ++nbChangements; });
    }
    plat::ui::Fenetre fenetre{Rect{0, 0, 600, 500}};
    plat::web::VueWeb* vue = nullptr;
    FenNote note;
    int nbChangements = 0;
};

TEST_F(Note, AVeryLongNoteTakesAtMostAFifthOfTheContentAndAnEmptyOneNone)
{
    std::string longue;
    for (int i = 0; i < 200; ++i) longue += "<p>Une ligne de la note d’usage du mot.</p>\n";
    note.afficheDocument("<html><body>" + longue + "</body></html>");
    EXPECT_FALSE(note.estVide());
    EXPECT_DOUBLE_EQ(vue->Cadre().hauteur, 0.2 * fenetre.VueContenu().Cadre().hauteur);
    EXPECT_GE(nbChangements, 1);
    // A short note: its own height, below the bound.
    note.afficheDocument("<html><body><p>Court.</p></body></html>");
    EXPECT_GT(vue->Cadre().hauteur, 0);
    EXPECT_LT(vue->Cadre().hauteur, 0.2 * fenetre.VueContenu().Cadre().hauteur);
    note.afficheDocument("");
    EXPECT_TRUE(note.estVide());
    EXPECT_DOUBLE_EQ(vue->Cadre().hauteur, 0);
}

TEST_F(Note, ANewFactorResizesTheNoteAndTheSameOneDoesNothing)
{
    note.afficheDocument("<html><body><p>Une note.</p><p>Deux lignes.</p></body></html>");
    const double avant = vue->Cadre().hauteur;
    // The first display may already have been counted, so the checks compare with this count
    // rather than with zero.
    const int changements = nbChangements;
    note.setTextSizeMultiplier(2);
    EXPECT_DOUBLE_EQ(vue->MultiplicateurTexte(), 2);
    EXPECT_GT(vue->Cadre().hauteur, avant);
    EXPECT_EQ(nbChangements, changements + 1);
    note.setTextSizeMultiplier(2);
    EXPECT_EQ(nbChangements, changements + 1);
}

TEST_F(Note, ASelectionPostsTheReplacementWordsOnlyWhenNotEmpty)
{
    std::vector<std::string> textes;
    auto id = plat::CentreNotifications::ParDefaut().AjouteObservateur(
        FenNote::kNotificationMotsRemplacement, &note, [&textes](const plat::Notification& n) {
            // A payload that is not a string is recorded as "?", which makes the final comparison
            // fail instead of dereferencing a null pointer.
            const auto* t = std::any_cast<std::string>(&n.infos);
            textes.push_back(t != nullptr ? *t : "?");
        });
    vue->MetsSelection("");
    note.webViewAChangeSelection();
    vue->MetsSelection("usage");
    note.webViewAChangeSelection();
    // The observer holds a reference to the local vector, so it is removed before the test
    // returns. One entry is expected: the empty selection posted nothing.
    plat::CentreNotifications::ParDefaut().RetireObservateur(id);
    EXPECT_EQ(textes, (std::vector<std::string>{"usage"}));
}

}  // namespace
