#pragma once
// Translucent alerts: a short non-modal message centred over a view, a
// window or the screen, faded in, kept for one second and faded out on its
// own. It ignores the mouse and never takes the keyboard; one at a time.

#include <memory>
#include <string>
#include <variant>

#include "base/text/UniChaine.h"

class FenAlerte;

namespace plat::ui {
class ControleurFondu;
class Fenetre;
class Vue;
}  // namespace plat::ui

class DAlerteTranslucide {
public:
    // Where an alert goes: a view (its scroll view when it is inside one), a
    // window, the window of an alert parent, or nothing (the main screen).
    using Emplacement = std::variant<std::monostate, plat::ui::Vue*, plat::ui::Fenetre*, const FenAlerte*>;

    // Shows an alert (the explanation and the icon name may be empty);
    // width 256 by default.
    static void AlerteAvecTitre(const std::string& titre, const std::string& explication, const std::string& icone,
                                Emplacement emplacement, bool commeEnfant, double largeur = 256);
    // Ends the alert on screen at once.
    static void AnnuleAlerte();
    // The end of an alert: detaches the panel from its parent and forgets
    // the controller.
    static void DidFadeOut(plat::ui::ControleurFondu& controleur);
    // The fading controller of the alert on screen; null.
    static plat::ui::ControleurFondu* AlerteAffichee();
};

// The alert of a title and an explanation, no icon, over the window of the
// alert parent (the screen when null), as a child window.
void DAlerteEphemere(const FenAlerte* parent, const UniChaine& titre, const UniChaine& explication);
