#pragma once
// The colours of the controls: the list background, lighter and darker
// forms of a colour, its HTML notation.

#include <optional>
#include <string>

#include "platform/ui/Couleur.h"

// The list-background colour: (214, 221, 229) / 255, opaque (no system
// source-list colour exists here).
plat::ui::Couleur couleurFondListe();

// A lighter colour: the hue kept, the saturation × s, the brightness
// b + f × (1 − b), the alpha kept.
plat::ui::Couleur palisCouleur(const plat::ui::Couleur& couleur, double f, double s);
// A darker colour: the hue kept, the saturation sat + (1 − sat) × s (a grey
// stays grey), the brightness b × f, the alpha kept.
plat::ui::Couleur fonceCouleur(const plat::ui::Couleur& couleur, double f, double s);

// The colours of the lists by code, from the list background: 0 much
// lighter and little saturated, 1 the background itself, 2 lighter, 3
// slightly darker (the count badges), 4 lighter and less saturated (the
// detection lists' rows and background); none for another code.
std::optional<plat::ui::Couleur> donneCouleurListe(int code);

// "#" and six lower-case hexadecimal digits (each component × 255, to the
// nearest, halves away from zero; clamped to 0-255).
std::string htmlStringRepresentation(const plat::ui::Couleur& couleur);

// Hue (0 to 1), saturation, brightness and alpha of a colour, and back.
struct CouleurTSL {
    double teinte = 0, saturation = 0, luminosite = 0, alpha = 1;
};
CouleurTSL VersTSL(const plat::ui::Couleur& c);
plat::ui::Couleur DepuisTSL(const CouleurTSL& t);
