#pragma once
// The splash panel of the launch: the resource picture "EcranChoc.png" holds
// three frames side by side; a borderless panel of one frame, centred on the
// screen, fades in, shows the version on the first frame, cross-fades to the
// second and third, and stays until Ferme. Every wait is a wait of the
// calling thread's loop in ticks of 1/60 s (through the modal driver when
// one is installed). Without the picture there is no splash.

#include <memory>
#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class Fenetre;
}  // namespace plat::ui

class Splash {
public:
    // The picture's resource and the name it is drawn by.
    static constexpr const char* kNomImage = "EcranChoc";
    // Where the version is drawn on the first frame (origin at the bottom left).
    static constexpr plat::ui::Point kPositionVersion{415, 44};

    Splash();
    virtual ~Splash();
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;

    // Loads the picture and runs the whole opening (18 ticks of waits); the
    // panel stays on screen showing the third frame.
    void Affiche();
    // Closes the splash: with `fondu`, alpha 1 then ten steps of 0.1 down to
    // 0, one tick after each; then the panel closes. Nothing without a panel.
    void Ferme(bool fondu);

    // The panel while shown; null otherwise.
    plat::ui::Fenetre* Panneau() const { return monPanneau.get(); }
    // The picture's size in pixels (zero without a picture).
    plat::ui::Taille TailleImage() const { return maTailleImage; }
    // What was drawn into the panel since its last clear.
    const plat::ui::ContexteDessin& Contexte() const { return monContexte; }

private:
    // Empties the panel's drawing and draws the picture at x.
    void EffaceEtDessine(double x);
    void Dessine(double x, double alpha);
    // Marks the panel's content for display.
    void Envoie();

    plat::ui::Taille maTailleImage{};
    std::unique_ptr<plat::ui::Fenetre> monPanneau;
    plat::ui::ContexteDessin monContexte;
};
