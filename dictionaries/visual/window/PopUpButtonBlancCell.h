#pragma once
// The drawing of the thumbnails' white pop-up button: the chosen entry's
// title in bold 11-point white (black when printing), centred between
// 15-point margins and cut at its end when too wide, and, only while the
// mouse is over the button, a bezel made of a white triangle just after
// the title.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Couleur.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {
class Vue;
}

class PopUpButtonBlancCell {
public:
    struct Attributs {
        plat::ui::Police police;
        plat::ui::Couleur couleur;
        // Lines cut at their end.
        bool tronqueFin = true;
    };
    // Built once: the screen's set (white) and the printing one (black).
    static const Attributs& AttributsEcran();
    static const Attributs& AttributsImpression();

    bool mouseInside() const { return monMouseInside; }
    // The mouse came over the button, left it: the button is redrawn.
    void mouseEntered(plat::ui::Vue& vue);
    void mouseExited(plat::ui::Vue& vue);

    // The view's bounds less 15 points left and right; a narrower title
    // gets a rectangle of its width centred in it.
    static plat::ui::Rect titleRectAvecTitre(const plat::ui::Rect& limites, const std::string& titre);
    // Only while the mouse is inside: the bezel.
    void drawBorderAndBackground(plat::ui::ContexteDessin& c, const plat::ui::Rect& limites,
                                 const std::string& titre) const;
    // The white triangle after the title: its top edge 7 points long, 5
    // points right of the title's end and 5 below its top, its point 5
    // further down.
    static void drawBezel(plat::ui::ContexteDessin& c, const plat::ui::Rect& limites, const std::string& titre);
    // The title in the set of the drawing (screen or printing).
    static void drawInterior(plat::ui::ContexteDessin& c, const plat::ui::Rect& limites, const std::string& titre);

private:
    bool monMouseInside = false;
};
