/*
 * Turns the progress of an animation into view frames, then runs the callback after the last one.
 * The targets are borrowed pointers, so they must stay alive while frames can still come.
 */
#include "platform/ui/AnimationDeVues.h"

namespace plat::ui {

AnimationDeVues::AnimationDeVues(std::vector<Description> descriptions, std::chrono::duration<double> duree,
                                 std::function<void()> quandFinie)
    : AnimationMinutee(duree), descriptions_(std::move(descriptions)), quandFinie_(std::move(quandFinie))
{}

void AnimationDeVues::MetsProgression(double p)
{
    // Must come first: ValeurCourante reads the progress stored here.
    AnimationMinutee::MetsProgression(p);
    const double v = ValeurCourante();
    // From 100 to 200, a value of 0.25 gives 125. At 1 the end value itself is returned, so
    // rounding cannot leave a view slightly off its final frame.
    auto entre = [v](double a, double b) { return v >= 1 ? b : a + (b - a) * v; };
    for (const Description& d : descriptions_) {
        if (d.cible == nullptr) continue;
        const Rect& a = d.cadreDebut;
        const Rect& b = d.cadreFin;
        d.cible->MetsCadre(
            Rect{entre(a.x, b.x), entre(a.y, b.y), entre(a.largeur, b.largeur), entre(a.hauteur, b.hauteur)});
    }
}

void AnimationDeVues::Terminee()
{
    if (quandFinie_) quandFinie_();
}

}  // namespace plat::ui
