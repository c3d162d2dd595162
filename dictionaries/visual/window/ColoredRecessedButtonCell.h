#pragma once
// The tinted recessed button of the visual dictionary tab's bar: the
// button's bezel under a rounded rectangle of radius 8 (the frame less one
// point of height) filled with a pale green gradient at half opacity, and
// its title in white.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

class ColoredRecessedButtonCell {
public:
    static constexpr plat::ui::Couleur kDebut{154.0 / 255, 208.0 / 255, 159.0 / 255, 0.5};
    static constexpr plat::ui::Couleur kFin{192.0 / 255, 240.0 / 255, 196.0 / 255, 0.5};

    // The bezel, then the title.
    static void drawWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre, const std::string& titre,
                              const plat::ui::Police& police);
    static void drawBezelWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre);
    static void drawInteriorWithFrame(plat::ui::ContexteDessin& c, const plat::ui::Rect& cadre,
                                      const std::string& titre, const plat::ui::Police& police);
};
