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

// The window a host process's translucent notice goes over: its key
// window, else its main one, else the front one of its windows on screen
// (the windows that ignore the mouse, as the notices' own panels, passed
// over); null when it shows none.
plat::ui::Fenetre* FenetreDesAvisHote();

// Installs, as the shower of the agent client's translucent notices
// (MetsAfficheurTranslucide), a translucent alert of this title and message
// centred as a child over FenetreDesAvisHote: true once shown there, false
// (nothing shown) when the process has no window on screen. For the hosts
// whose process runs the window model on its main thread; from any thread
// (shown on the main thread while only the caller waits).
void InstalleAfficheurTranslucideHote();
