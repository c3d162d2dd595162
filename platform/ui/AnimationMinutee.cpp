/*
 * Plays an animation as a chain of timers: Demarre programs frame 1, and Image sets the progress
 * for its frame and programs the next one, until the last calls Terminee. Two fields steer the
 * chain: enCours_ says whether it may go on, and minuterie_ holds the pending timer, 0 when there
 * is none.
 */
#include "platform/ui/AnimationMinutee.h"

#include <cmath>
#include <numbers>

#include "platform/runloop/Boucle.h"

namespace plat::ui {

namespace {

constexpr auto kIntervalle = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(1.0 / AnimationMinutee::kImagesParSeconde));

}  // namespace

AnimationMinutee::AnimationMinutee(std::chrono::duration<double> duree, CourbeAnimation courbe)
    : duree_(duree), courbe_(courbe)
{}

AnimationMinutee::~AnimationMinutee()
{
    // The pending timer captured a bare this, so it has to be cancelled before the object goes.
    Arrete();
}

int AnimationMinutee::NombreImages() const
{
    // The 1e-9 keeps a product that rounds a hair above a whole number from gaining a frame. 0.25
    // s gives 15 frames; 0.26 s gives 15.6, hence 16.
    const double n = std::ceil(duree_.count() * kImagesParSeconde - 1e-9);
    return n < 1 ? 1 : static_cast<int>(n);
}

double AnimationMinutee::ValeurCourante() const
{
    if (courbe_ == CourbeAnimation::Lineaire) return progression_;
    // Half a cosine wave, slow at both ends: progress 0.25 gives about 0.146, 0.5 gives 0.5 and 1
    // gives 1.
    return (1 - std::cos(progression_ * std::numbers::pi)) / 2;
}

void AnimationMinutee::Demarre()
{
    if (enCours_) return;
    enCours_ = true;
    progression_ = 0;
    minuterie_ = Minuteur::Installe().Programme(kIntervalle, [this] { Image(1); });
    if (!bloquante_) return;
    // A generous bound: a loop that does not run its timers must not hold
    // the caller for ever.
    const auto max = std::chrono::duration_cast<Horloge::duration>(duree_ * 4 + std::chrono::seconds(2));
    Boucle::Courante().TourneJusqua([this] { return !enCours_; }, max);
    // Still running at the bound (3 s for a 0.25 s animation). Arrete cancels the pending timer
    // but also clears enCours_, which must be set again, or Image would return before it reaches
    // Terminee.
    if (enCours_) {
        Arrete();
        enCours_ = true;
        Image(NombreImages());
    }
}

void AnimationMinutee::Arrete()
{
    if (minuterie_ != 0) Minuteur::Installe().Annule(minuterie_);
    minuterie_ = 0;
    enCours_ = false;
}

void AnimationMinutee::Image(int n)
{
    minuterie_ = 0;
    const int total = NombreImages();
    MetsProgression(n >= total ? 1.0 : static_cast<double>(n) / total);
    if (!enCours_) return;  // stopped by the frame itself
    if (n < total) {
        minuterie_ = Minuteur::Installe().Programme(kIntervalle, [this, n] { Image(n + 1); });
        return;
    }
    // Cleared before Terminee, since Demarre does nothing while it is set and an override may want
    // to start again.
    enCours_ = false;
    Terminee();
}

}  // namespace plat::ui
