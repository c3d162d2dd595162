#pragma once
// An image made by drawing: a size and the display list drawn into it (the
// image's own coordinates, origin at the bottom left). Giving it a name
// makes it known to the images by name, so that a context draws it by that
// name.

#include <string>

#include "platform/ui/ContexteDessin.h"
#include "platform/ui/Geometrie.h"

namespace plat::ui {

class ImageDessinee {
public:
    explicit ImageDessinee(plat::ui::Taille taille) : taille_(taille) {}

    const plat::ui::Taille& Taille() const { return taille_; }
    // The context that draws into the image.
    ContexteDessin& Contexte() { return contexte_; }
    const ContexteDessin& Contexte() const { return contexte_; }
    // The image as SVG of its size.
    std::string EcrisSVG() const { return contexte_.EcrisSVG(taille_); }

    const std::string& Nom() const { return nom_; }
    // Names the image and registers the name with its size.
    void MetsNom(std::string nom);

private:
    plat::ui::Taille taille_;
    ContexteDessin contexte_;
    std::string nom_;
};

}  // namespace plat::ui
