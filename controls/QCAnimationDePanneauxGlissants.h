#pragma once
// What an animation of a sliding container does: it replaces the outgoing
// panel (null when the container had none; still a subview of the
// container) by the incoming one (given to the animation) inside the
// container. Each animation class also has a class operation
// `animationPanneau` that makes a new animation of its own kind.

#include <memory>

#include "platform/ui/Vue.h"

class QCConteneurDePanneauxGlissants;

class QCAnimationDePanneauxGlissants {
public:
    virtual ~QCAnimationDePanneauxGlissants() = default;
    virtual void animerPourRemplacerVue(plat::ui::Vue* ancienne, std::unique_ptr<plat::ui::Vue> nouvelle,
                                        QCConteneurDePanneauxGlissants& parent) = 0;
    // Where the incoming panel comes from, as the container tells its peer
    // ("gauche", "droite", "haut", "bas": the way the panels move; empty
    // when they do not slide).
    virtual const char* sensGlissement() const { return ""; }
};
