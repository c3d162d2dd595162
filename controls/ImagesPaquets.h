#pragma once
// Named images in any loaded bundle.

#include <optional>
#include <string>

#include "platform/ui/Geometrie.h"

// An image found in a bundle: its name, its file and its size.
struct ImagePaquet {
    std::string nom;
    std::string chemin;
    plat::ui::Taille taille;
};

// The image of a resource name (with or without its extension): the main
// bundle's first, then the loaded bundles', then the loaded frameworks'
// (the first that holds it wins), else the window model's image folders.
// A found image is made known to the window model's images by its name and
// file, so that a context draws it. None when nothing holds the name.
std::optional<ImagePaquet> imageFromAnyBundleWithName(const std::string& nom);
