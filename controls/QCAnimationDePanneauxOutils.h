#pragma once
// The base of the sliding container's animations: runs one view animation
// of 0.25 s, blocking, then puts the incoming panel alone in the container,
// at its bounds, and tells it that it is shown.

#include <memory>

#include "controls/QCAnimationDePanneauxGlissants.h"
#include "controls/QCConteneurDePanneauxGlissants.h"
#include "platform/ui/AnimationDeVues.h"

class QCAnimationDePanneauxOutils : public QCAnimationDePanneauxGlissants {
public:
    static constexpr double kDuree = 0.25;

    // Records the incoming panel and the container, runs the animation of
    // the description to its end.
    void animer(const plat::ui::AnimationDeVues::Description& description, plat::ui::Vue& nouvelleVue,
                QCConteneurDePanneauxGlissants& vueParent);
    // The end of the animation: finishes the replacement.
    void animationDidEnd();

private:
    plat::ui::Vue* maNouvelleVue = nullptr;
    QCConteneurDePanneauxGlissants* maVueParent = nullptr;
};
