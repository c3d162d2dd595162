#pragma once
// A bezel painted from three images (left cap, stretched middle, right
// cap) across a control's bounds, vertically centred on the left cap.

#include <optional>

#include "controls/ImagesPaquets.h"
#include "platform/ui/ContexteDessin.h"

struct BiseauImages {
    std::optional<ImagePaquet> gauche, milieu, droite;

    // Loads the three parts by name from any bundle (middle, left, right);
    // a missing one stays none and counts as size zero.
    static BiseauImages Charge(const char* milieu, const char* gauche, const char* droite);
    void Dessine(plat::ui::ContexteDessin& c, const plat::ui::Rect& limites) const;
};
