#pragma once
// The icon of a dictionary work, through the images registry: a name and
// the size it is drawn at (24 x 24). Loading by name follows the resource
// names of the works: the text after the last "." is the file type ("png"
// without a dot), the text before the last "/" the folder of the resources
// (none without a slash), the rest the name. The registry is asked for the
// name with its type (our artwork registers each name with its own file);
// a name it does not have leaves the icon empty and is named once in the
// log. A copy shares the loaded image.

#include <string>

#include "platform/ui/Geometrie.h"

class ImageCommune {
public:
    static constexpr double kCote = 24;

    ImageCommune() = default;
    explicit ImageCommune(const std::string& nom) { Charge(nom); }
    ImageCommune(const ImageCommune&) = default;
    ImageCommune& operator=(const ImageCommune&) = default;
    virtual ~ImageCommune() = default;

    // Replaces the image by the one of the name; false (the icon empty) when
    // the registry has none.
    bool Charge(const std::string& nom);

    bool EstVide() const { return monFichier.empty() && maTailleNaturelle.largeur <= 0; }
    // The registry's name of the image (name and type), empty when none.
    const std::string& DonneNom() const { return monNom; }
    const std::string& DonneDossier() const { return monDossier; }
    const std::string& DonneType() const { return monType; }
    // The file a back end decodes; empty when none.
    const std::string& DonneFichier() const { return monFichier; }
    // The drawn size: 24 x 24 when loaded, zero when empty.
    plat::ui::Taille DonneTaille() const;

private:
    std::string monNom;
    std::string monDossier;
    std::string monType;
    std::string monFichier;
    plat::ui::Taille maTailleNaturelle;
};

// Adds the folder of the dictionaries' artwork to the images registry
// (once).
void InscritImagesDictionnaires();
