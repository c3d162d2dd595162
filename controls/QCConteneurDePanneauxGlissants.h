#pragma once
// A container that shows one panel at a time and replaces it by another, at
// once or through a sliding animation. Outside an animation it holds one
// subview, the current panel, at its bounds. The panels it is given are its
// own while shown; the one it replaces is given back to the caller.

#include <memory>
#include <vector>

#include "controls/QCAnimationDePanneauxGlissants.h"
#include "platform/ui/Vue.h"

class QCConteneurDePanneauxGlissants : public plat::ui::Vue {
public:
    explicit QCConteneurDePanneauxGlissants(plat::ui::Rect cadre = {});

    plat::ui::Vue* panneauActuel() const { return monPanneauActuel; }
    void setPanneauActuel(plat::ui::Vue* panneau) { monPanneauActuel = panneau; }

    // Shows a new panel, through the animation when one is given (it has run
    // to its end when this returns); answers the panel it replaced (null
    // when there was none).
    std::unique_ptr<plat::ui::Vue> afficherPanneau(std::unique_ptr<plat::ui::Vue> panneau,
                                                   QCAnimationDePanneauxGlissants* animation = nullptr);
    // The current panel shown again: it is only told again that it is shown
    // (nothing for a view that is not the current panel).
    void afficherPanneau(plat::ui::Vue& panneau, QCAnimationDePanneauxGlissants* animation = nullptr);

    // For animations: keeps a view taken out of the container until the
    // replacement ends, and takes back a view from wherever it is (a
    // subview of any view, or a kept one); null when it is nowhere.
    void recueille(std::unique_ptr<plat::ui::Vue> vue);
    std::unique_ptr<plat::ui::Vue> reprends(plat::ui::Vue* vue);

private:
    plat::ui::Vue* monPanneauActuel = nullptr;
    std::vector<std::unique_ptr<plat::ui::Vue>> mesVuesRecueillies;
};

// Tells the view that it is shown when it conforms to QCPanneauxGlissants;
// answers whether it does.
bool signalePanneauAffiche(plat::ui::Vue& vue);
