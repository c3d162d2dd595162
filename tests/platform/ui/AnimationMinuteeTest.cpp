// Tests of the timed animations of the window model.

#include "platform/ui/AnimationDeVues.h"
#include "platform/ui/AnimationMinutee.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "tests/platform/ui/HorlogeFactice.h"

namespace {

using namespace std::chrono_literals;
using plat::ui::AnimationDeVues;
using plat::ui::AnimationMinutee;
using plat::ui::CourbeAnimation;
using plat::ui::Rect;

// Records each progression and counts the calls to Terminee, which lets the tests tell an
// animation that reached its end from one that was stopped.
class Temoin : public AnimationMinutee {
public:
    using AnimationMinutee::AnimationMinutee;
    void MetsProgression(double p) override
    {
        // The base goes first, so its own progression is up to date when the value is recorded.
        AnimationMinutee::MetsProgression(p);
        progressions.push_back(p);
    }
    std::vector<double> progressions;
    int fins = 0;

protected:
    void Terminee() override { ++fins; }
};

TEST(AnimationMinutee, ImagesAuRythmeDesMinuteriesJusquaLaFin)
{
    testui::HorlogeFactice h;
    Temoin a(std::chrono::duration<double>(0.1), CourbeAnimation::Lineaire);
    // Not blocking: Demarre returns at once and the images come as the test moves the fake clock.
    // The modal driver is not used, as its count of waits shows at the end.
    a.MetsBloquante(false);
    // The counts here fit 60 images a second, rounded up: 0.1 s gives 6, 0.125 s gives 7.5 and so
    // 8, 0.25 s gives 15.
    EXPECT_EQ(a.NombreImages(), 6);
    a.Demarre();
    EXPECT_TRUE(a.EstEnCours());
    EXPECT_TRUE(a.progressions.empty());
    h.horloge->Avance(50ms);
    EXPECT_EQ(a.progressions.size(), 3u);
    EXPECT_DOUBLE_EQ(a.Progression(), 0.5);
    // Far past the end, yet only the three images still due arrive, and the last is exactly 1.0,
    // not a sum close to it.
    h.horloge->Avance(1s);
    ASSERT_EQ(a.progressions.size(), 6u);
    EXPECT_EQ(a.progressions.back(), 1.0);
    EXPECT_FALSE(a.EstEnCours());
    EXPECT_EQ(a.fins, 1);
    EXPECT_EQ(h.pilote->attentes, 0);
}

TEST(AnimationMinutee, ArreteeSansFinEtDetruiteSansMinuterieRestante)
{
    testui::HorlogeFactice h;
    {
        Temoin a(std::chrono::duration<double>(0.25));
        a.MetsBloquante(false);
        a.Demarre();
        h.horloge->Avance(20ms);
        // Stopping keeps the one image already shown and does not call Terminee.
        a.Arrete();
        h.horloge->Avance(1s);
        EXPECT_EQ(a.progressions.size(), 1u);
        EXPECT_EQ(a.fins, 0);
        // Started again so that the end of the block destroys it while it is running.
        a.Demarre();
    }
    // Destroyed while running: its timer is cancelled.
    EXPECT_TRUE(h.horloge->Vide());
}

TEST(AnimationMinutee, BloquanteRendLaMainFinieParLePiloteModal)
{
    testui::HorlogeFactice h;
    Temoin a(std::chrono::duration<double>(0.125));
    // Blocking is the default: Demarre returns once the modal driver has run the animation to its
    // end.
    a.Demarre();
    EXPECT_EQ(h.pilote->attentes, 1);
    EXPECT_FALSE(a.EstEnCours());
    EXPECT_EQ(a.progressions.size(), 8u);
    EXPECT_EQ(a.fins, 1);
    // The ease-in-out curve: slow at both ends, half way at the middle.
    a.MetsProgression(0.5);
    EXPECT_NEAR(a.ValeurCourante(), 0.5, 1e-12);
    a.MetsProgression(0.1);
    // At a tenth of the time the eased value still lags behind the linear one.
    EXPECT_LT(a.ValeurCourante(), 0.1);
}

TEST(AnimationDeVues, CadresDuDebutALaFin)
{
    testui::HorlogeFactice h;
    plat::ui::Vue vue(Rect{0, 0, 10, 10});
    bool finie = false;
    AnimationDeVues a({{&vue, Rect{0, 0, 10, 10}, Rect{100, 50, 20, 10}}}, std::chrono::duration<double>(0.25),
                      [&] { finie = true; });
    std::vector<Rect> cadres;
    // Taken before each step, so the first frame recorded is the starting one and the final frame
    // is seen only after the animation. The eighth, with seven of the 15 steps done, lies in
    // between.
    h.pilote->avantChaquePas = [&] { cadres.push_back(vue.Cadre()); };
    a.Demarre();
    EXPECT_TRUE(finie);
    ASSERT_EQ(cadres.size(), 15u);
    EXPECT_EQ(cadres.front(), (Rect{0, 0, 10, 10}));
    EXPECT_GT(cadres[7].x, 0);
    EXPECT_LT(cadres[7].x, 100);
    EXPECT_EQ(vue.Cadre(), (Rect{100, 50, 20, 10}));
}

}  // namespace
