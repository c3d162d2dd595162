#pragma once
// Images by name. An image is a PNG or SVG file of a registered folder, a
// name registered with its file, a name registered with its bytes (a PNG or
// JPEG held in memory, such as a plate read from a data file), or a name
// registered with its size (an image a back end makes itself), or a name
// registered with the drawing that makes it (an image made by drawing, which
// a back end replays); its size is
// read from the PNG header, the JPEG frame header or the SVG root element,
// nothing is decoded here (a back end decodes the file or the bytes). An unknown name has size zero
// and draws nothing; the first time a name is asked for in vain, one log
// line names it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Geometrie.h"

namespace plat::ui {

class ContexteDessin;

class Images {
public:
    // Adds a folder where "<name>.svg" then "<name>.png" are looked for
    // (latest folder first).
    static void AjouteDossier(const std::string& dossier);
    // Registers a name with a size (an image a back end makes itself).
    static void Enregistre(const std::string& nom, plat::ui::Taille taille);
    // Registers a name with its size and the drawing that makes it, in the
    // image's own coordinates (what a back end replays, scaled to the place
    // it draws the image in). A null drawing registers the size only.
    static void EnregistreDessin(const std::string& nom, plat::ui::Taille taille,
                                 std::shared_ptr<const ContexteDessin> dessin);
    // Registers a name with its file (its size read from it); false, and
    // nothing registered, when the file is no readable PNG or SVG.
    static bool EnregistreFichier(const std::string& nom, const std::string& chemin);
    // Registers a name with the bytes of a PNG or JPEG image (its size read
    // from them); false, and the name forgotten, when the bytes are neither
    // or a JPEG whose header libjpeg refuses.
    static bool EnregistreOctets(const std::string& nom, std::string octets);
    // Forgets the folders, names and files (tests).
    static void Oublie();
    // The size of the image of the name; zero when there is none.
    static plat::ui::Taille Taille(const std::string& nom);
    // The file that holds the image of the name (what a back end decodes);
    // empty when the name has none (unknown, or registered by size only).
    static std::string Fichier(const std::string& nom);
    // The bytes the name was registered with; null when it has none.
    static std::shared_ptr<const std::string> Octets(const std::string& nom);
    // The drawing the name was registered with; null when it has none (a
    // name with a file or bytes draws those).
    static std::shared_ptr<const ContexteDessin> Dessin(const std::string& nom);
    // Writes the line that names a missing image, once per name and
    // process; an empty name writes nothing.
    static void SignaleAbsente(const std::string& nom);
    // The size written in the header of a PNG file; zero when the file is
    // missing or is no PNG.
    static plat::ui::Taille TaillePNG(const std::string& chemin);
    // The size of an SVG file, from its root element's width and height (in
    // px or without unit), else its viewBox; zero when there is none.
    static plat::ui::Taille TailleSVG(const std::string& chemin);
    // The same from the document's text.
    static plat::ui::Taille TailleTexteSVG(std::string_view texte);
    // The size written in the header of PNG or JPEG bytes; zero for other
    // bytes.
    static plat::ui::Taille TailleOctets(std::string_view octets);
    // The size of a PNG or SVG file.
    static plat::ui::Taille TailleFichier(const std::string& chemin);
};

}  // namespace plat::ui
