#pragma once
// The saved state of one outline view: the open rows of its tree with their
// truncation, its sort descriptors, its selected row (-1 for none) and the
// scroll position of its clip view. Made by the view for its caller, who
// owns it (the consultation state of a result).

#include <vector>

#include "dictionaries/window/outline/EtatLigneDOV.h"
#include "dictionaries/window/outline/ValeurDOV.h"
#include "platform/ui/Geometrie.h"

struct EtatDOutlineView {
    EtatLigneDOV racine;
    std::vector<DescripteurTri> descripteursTri;
    long ligneSelectionnee = -1;
    plat::ui::Point positionDefilement{};
};
