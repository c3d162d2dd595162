#pragma once
// Images by name. An image is a PNG file of a registered folder (or a name
// registered with its size); its size is read from the PNG header, nothing
// is decoded. An unknown name has size zero and draws nothing.

#include <string>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

class Images {
public:
    // Adds a folder where "<name>.png" is looked for (latest first).
    static void AjouteDossier(const std::string& dossier);
    // Registers a name with a size (an image a back end makes itself).
    static void Enregistre(const std::string& nom, plat::ui::Taille taille);
    // Forgets the folders and names (tests).
    static void Oublie();
    // The size of the image of the name; zero when there is none.
    static plat::ui::Taille Taille(const std::string& nom);
    // The size written in the header of a PNG file; zero when the file is
    // missing or is no PNG.
    static plat::ui::Taille TaillePNG(const std::string& chemin);
};

}  // namespace plat::ui
