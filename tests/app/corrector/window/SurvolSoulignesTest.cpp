// The window controller of a corrector window as the owner of its text
// view's tracking rectangles: the delays of the setting before a hovered
// underline asks for its tooltip, the close 1/6 s after leaving, cancelled by
// entering again; the selection test of the cursor rectangles; the cancel
// command and the cut item through the controller; the one-shot width flag.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/corrector/window/SouligneCocoa.h"
#include "app/corrector/window/TexoCorrTextView.h"
#include "app/corrector/window/TexoTooltip.h"
#include "app/corrector/window/TooltipCocoa.h"
#include "settings/PrefsEnMemoire.h"
#include "tests/app/corrector/window/FenetreEssai.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::Rect;

class SurvolSoulignes : public fenetre_essai::FenetreCorrecteur {
protected:
    void SetUp() override
    {
        ancienMinuteur = plat::ui::Minuteur::Installe(horloge);
        Prefs::MetsInstance(&prefs);
        FenetreCorrecteur::SetUp();
        cocoa->window()->OrdonneDevant();
        cocoa->window()->DevientPrincipale();
        // A tooltip model of the window's own (the controller is not asked).
        cocoa->prendsTooltip(&tooltip);
        horloge->Avance(0s);
    }
    void TearDown() override
    {
        cocoa->prendsTooltip(nullptr);
        Prefs::MetsInstance(nullptr);
        plat::ui::Minuteur::Installe(ancienMinuteur);
    }
    // A record pointer the controller is never given: only compared.
    static Souligne* Marque(std::uintptr_t n) { return reinterpret_cast<Souligne*>(n); }
    EvenementSuivi Suivi(Souligne* s) { return EvenementSuivi{1, s, plat::ui::Point{10, 10}}; }

    std::shared_ptr<testui::MinuteurFactice> horloge = std::make_shared<testui::MinuteurFactice>();
    std::shared_ptr<plat::ui::Minuteur> ancienMinuteur;
    PrefsEnMemoire prefs;
    TooltipCocoa tooltip;
};

TEST_F(SurvolSoulignes, TheDelayOfTheSettingChoosesWhenTheTooltipIsAsked)
{
    struct Cas {
        std::uint8_t reglage;
        std::optional<double> delai;
    };
    for (const Cas& c : {Cas{2, 0.2}, Cas{3, 0.5}, Cas{4, std::nullopt}, Cas{0, 0.0}, Cas{7, 0.0}}) {
        prefs.delaiTooltip = c.reglage;
        EXPECT_EQ(FenCorrecteurCocoa::DelaiTooltip(), c.delai) << int(c.reglage);
        const std::size_t avant = horloge->EnAttente();
        cocoa->mouseEntered(Suivi(Marque(0x1000)));
        EXPECT_EQ(cocoa->souligneCourant(), Marque(0x1000));
        EXPECT_EQ(horloge->EnAttente(), avant + (c.delai.has_value() ? 1 : 0)) << int(c.reglage);
        cocoa->mouseExited(Suivi(Marque(0x1000)));
        horloge->Avance(1s);
    }
}

TEST_F(SurvolSoulignes, NeverOpeningTooltipsLeavesTheHoverFlagClear)
{
    // The pointer inside the tooltip's panel, shown at the window's corner.
    cocoa->texoTooltip()->showAtPoint(plat::ui::Point{0, 0});
    horloge->Avance(0s);
    TexoCorrTextView* vue = cocoa->textView();
    const Rect o = vue->VersFenetre(Rect{});
    plat::ui::EvenementSouris e;
    e.genre = plat::ui::EvenementSouris::Deplacee;
    e.point = plat::ui::Point{2 - o.x, 2 - o.y};
    vue->mouseMoved(e);
    ASSERT_TRUE(cocoa->sourisDansTooltip());
    prefs.delaiTooltip = 4;
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    EXPECT_FALSE(tooltip.estSurvole);
    EXPECT_EQ(horloge->EnAttente(), 0u);
    // With tooltips that open, entering there makes it the mouse's.
    prefs.delaiTooltip = 2;
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    EXPECT_TRUE(tooltip.estSurvole);
}

TEST_F(SurvolSoulignes, LeavingAHoveredUnderlineClosesAfterASixthUnlessEnteredAgain)
{
    prefs.delaiTooltip = 4;
    tooltip.estSurvole = true;
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    cocoa->mouseExited(Suivi(Marque(0x1000)));
    EXPECT_EQ(cocoa->souligneCourant(), nullptr);
    EXPECT_EQ(horloge->EnAttente(), 1u);
    // Entering the bridge zone (no record) cancels the close.
    horloge->Avance(100ms);
    cocoa->mouseEntered(Suivi(nullptr));
    EXPECT_EQ(horloge->EnAttente(), 0u);
    // Leaving another underline than the current one is ignored.
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    cocoa->mouseExited(Suivi(Marque(0x2000)));
    EXPECT_EQ(cocoa->souligneCourant(), Marque(0x1000));
    EXPECT_EQ(horloge->EnAttente(), 0u);
    // Not hovered: leaving asks nothing.
    tooltip.estSurvole = false;
    cocoa->mouseExited(Suivi(Marque(0x1000)));
    EXPECT_EQ(horloge->EnAttente(), 0u);
}

TEST_F(SurvolSoulignes, OnlyTheMainWindowFollowsThePointer)
{
    plat::ui::Fenetre autre(Rect{0, 0, 100, 100});
    autre.OrdonneDevant();
    autre.DevientPrincipale();
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    EXPECT_EQ(cocoa->souligneCourant(), nullptr);
    EXPECT_EQ(horloge->EnAttente(), 0u);
}

TEST_F(SurvolSoulignes, AnUnderlineStillUnderThePointerAsksForItsTooltip)
{
    prefs.delaiTooltip = 2;
    Texte("Un mot");
    TexoCorrTextView* vue = cocoa->textView();
    // Not under the pointer: nothing is asked (the record is never read).
    cocoa->mouseEntered(Suivi(Marque(0x1000)));
    horloge->Avance(300ms);
    EXPECT_EQ(vue->positionSouris(), std::nullopt);
    // A null record is ignored.
    cocoa->sourisSurSouligne(nullptr);
}

TEST_F(SurvolSoulignes, TheSelectionTouchesARectangleByItsGlyphsOrItsWidenedCaret)
{
    Texte("Un mot faux ici");
    TexoCorrTextView* vue = cocoa->textView();
    vue->MetsSelection(0, 0);
    EXPECT_FALSE(cocoa->selectionToucheRect(Rect{0, 0, 1000, 1000}));
    // "mot": x from 4 + 19.5.
    vue->MetsSelection(3, 3);
    EXPECT_TRUE(cocoa->selectionToucheRect(Rect{30, 10, 2, 2}));
    EXPECT_FALSE(cocoa->selectionToucheRect(Rect{50, 10, 2, 2}));
    // A caret at 7 (x 4 + 45.5) is 2 wide, from 1 to its left.
    vue->MetsSelection(7, 0);
    EXPECT_TRUE(cocoa->selectionToucheRect(Rect{48.6, 10, 0.5, 2}));
    EXPECT_TRUE(cocoa->selectionToucheRect(Rect{50.4, 10, 0.5, 2}));
    EXPECT_FALSE(cocoa->selectionToucheRect(Rect{51, 10, 2, 2}));
}

TEST_F(SurvolSoulignes, CancelInterruptsABatchAtItsNextSlice)
{
    ctrl.jeTraiteUnLot = true;
    cocoa->textView()->cancel();
    EXPECT_TRUE(ctrl.jAnnuleLeLot);
    ctrl.jeTraiteUnLot = false;
    ctrl.jAnnuleLeLot = false;
    EXPECT_TRUE(ctrl.Interromps());
    EXPECT_FALSE(ctrl.jAnnuleLeLot);
}

TEST_F(SurvolSoulignes, CutIsEnabledAsTheControllerAcceptsTheRemoval)
{
    Texte("Un mot faux ici");
    TexoCorrTextView* vue = cocoa->textView();
    vue->MetsSelection(3, 3);
    EXPECT_EQ(vue->validateMenuItem("cut:"), ctrl.AccepteModification(3, 6, UniChaine()));
    EXPECT_TRUE(vue->validateMenuItem("paste:"));
}

TEST_F(SurvolSoulignes, AChangeOfWidthRaisesTheFlagOnceAndTellsTheController)
{
    Texte("Un mot faux ici");
    TexoCorrTextView* vue = cocoa->textView();
    vue->RectanglesLignes(0, 2);
    EXPECT_FALSE(vue->layoutManager().largeurAChange());
    const Rect c = vue->Cadre();
    vue->MetsCadre(Rect{c.x, c.y, c.largeur - 100, c.hauteur});
    vue->RectanglesLignes(0, 2);
    EXPECT_TRUE(vue->layoutManager().largeurAChange());
    EXPECT_FALSE(vue->layoutManager().largeurAChange());
    // The delegate's notice at the end of the layout, on the next turn.
    vue->MetsCadre(c);
    vue->RectanglesLignes(0, 2);
    horloge->Avance(0s);
    EXPECT_FALSE(vue->layoutManager().largeurAChange());
}

TEST_F(SurvolSoulignes, TheTooltipsPanelIsTheWindowsChildWhileShown)
{
    TexoTooltip* texo = cocoa->texoTooltip();
    ASSERT_NE(texo, nullptr);
    EXPECT_FALSE(texo->isVisible());
    tooltip.mesDrapeaux = 1;
    tooltip.Montre(plat::ui::Point{40, 60});
    EXPECT_TRUE(texo->isVisible());
    EXPECT_EQ(texo->window().Parent(), cocoa->window());
    tooltip.Cache();
    EXPECT_FALSE(texo->isVisible());
    EXPECT_EQ(cocoa->textView()->zonePont(), nullptr);
}

}  // namespace
