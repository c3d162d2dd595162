#pragma once
// The grey gradient images of the windows' bottoms, backgrounds and table
// headers.

#include <memory>
#include <string>

#include "platform/ui/Geometrie.h"
#include "platform/ui/ImageDessinee.h"

// An image of the size holding a vertical device-grey gradient, bottom to
// top: type 2 grey 0.81 to 0.91, type 3 white to grey 0.666 (alpha 0.666),
// every other type 0.58 to 0.78. Null for an empty or negative size.
std::unique_ptr<plat::ui::ImageDessinee> greyGradientImageWithSize(plat::ui::Taille taille, int type);

// The name by which a context draws the grey gradient image of the size and
// type (made and named on first use, kept for the process); empty for an
// empty size.
std::string NomDegradeGris(plat::ui::Taille taille, int type);
