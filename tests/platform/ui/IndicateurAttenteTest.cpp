// Tests of the indeterminate progress indicator: it turns on the timers
// only while it runs, once however often it is started, and a stopped one
// set so is hidden.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/DumpArbre.h"
#include "platform/ui/Fenetre.h"
#include "platform/ui/IndicateurAttente.h"
#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace plat::ui;
using namespace std::chrono_literals;

TEST(IndicateurAttente, TurnsAStepATwelfthOfASecondOnlyWhileItRuns)
{
    // Declared before the indicator, so it is destroyed after it: the indicator ends while the
    // fake timers are still installed.
    testui::HorlogeFactice h;
    IndicateurAttente a(Rect{0, 0, 15, 15});
    h.horloge->Avance(1s);
    EXPECT_EQ(a.Phase(), 0) << "stopped: it does not turn";
    EXPECT_EQ(h.horloge->EnAttente(), 0u);
    a.Demarre();
    a.Demarre();
    EXPECT_EQ(h.horloge->EnAttente(), 1u) << "started twice, it runs once";
    // The expected phases fit a step of 83 ms: the third falls at 249 ms, so 250 ms is just past
    // it and well short of the fourth at 332.
    h.horloge->Avance(std::chrono::milliseconds(83 * 3 + 1));
    EXPECT_EQ(a.Phase(), 3);
    // Time since the start is now 250 + 747 = 997 ms, just past the twelfth step at 996. A step of
    // exactly 1/12 s would end its turn at 1000 ms and still show phase 11 here.
    h.horloge->Avance(std::chrono::milliseconds(83 * 9));
    EXPECT_EQ(a.Phase(), 0) << "twelve steps make a turn";
    a.Arrete();
    EXPECT_EQ(h.horloge->EnAttente(), 0u);
    h.horloge->Avance(1s);
    EXPECT_EQ(a.Phase(), 0);
    EXPECT_FALSE(a.EstEnCours());
}

TEST(IndicateurAttente, StoppedItIsHiddenWhenSetSoAndItsDumpSaysWhetherItRuns)
{
    testui::HorlogeFactice h;
    Fenetre f(Rect{0, 0, 40, 40});
    auto& a = f.VueContenu().AjouteNouvelle<IndicateurAttente>(Rect{5, 5, 15, 15});
    a.MetsIdentifiant("roue");
    EXPECT_FALSE(a.EstCachee());
    // The setting acts at once on an indicator that is already stopped, without waiting for the
    // next stop.
    a.MetsAfficheQuandArrete(false);
    EXPECT_TRUE(a.EstCachee());
    a.Demarre();
    EXPECT_FALSE(a.EstCachee());
    EXPECT_NE(DumpArbre(f).find("attente id=\"roue\" titre=\"\" valeur=\"en cours\" actif 5,5,15,15"),
              std::string::npos)
        << DumpArbre(f);
    a.Arrete();
    EXPECT_TRUE(a.EstCachee());
    EXPECT_NE(DumpArbre(f).find("attente(cachee) id=\"roue\" titre=\"\" valeur=\"arrete\""), std::string::npos);
}

TEST(IndicateurAttente, DrawsTwelveSpokesTheBrightestAtItsPhase)
{
    testui::HorlogeFactice h;
    IndicateurAttente a(Rect{0, 0, 20, 20});
    a.Demarre();
    // One step falls at 83 ms and the next at 166, so 84 ms gives phase 1.
    h.horloge->Avance(std::chrono::milliseconds(84));
    ContexteDessin c;
    a.DessineTout(c);
    ASSERT_EQ(a.Phase(), 1);
    int traits = 0, brillant = -1;
    for (const auto& o : c.Liste()) {
        if (o.genre != ElementAffichage::Trace) continue;
        // Keeps the index of the fully opaque stroke, counted among strokes alone, so that it can
        // be compared with the phase.
        if (o.couleur.alpha == 1) brillant = traits;
        ++traits;
    }
    EXPECT_EQ(traits, IndicateurAttente::kRayons);
    EXPECT_EQ(brillant, 1);
    // One gone while it runs leaves no timer behind (the one left is a's).
    {
        IndicateurAttente b;
        // Still running when the scope ends: its destruction has to cancel the timer, or two would
        // be waiting below.
        b.Demarre();
    }
    EXPECT_EQ(h.horloge->EnAttente(), 1u);
}

}  // namespace
