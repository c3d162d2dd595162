/*
 * Finds an image file by resource name and registers it for drawing under that name. The search
 * stops at the first place that holds a file.
 */
#include "controls/ImagesPaquets.h"

#include <vector>

#include "platform/foundation/Paquet.h"
#include "platform/foundation/PaquetsCharges.h"
#include "platform/ui/Images.h"

namespace {

// The image file types a resource name is tried with, in order.
const char* const kTypesImage[] = {"png", "svg", "tiff", "tif", "jpg", "jpeg", "gif", "pdf", "icns"};

std::string CheminImage(const plat::Paquet& paquet, const std::string& nom)
{
    auto point = nom.rfind('.');
    // A name with a dot is first tried as it stands, then with each type added, so "a.b" may still
    // find "a.b.png". A leading dot does not count as an extension.
    if (point != std::string::npos && point > 0) {
        std::string chemin = paquet.CheminRessource(nom, {});
        if (!chemin.empty()) return chemin;
    }
    for (const char* type : kTypesImage) {
        std::string chemin = paquet.CheminRessource(nom, type);
        if (!chemin.empty()) return chemin;
    }
    return {};
}

}  // namespace

std::optional<ImagePaquet> imageFromAnyBundleWithName(const std::string& nom)
{
    if (nom.empty()) return std::nullopt;
    std::string chemin = CheminImage(plat::Paquet::Principal(), nom);
    if (chemin.empty()) {
        for (const std::string& dossier : plat::PaquetsCharges::Tous()) {
            chemin = CheminImage(plat::Paquet(dossier), nom);
            if (!chemin.empty()) break;
        }
    }
    if (chemin.empty()) {
        // An image of the folders the window model looks in.
        chemin = plat::ui::Images::Fichier(nom);
        if (chemin.empty()) return std::nullopt;
    }
    ImagePaquet image{nom, chemin, plat::ui::Images::TailleFichier(chemin)};
    // A file without a readable width is returned but not registered, so callers check the size
    // before drawing it.
    if (image.taille.largeur > 0) plat::ui::Images::EnregistreFichier(nom, chemin);
    return image;
}
