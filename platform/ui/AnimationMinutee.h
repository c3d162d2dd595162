#pragma once
// A timed animation of the window model: frames at 60 per second on the
// installed timers (Minuteur), a progress from 0 to 1 and its value through
// the animation's curve. In blocking mode Demarre runs the calling thread's
// loop (through the modal driver) until the last frame, so the animation has
// ended when it returns.

#include <chrono>

#include "platform/ui/Minuteur.h"

namespace plat::ui {

enum class CourbeAnimation { Lineaire, EntreeSortie };

class AnimationMinutee {
public:
    static constexpr int kImagesParSeconde = 60;

    explicit AnimationMinutee(std::chrono::duration<double> duree,
                              CourbeAnimation courbe = CourbeAnimation::EntreeSortie);
    virtual ~AnimationMinutee();
    AnimationMinutee(const AnimationMinutee&) = delete;
    AnimationMinutee& operator=(const AnimationMinutee&) = delete;

    std::chrono::duration<double> Duree() const { return duree_; }
    void MetsDuree(std::chrono::duration<double> d) { duree_ = d; }
    bool EstBloquante() const { return bloquante_; }
    void MetsBloquante(bool oui) { bloquante_ = oui; }

    // Starts from progress 0 (nothing when running). A blocking animation
    // returns once it has ended; one whose loop does not reach the last
    // frame in time is brought to its end at once.
    void Demarre();
    // Stops where it is, without the end (Terminee is not called).
    void Arrete();
    bool EstEnCours() const { return enCours_; }
    // The number of frames of the duration (at least one).
    int NombreImages() const;

    double Progression() const { return progression_; }
    // The progress through the curve.
    double ValeurCourante() const;
    // Each frame's progress; an override calls this one first.
    virtual void MetsProgression(double p) { progression_ = p; }

protected:
    // Called after the last frame.
    virtual void Terminee() {}

private:
    void Image(int n);

    std::chrono::duration<double> duree_;
    CourbeAnimation courbe_;
    bool bloquante_ = true;
    bool enCours_ = false;
    double progression_ = 0;
    Minuteur::Id minuterie_ = 0;
};

}  // namespace plat::ui
